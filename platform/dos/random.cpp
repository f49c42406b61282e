#include "platform/dos/random.h"

namespace platform::dos {

Random& Random::instance() {
    static Random random;
    return random;
}

}  // namespace platform::dos
