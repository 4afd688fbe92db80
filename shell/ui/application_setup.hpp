#pragma once

namespace orvanta::ui {

// What the program sets on its application object before the first window: the name its
// user folders are named after, its version, desktop entry and icon. No display name: the
// window system would add it to every title, and each title is exactly its window's caption.
void SetUpApplication();

// The picture every window of the program shows as its icon. Reading it costs about as much as
// building a secondary window, so the program sets it once its main window is on the screen.
void SetProgramIcon();

}  // namespace orvanta::ui
