#pragma once

namespace orvanta::ui {

// What the program sets on its application object before the first window: the name its
// user folders are named after, its version, desktop entry and icon. No display name: the
// window system would add it to every title, and each title is exactly its window's caption.
void SetUpApplication();

}  // namespace orvanta::ui
