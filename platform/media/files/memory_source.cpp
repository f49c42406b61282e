/*
 * Copies interleaved samples out of the recording from a frame cursor that seek() sets and read()
 * advances.
 */
#include "platform/media/files/memory_source.h"

#include <algorithm>

namespace platform::media {

bool MemorySource::seek(int64_t frame) {
    if (frame < 0 || frame > frames()) return false;
    at_ = frame;
    return true;
}

int64_t MemorySource::read(float* out, int64_t count) {
    // At frame 90 of 100, a read of 16 gives 10, the next 0.
    int64_t n = std::clamp<int64_t>(frames() - at_, 0, count);
    const float* from = data_.samples.data() + at_ * data_.channels;
    std::copy(from, from + n * data_.channels, out);
    at_ += n;
    return n;
}

}  // namespace platform::media
