// Where the parts of a message box go, in pixels of its client area: the icon
// in the top-left corner, the text beside it (centred on the icon when it is
// shorter), the row of buttons centred below, margins from the dialog units.
// Pure arithmetic over measured sizes: it draws nothing and makes no window.
#pragma once

#include <vector>

#include "platform/user.h"
#include "platform/user/core/dialog_units.h"

namespace platform::user {

struct MessageBoxMeasures {
    DialogUnits units;
    bool has_icon = false;
    SIZE text{0, 0};    // the wrapped text's extent
    SIZE button{0, 0};  // every button's size
    int button_count = 0;
    int caption_width = 0;  // the caption's text, which the box must not cut
};

struct MessageBoxPlaces {
    RECT icon{};
    RECT text{};
    std::vector<RECT> buttons;
    SIZE client{0, 0};
};

class MessageBoxLayout {
public:
    static constexpr int kIconSize = 32;

    // The widest a line of text may be before it wraps.
    static int text_width_limit(const DialogUnits& units) { return units.char_width * 52; }
    static MessageBoxPlaces place(const MessageBoxMeasures& m);
};

}  // namespace platform::user
