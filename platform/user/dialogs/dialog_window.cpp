/*
 * Frees a dialog's font only when the dialog owns it, and finds a window's dialog state by handle.
 */
#include "platform/user/dialogs/dialog_window.h"

#include "platform/gdi.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

DialogWindow::~DialogWindow() {
    if (owns_font && font) DeleteObject(font);
}

DialogWindow* DialogWindow::of(HWND hwnd) { return find_data<DialogWindow>(hwnd); }

}  // namespace platform::user
