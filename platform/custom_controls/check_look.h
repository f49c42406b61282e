// How the library's radio buttons and check boxes look: a chiselled diamond
// with a dark diamond in it when checked, or a sunken white square with a thick
// tick; the text to the right in the DC's colours, greyed when disabled, with a
// dotted focus rectangle round it. Drawing only: no state.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::controls {

struct CheckFace {
    std::string text;
    HFONT font = 0;
    bool radio = false;
    bool checked = false;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

class CheckLook {
public:
    static constexpr int kMarkSize = 13;

    // r is the control's client rectangle; its background is already painted.
    static void draw(HDC hdc, const RECT& r, const CheckFace& face);

private:
    static void square(HDC hdc, const RECT& box, const CheckFace& face);
    static void diamond(HDC hdc, const RECT& box, const CheckFace& face);
    static void label(HDC hdc, const RECT& r, const CheckFace& face);
};

}  // namespace platform::controls
