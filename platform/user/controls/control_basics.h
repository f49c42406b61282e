// The messages that every control answers alike: WM_PAINT (between BeginPaint
// and EndPaint, the control draws), WM_ERASEBKGND (nothing to erase, as the
// paint covers every pixel), and for the controls that take them, WM_SETFONT and
// WM_GETFONT (the font is kept here) and WM_SETFOCUS and WM_KILLFOCUS (whether
// the control has the focus is kept here, and a control gaining it is noted
// with note_dialog_focus so that a dialog's default push button follows).
//
// It holds no look and no behaviour of its own: what a new font or the focus
// changes (a redraw, a caret, a notification to the parent) is the control's,
// told through ControlBasics::Control after the state here is up to date. It
// does not answer WM_ENABLE, WM_SETTEXT or the keyboard and mouse.
#pragma once

#include <optional>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class ControlBasics {
public:
    // What the control does with the messages taken here.
    class Control {
    public:
        // Draws the control; `update` is the part to be drawn, in client coordinates.
        virtual void paint(Window& w, HDC hdc, const RECT& update) = 0;
        // font() is the new font; `redraw` is WM_SETFONT's. By default the
        // control is drawn again when asked.
        virtual void font_changed(Window& w, bool redraw);
        // focused() has changed. By default the control is drawn again.
        virtual void focus_changed(Window& w, bool focused);

    protected:
        ~Control() = default;
    };

    // The cases beyond painting that a control takes; the others go on.
    struct Takes {
        bool font = false;
        bool focus = false;
    };

    explicit ControlBasics(Takes takes) : takes_(takes) {}

    // The answer to one of its messages, else nothing.
    std::optional<LRESULT> handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam, Control& control);

    HFONT font() const { return font_; }
    bool focused() const { return focused_; }

private:
    void set_focus(Window& w, bool focused, Control& control);

    Takes takes_;
    HFONT font_ = 0;
    bool focused_ = false;
};

}  // namespace platform::user
