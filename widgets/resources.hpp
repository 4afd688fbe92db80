#pragma once

namespace orvanta::ui {

// Registers the pictures compiled into the program (":/logo_orvanta.bmp",
// ":/product_logo.png"). Call once after creating the application object; repeated calls do
// nothing.
void InitResources();

}  // namespace orvanta::ui
