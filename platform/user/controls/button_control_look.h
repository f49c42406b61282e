// How the BUTTON class looks, in the grey 3-D style at one pixel per pixel: push
// buttons with a black outline (two pixels for the default one), a raised face
// that sinks when pressed and a dotted focus rectangle; sunken square check boxes
// with a tick; round radio buttons with a dot; etched group frames. Colours are
// the system colours; the text colour is the DC's. Drawing only: no state.
#pragma once

#include <string>

#include "platform/user.h"

namespace platform::user {

struct ButtonFace {
    std::string text;
    HFONT font = 0;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
    bool is_default = false;
    UINT check = 0;  // 0, 1, or 2 (indeterminate)
    bool text_left = false;
};

class ButtonLook {
public:
    static constexpr int kBoxSize = 13;

    static void push_button(HDC hdc, const RECT& r, const ButtonFace& face);
    static void check_box(HDC hdc, const RECT& r, const ButtonFace& face);
    static void radio_button(HDC hdc, const RECT& r, const ButtonFace& face);
    static void group_box(HDC hdc, const RECT& r, const ButtonFace& face);

private:
    static void marked(HDC hdc, const RECT& r, const ButtonFace& face, bool round);
    static void mark(HDC hdc, const RECT& r, const ButtonFace& face, bool round);
    static void label(HDC hdc, RECT r, const ButtonFace& face, UINT format, bool focus_frame);
    static void line(HDC hdc, int x0, int y0, int x1, int y1, int colour_index);
};

}  // namespace platform::user
