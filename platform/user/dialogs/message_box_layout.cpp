/*
 * Computes all positions from the top down, and the width from the widest of the text, the button
 * row and the caption.
 */
#include "platform/user/dialogs/message_box_layout.h"

#include <algorithm>

namespace platform::user {

MessageBoxPlaces MessageBoxLayout::place(const MessageBoxMeasures& m) {
    MessageBoxPlaces p;
    int mx = m.units.x_pixels(8), my = m.units.y_pixels(8), gap = m.units.x_pixels(6);
    int icon = m.has_icon ? kIconSize : 0;
    int text_left = mx + (m.has_icon ? icon + mx : 0);
    int content = std::max(icon, static_cast<int>(m.text.cy));
    if (m.has_icon) p.icon = {mx, my, mx + icon, my + icon};
    // Text 16 high beside the 32-pixel icon starts 8 below the margin; taller text starts at the
    // margin itself.
    int text_top = my + (content - m.text.cy) / 2;
    p.text = {text_left, text_top, text_left + m.text.cx, text_top + m.text.cy};

    // Three buttons of 60 with gaps of 9 make a row of 198.
    int row = m.button_count * m.button.cx + std::max(0, m.button_count - 1) * gap;
    int width = std::max({p.text.right + mx, row + 2 * mx, m.caption_width + 2 * mx});
    int buttons_top = my + content + my;
    int left = (width - row) / 2;
    for (int i = 0; i < m.button_count; ++i) {
        int x = left + i * (m.button.cx + gap);
        p.buttons.push_back({x, buttons_top, x + m.button.cx, buttons_top + m.button.cy});
    }
    p.client = {width, buttons_top + m.button.cy + my};
    return p;
}

}  // namespace platform::user
