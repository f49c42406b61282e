/*
 * Turns window messages into layout, painting, scrolling and link following for one topic. show()
 * stores the topic and the callback, then lay_out() builds the pieces for the client width and
 * sets the scroll range; a resize runs lay_out() again. Mouse wheel, scroll bar and keys all end
 * in scroll_to(), the one place that clamps and moves scroll_ once a topic is up. Pieces are kept
 * in page coordinates, so painting subtracts scroll_ and clicks add it.
 */
#include "platform/help/help_page.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/window_manager.h"

namespace platform::help {

namespace {

constexpr COLORREF kLinkColour = RGB(0, 128, 0);
constexpr int kLine = 16;  // pixels per arrow-key step

// Measures on a screen DC, as no page DC is needed for it. The old font goes back before the
// release so that the DC does not keep ours selected.
int font_height(HFONT font) {
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return tm.tmHeight;
}

}  // namespace

// The handles stay 0 when WM_CREATE never ran, hence the test.
HelpPage::~HelpPage() {
    for (HFONT f : {body_, heading_, link_})
        if (f) DeleteObject(f);
}

WNDCLASS HelpPage::window_class() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = user::control_proc<HelpPage>;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kHelpPageClass;
    return wc;
}

HelpPage* HelpPage::of(HWND hwnd) { return user::find_data<HelpPage>(hwnd); }

