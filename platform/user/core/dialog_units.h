// Dialog units: a template measures positions in quarters of the dialog font's
// average character width and eighths of its height, so a dialog keeps its
// proportions whatever the font. This converts them; it does not choose the font.
#pragma once

#include "platform/user.h"

namespace platform::user {

struct DialogUnits {
    int char_width = 0;   // the font's average character width in pixels
    int char_height = 0;  // the font's height in pixels

    // The base units of a font (the system font for 0), at least 1 each: also the
    // item height of the lists that show text in that font.
    static DialogUnits of_font(HFONT font);
    int x_pixels(int units) const;
    int y_pixels(int units) const;
    RECT to_pixels(const RECT& units) const;
};

}  // namespace platform::user
