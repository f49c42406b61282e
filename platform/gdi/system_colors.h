// The desktop's colour scheme: the classic grey one, fixed for the whole run.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

class SystemColors {
public:
    static COLORREF colour(int index);  // black for an unknown index
};

}  // namespace platform::gdi