void HelpPage::make_fonts() {
    // A negative height asks CreateFont for the character height rather than the taller cell
    // height.
    const int body = -PointsToPixels(10), heading = -PointsToPixels(12);
    body_ = CreateFont(body, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    // Differs from the body font in the underline alone; lay_out() measures link words with the
    // body font, so the two must stay equally wide.
    link_ = CreateFont(body, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    heading_ =
        CreateFont(heading, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    body_height_ = font_height(body_);
    heading_height_ = font_height(heading_);
}

LRESULT HelpPage::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_CREATE:
            make_fonts();
            return 0;
        case WM_PAINT:
            user::paint_update(hwnd, [&](HDC hdc) { paint(hwnd, hdc); });
            return 0;
        case WM_SIZE:
            lay_out(hwnd);
            return 0;
        case WM_VSCROLL:
            scroll_bar(hwnd, wParam, static_cast<INT16>(LOWORD(lParam)));
            return 0;
        case WM_MOUSEWHEEL:
            // One notch is 120: 120 / 120 * 3 * 16 scrolls up 48 pixels, and -240 scrolls down 96.
            // The division comes first, so only whole notches count.
            scroll_to(hwnd, scroll_ - static_cast<INT16>(wParam) / 120 * 3 * kLine);
            return 0;
        case WM_KEYDOWN:
            if (key(hwnd, wParam)) return 0;
            break;
        case WM_LBUTTONDOWN: {
            SetFocus(hwnd);
            // Client to page coordinates: a click at y 30 with the page scrolled by 48 tests y 78.
            const POINT p{static_cast<INT16>(LOWORD(lParam)), static_cast<INT16>(HIWORD(lParam)) + scroll_};
            follow(layout_.link_at(p));
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The focus rectangle is painted only while the page has the focus, so gaining or
            // losing it needs a repaint.
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_SYSCHAR:
        case WM_CHAR:
            // The viewer's buttons answer their letters wherever the focus is.
            SendMessage(GetParent(hwnd), message, wParam, lParam);
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Keeps a pointer to the topic, not a copy, so the caller must keep its document alive while the
// page shows it. The scroll position and link focus are reset before lay_out(), which reuses
// scroll_.
void HelpPage::show(HWND hwnd, const HelpTopic& topic, std::function<void(const std::string&)> follow) {
    topic_ = &topic;
    follow_ = std::move(follow);
    scroll_ = 0;
    focus_link_ = -1;
    SetWindowText(hwnd, topic.title.c_str());
    lay_out(hwnd);
}

void HelpPage::lay_out(HWND hwnd) {
    // WM_SIZE can come before the first show().
    if (!topic_) return;
    RECT client;
    GetClientRect(hwnd, &client);
    HelpMetrics m;
    m.body_height = body_height_;
    m.heading_height = heading_height_;
    HDC dc = GetDC(hwnd);
    // Called only while the HelpLayout constructor runs, which does not keep the metrics, so the
    // DC can be released straight after it.
    m.width = [this, dc](std::string_view text, bool heading) {
        SelectObject(dc, heading ? heading_ : body_);
        return static_cast<int>(LOWORD(GetTextExtent(dc, std::string(text).c_str(), static_cast<int>(text.size()))));
    };
    layout_ = HelpLayout(*topic_, m, client.right);
    ReleaseDC(hwnd, dc);
    // The range is what does not fit: a 500-pixel layout in a 300-pixel page scrolls 0 to 200. It
    // must be set before scroll_to(), which clamps against it.
    SetScrollRange(hwnd, SB_VERT, 0, std::max(0, layout_.height() - page_height(hwnd)), FALSE);
    scroll_to(hwnd, scroll_);
    InvalidateRect(hwnd, nullptr, TRUE);
}

int HelpPage::page_height(HWND hwnd) const {
    RECT client;
    GetClientRect(hwnd, &client);
    return client.bottom;
}

void HelpPage::paint(HWND hwnd, HDC hdc) const {
    SetBkMode(hdc, TRANSPARENT);
    const bool focused = GetFocus() == hwnd;
    for (const HelpPiece& piece : layout_.pieces()) {
        SelectObject(hdc, piece.heading ? heading_ : piece.link >= 0 ? link_ : body_);
        SetTextColor(hdc, piece.link >= 0 ? kLinkColour : GetSysColor(COLOR_WINDOWTEXT));
        TextOut(hdc, piece.rect.left, piece.rect.top - scroll_, piece.text.c_str(),
                static_cast<int>(piece.text.size()));
        if (focused && piece.link >= 0 && piece.link == focus_link_) {
            RECT r = piece.rect;
            OffsetRect(&r, 0, -scroll_);
            InflateRect(&r, 1, 0);
            DrawFocusRect(hdc, &r);
        }
    }
    // Leaves a stock font selected, so the page's own fonts are not held by the DC when they are
    // deleted.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
}

void HelpPage::scroll_to(HWND hwnd, int position) {
    int low = 0, high = 0;
    GetScrollRange(hwnd, SB_VERT, &low, &high);
    position = std::clamp(position, 0, std::max(0, high));
    // Both are compared because show() sets scroll_ to 0 without touching the bar, which may still
    // stand where the last topic left it.
    if (position == scroll_ && GetScrollPos(hwnd, SB_VERT) == position) return;
    scroll_ = position;
    SetScrollPos(hwnd, SB_VERT, position, TRUE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void HelpPage::scroll_bar(HWND hwnd, WPARAM code, int thumb) {
    // A page step keeps one line in view: 300 pixels high moves 284. The lower bound keeps a tiny
    // page moving by at least 16.
    const int page = std::max(kLine, page_height(hwnd) - kLine);
    switch (code) {
        case SB_LINEUP:
            scroll_to(hwnd, scroll_ - kLine);
            break;
        case SB_LINEDOWN:
            scroll_to(hwnd, scroll_ + kLine);
            break;
        case SB_PAGEUP:
            scroll_to(hwnd, scroll_ - page);
            break;
        case SB_PAGEDOWN:
            scroll_to(hwnd, scroll_ + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            scroll_to(hwnd, thumb);
            break;
        case SB_TOP:
            scroll_to(hwnd, 0);
            break;
        case SB_BOTTOM:
            // The full height lies past the range; scroll_to() clamps it to the end.
            scroll_to(hwnd, layout_.height());
            break;
        default:
            break;
    }
}

// False passes the key on to DefWindowProc.
bool HelpPage::key(HWND hwnd, WPARAM key) {
    switch (key) {
        case VK_UP:
            scroll_bar(hwnd, SB_LINEUP, 0);
            return true;
        case VK_DOWN:
            scroll_bar(hwnd, SB_LINEDOWN, 0);
            return true;
        case VK_PRIOR:
            scroll_bar(hwnd, SB_PAGEUP, 0);
            return true;
        case VK_NEXT:
            scroll_bar(hwnd, SB_PAGEDOWN, 0);
            return true;
        case VK_HOME:
            scroll_bar(hwnd, SB_TOP, 0);
            return true;
        case VK_END:
            scroll_bar(hwnd, SB_BOTTOM, 0);
            return true;
        case VK_TAB:
            move_link_focus(hwnd, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
            return true;
        case VK_RETURN:
            // With no link marked this is -1, which follow() ignores.
            follow(focus_link_);
            return true;
        default:
            return false;
    }
}

// Tab walks the links in reading order, round, and brings the one reached into view.
void HelpPage::move_link_focus(HWND hwnd, bool back) {
    const int count = static_cast<int>(layout_.links().size());
    if (count == 0) return;
    // Adding count - 1 steps back without going negative: with 3 links, back from 0 gives 2 % 3 =
    // 2, and forward from 2 gives 3 % 3 = 0.
    if (focus_link_ < 0)
        focus_link_ = back ? count - 1 : 0;
    else
        focus_link_ = (focus_link_ + (back ? count - 1 : 1)) % count;
    // Scrolls only when the link is out of view, leaving 8 pixels beyond it: a bottom at 420 in a
    // 300-pixel page scrolls to 128.
    const RECT r = layout_.link_rect(focus_link_);
    if (r.top < scroll_)
        scroll_to(hwnd, r.top - kLine / 2);
    else if (r.bottom > scroll_ + page_height(hwnd))
        scroll_to(hwnd, r.bottom - page_height(hwnd) + kLine / 2);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void HelpPage::follow(int link) {
    if (link < 0 || link >= static_cast<int>(layout_.links().size()) || !follow_) return;
    // Copied because the callback may lay out another topic, which replaces the list this string
    // lives in.
    const std::string target = layout_.links()[link];
    follow_(target);  // may show another topic in this page
}

}  // namespace platform::help
