#include "platform/user/menus/menu_layout.h"

#include <algorithm>
#include <string>

#include "platform/gdi.h"

namespace platform::user {

namespace {

// Bar items and popup columns keep this much room on each side of their text.
constexpr int kBarPadding = 8;
constexpr int kPopupMargin = 16;
constexpr int kColumnGap = 16;
constexpr int kFrame = 1;

// The screen's DC with the menu font, for measuring.
class MeasuringDC {
public:
    MeasuringDC() : hdc_(GetDC(0)), old_(SelectObject(hdc_, MenuLayout::font())) {}
    ~MeasuringDC() {
        SelectObject(hdc_, old_);
        ReleaseDC(0, hdc_);
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;

    // The width of text as DrawText shows it: mnemonic marks take no room.
    int width(std::string_view text) const {
        if (text.empty()) return 0;
        std::string s(text);
        RECT r{0, 0, 0, 0};
        DrawText(hdc_, s.c_str(), static_cast<int>(s.size()), &r, DT_SINGLELINE | DT_CALCRECT);
        return r.right - r.left;
    }
    int height() const {
        TEXTMETRIC tm;
        GetTextMetrics(hdc_, &tm);
        return tm.tmHeight;
    }

private:
    HDC hdc_;
    HGDIOBJ old_;
};

}  // namespace

HFONT MenuLayout::font() { return static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

MenuLayout::Bar MenuLayout::bar(const Menu& menu, int width) {
    MeasuringDC dc;
    const int row = dc.height() + 2;
    Bar out;
    int x = 0, y = 0;
    for (const MenuItem& item : menu.items()) {
        int w = dc.width(item.label()) + 2 * kBarPadding;
        // An item that does not fit starts a new row, unless it is the row's first.
        if ((x > 0 && x + w > width) || (item.flags & MF_MENUBREAK)) {
            x = 0;
            y += row;
        }
        out.items.push_back({x, y, x + w, y + row});
        x += w;
    }
    out.height = y + row + 1;
    return out;
}

MenuLayout::Popup MenuLayout::popup(const Menu& menu) {
    MeasuringDC dc;
    const int row = dc.height() + 2;
    int labels = 0, accelerators = 0;
    for (const MenuItem& item : menu.items()) {
        labels = std::max(labels, dc.width(item.label()));
        accelerators = std::max(accelerators, dc.width(item.accelerator()));
    }
    Popup out;
    out.text_left = kFrame + kPopupMargin;
    out.width = out.text_left + labels + (accelerators ? kColumnGap + accelerators : 0) + kPopupMargin + kFrame;
    out.text_right = out.width - kFrame - kPopupMargin;
    int y = kFrame;
    for (const MenuItem& item : menu.items()) {
        int h = item.separator() ? row / 2 : row;
        out.items.push_back({kFrame, y, out.width - kFrame, y + h});
        y += h;
    }
    out.height = y + kFrame;
    return out;
}

int MenuLayout::hit(const std::vector<RECT>& items, POINT p) {
    for (size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform::user
