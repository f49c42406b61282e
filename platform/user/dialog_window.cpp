/*
 * Deletes a dialog's font along with its state when the dialog owns it, and finds that state from
 * a window handle.
 */
#include "platform/user/dialog_window.h"

#include "platform/gdi.h"
#include "platform/user/window_manager.h"

namespace platform::user {

DialogWindow::~DialogWindow() {
    if (owns_font && font) DeleteObject(font);
}

DialogWindow* DialogWindow::of(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? dynamic_cast<DialogWindow*>(w->data.get()) : nullptr;
}

}  // namespace platform::user
