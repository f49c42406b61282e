// "CustShade": the library's shaded panels, drawn behind the controls they hold.
// Style 1 is a sunken group frame, 2 a sunken horizontal line, 3 a vertical
// dividing line, 4 a raised horizontal line (BSS_* in platform/controls.h). A
// panel takes no input and is never a tab or group stop (it keeps itself
// disabled). Because the window manager stacks a dialog's controls in template
// order with the first on top, and the panels come first in a template, a
// dialog's panels are moved under all its other controls once they all exist;
// the window manager then clips them away wherever a control lies on them.
#pragma once

#include <vector>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::controls {

class ShadePanel : public user::WindowData {
public:
    static WNDCLASS window_class();
    // A line keeps its chiselled pair; the panel disables itself.
    ShadePanel(user::Window& w, const CREATESTRUCT& cs);
    // Stacks the panels among parent's children below every other child,
    // smaller panels above larger ones (a frame inside a frame shows).
    static void put_behind(HWND parent);
    // Every message, through control_proc.
    LRESULT handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);
    // Panels lie beneath every control that is not itself transparent: the
    // static texts and group boxes they frame are drawn over them, not hidden.
    bool transparent(DWORD) const override { return true; }

private:
    static void paint(HWND hwnd, HDC hdc);
    static void keep_lines_visible(HWND hwnd, DWORD kind);
    static bool is_panel(HWND hwnd);
    static std::vector<HWND> panels_in_stacking_order(HWND parent);
    static bool behind_already(HWND parent, const std::vector<HWND>& panels);
};

}  // namespace platform::controls
