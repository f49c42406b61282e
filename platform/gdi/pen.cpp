/*
 * Decides from the style alone which steps of a path are drawn.
 */
#include "platform/gdi/pen.h"

namespace platform::gdi {

bool Pen::draws_step(int n) const {
    switch (style_) {
        case PS_NULL:
            return false;
        case PS_DOT:
            return n % 2 == 0;
        case PS_DASH:
            return n % 8 < 6;
        // Styles not listed draw solid.
        default:
            return true;
    }
}

}  // namespace platform::gdi
