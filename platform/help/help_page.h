// The page of the help viewer: a child window that shows one topic laid out to
// its width (headings bold, links green and underlined), scrolls it with its
// vertical scroll bar, the arrow and page keys and the wheel, and follows a
// link when it is clicked, or reached with Tab and Enter. Its window text is
// the topic's title. Which topic, and what following a link means, are the
// viewer's.
#pragma once

#include <functional>
#include <string>

#include "platform/help/help_layout.h"
#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::help {

inline constexpr const char* kHelpPageClass = "#HelpPage";

class HelpPage : public user::WindowData {
public:
    ~HelpPage() override;
    static WNDCLASS window_class();
    static HelpPage* of(HWND hwnd);

    // The topic to show from its top; `follow` is called with a link's target.
    void show(HWND hwnd, const HelpTopic& topic, std::function<void(const std::string&)> follow);
    const HelpLayout& layout() const { return layout_; }
    int scroll() const { return scroll_; }
    int focused_link() const { return focus_link_; }

    // Every message, through control_proc.
    LRESULT handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void make_fonts();
    void lay_out(HWND hwnd);
    void paint(HWND hwnd, HDC hdc) const;
    void scroll_to(HWND hwnd, int position);
    void scroll_bar(HWND hwnd, WPARAM code, int thumb);
    bool key(HWND hwnd, WPARAM key);
    void move_link_focus(HWND hwnd, bool back);
    void follow(int link);
    int page_height(HWND hwnd) const;

    const HelpTopic* topic_ = nullptr;
    std::function<void(const std::string&)> follow_;
    HelpLayout layout_;
    HFONT body_ = 0, heading_ = 0, link_ = 0;
    int body_height_ = 16, heading_height_ = 20;
    int scroll_ = 0;
    int focus_link_ = -1;
};

}  // namespace platform::help
