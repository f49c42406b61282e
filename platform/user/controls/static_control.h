// The STATIC class: text left-aligned, centred or right-aligned (word-wrapped
// unless SS_LEFTNOWORDWRAP or SS_SIMPLE), with '&' mnemonics underlined unless
// SS_NOPREFIX; black, grey and white rectangles; an icon named by its text
// (SS_ICON). It takes no input and redraws when its text, font or enabled state
// changes. Colours come from control_colors with CTLCOLOR_STATIC.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/core/window.h"

namespace platform::user {

class StaticControl : public WindowData, public ControlBasics::Control {
public:
    ~StaticControl() override;
    static WNDCLASS window_class();
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);
    // Clicks on a label go to what lies below it.
    bool transparent(DWORD) const override { return true; }
    bool hollow(const std::string& text, DWORD style) const override;

private:
    void paint(Window& w, HDC hdc, const RECT& update) override;
    void font_changed(Window& w, bool redraw) override;
    void paint_text(Window& w, HDC hdc, const RECT& r) const;
    void paint_icon(Window& w, HDC hdc) const;

    ControlBasics basics_{{.font = true}};
    mutable HICON icon_ = 0;  // SS_ICON's, loaded at its first paint
};

}  // namespace platform::user
