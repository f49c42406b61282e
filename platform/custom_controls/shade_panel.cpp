/*
 * Registers the panel class, draws its frames and lines, and keeps panels at the bottom of their
 * parent's stacking order. Painting and stacking are tied together: each WM_PAINT first calls
 * put_behind, which compares the present order with the wanted one and relinks only on a
 * difference. The grey face comes from WM_ERASEBKGND, so paint adds just the edges. The low four
 * bits of the window style choose the edge, both when the panel is made and at each paint.
 */
#include "platform/custom_controls/shade_panel.h"

#include <algorithm>
#include <vector>

#include "platform/custom_controls.h"
#include "platform/custom_controls/chisel.h"
#include "platform/custom_controls/control_library.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/window_manager.h"

namespace platform::controls {

WNDCLASS ShadePanel::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = user::control_proc<ShadePanel>;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kShadeClass;
    return wc;
}

ShadePanel::ShadePanel(user::Window& w, const CREATESTRUCT& cs) {
    keep_lines_visible(w.handle, cs.style & 0x0F);
    EnableWindow(w.handle, FALSE);
}

bool ShadePanel::is_panel(HWND hwnd) { return user::find_data<ShadePanel>(hwnd) != nullptr; }

// The panels below every other control, smaller ones above larger ones so
// that a frame drawn inside another frame shows whatever the template's order.
std::vector<HWND> ShadePanel::panels_in_stacking_order(HWND parent) {
    std::vector<HWND> panels;
    for (HWND h : user::window_manager().windows().children_of(parent))
        if (is_panel(h)) panels.push_back(h);
    // A handle without a window counts as area 0 and so sorts first.
    auto area = [](HWND h) {
        user::Window* w = user::find_window(h);
        return w ? static_cast<long>(w->width()) * w->height() : 0L;
    };
    // Smallest first, which means topmost among the panels: a 50 x 40 frame (2000) comes before a
    // 200 x 100 one (20000). The sort must be stable, so that panels of equal area keep their
    // present order and a second pass finds nothing to move.
    std::stable_sort(panels.begin(), panels.end(), [&](HWND a, HWND b) { return area(a) < area(b); });
    return panels;
}

bool ShadePanel::behind_already(HWND parent, const std::vector<HWND>& panels) {
    const std::vector<HWND> children = user::window_manager().windows().children_of(parent);
    // Without this test the subtraction below could step back past the start of the list.
    if (children.size() < panels.size()) return false;
    // Children are listed from top to bottom, so the panels are in place when they form the tail
    // of the list in exactly this order.
    return std::equal(panels.begin(), panels.end(), children.end() - static_cast<long>(panels.size()));
}

void ShadePanel::put_behind(HWND parent) {
    user::WindowTable& table = user::window_manager().windows();
    const std::vector<HWND> panels = panels_in_stacking_order(parent);
    // This return ends the cycle with WM_PAINT: the invalidation below brings another paint, which
    // calls here again. Without it the panels would repaint endlessly.
    if (behind_already(parent, panels)) return;
    // Relinking puts a window at the bottom: the smallest panel first, so that
    // the largest ends at the very bottom.
    for (HWND h : panels) {
        user::Window* w = table.find(h);
        table.unlink(*w);
        table.link(*w);
    }
    for (HWND h : panels) InvalidateRect(h, nullptr, TRUE);
}

// A line panel one pixel thick would lose half of its chiselled pair.
void ShadePanel::keep_lines_visible(HWND hwnd, DWORD kind) {
    user::Window* w = user::find_window(hwnd);
    if (!w) return;
    int width = w->width(), height = w->height();
    // A horizontal line of height 1 becomes 2, since paint puts its second colour at top + 1.
    if ((kind == BSS_HDIP || kind == BSS_HBUMP) && height < 2) height = 2;
    if (kind == BSS_VDIP && width < 2) width = 2;
    if (width != w->width() || height != w->height()) MoveWindow(hwnd, w->rect.left, w->rect.top, width, height, FALSE);
}

void ShadePanel::paint(HWND hwnd, HDC hdc) {
    RECT r;
    GetClientRect(hwnd, &r);
    DWORD kind = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0x0F;
    switch (kind) {
        case BSS_GROUP:
            Chisel::sunken(hdc, r, 1);
            break;
        case BSS_HDIP:
            // Dark over light reads as a groove; BSS_HBUMP swaps the two colours and so looks
            // raised.
            Chisel::hline(hdc, r.left, r.right, r.top, Shade::kShadow);
            Chisel::hline(hdc, r.left, r.right, r.top + 1, Shade::kHighlight);
            break;
        case BSS_VDIP:
            Chisel::vline(hdc, r.left, r.top, r.bottom, Shade::kShadow);
            Chisel::vline(hdc, r.left + 1, r.top, r.bottom, Shade::kHighlight);
            break;
        case BSS_HBUMP:
            Chisel::hline(hdc, r.left, r.right, r.top, Shade::kHighlight);
            Chisel::hline(hdc, r.left, r.right, r.top + 1, Shade::kShadow);
            break;
        default:
            break;
    }
}

LRESULT ShadePanel::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_ENABLE:
            // Input never reaches a panel, whoever enables it.
            if (wParam) EnableWindow(hwnd, FALSE);
            // Disabling the panel again can send this message once more, but with wParam 0, so it
            // stops here.
            return 0;
        case WM_PAINT: {
            // A panel added to a dialog that is already initialised goes behind too.
            put_behind(GetParent(hwnd));
            user::paint_update(hwnd, [&](HDC hdc) { paint(hwnd, hdc); });
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            Chisel::fill(static_cast<HDC>(wParam), r, Shade::kFace);
            // Non-zero reports the background as erased, so it is not filled again.
            return 1;
        }
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls
