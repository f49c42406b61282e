/*
 * Holds mixed frames in one flat block of samples, with start_ marking the next frame to play and
 * held_ how many follow. A mixer calls positions(), adds its samples there and then calls hold();
 * take() removes frames from the front and silences them, so later adding starts from zero.
 */
#include "platform/media/engine/ahead_buffer.h"

#include <algorithm>

namespace platform::media {

void AheadBuffer::reset(int64_t frames, int channels) {
    capacity_ = std::max<int64_t>(frames, 0);
    channels_ = channels;
    samples_.assign(static_cast<size_t>(capacity_ * channels_), 0.0f);
    clear();
}

void AheadBuffer::clear() {
    std::fill(samples_.begin(), samples_.end(), 0.0f);
    start_ = 0;
    held_ = 0;
}

int64_t AheadBuffer::take(float* out, int64_t frames) {
    const int64_t before = held_;
    const int64_t n = std::min(frames, held_);
    if (n == 0) return before;
    float* first = samples_.data() + start_ * channels_;
    std::copy(first, first + n * channels_, out);
    std::fill(first, first + n * channels_, 0.0f);
    held_ -= n;
    // An emptied buffer starts at the front again, which spares positions() a move.
    start_ = held_ ? start_ + n : 0;
    return before;
}

float* AheadBuffer::positions(int64_t frames) {
    frames = std::min(frames, capacity_);
    // With a capacity of 8, start_ 5 and 3 held, a request for 4 would reach 9: frames 5 to 7 move
    // to 0 to 2, and 3 to 7 become silence.
    if (start_ + frames > capacity_) {
        // Move the held frames to the front; what they leave behind is silence again.
        float* first = samples_.data() + start_ * channels_;
        std::copy(first, first + held_ * channels_, samples_.data());
        std::fill(samples_.data() + held_ * channels_, samples_.data() + (start_ + held_) * channels_, 0.0f);
        start_ = 0;
    }
    return samples_.data() + start_ * channels_;
}

// Never shrinks what is held: a short stream added under a longer one keeps the longer one's end.
void AheadBuffer::hold(int64_t frames) { held_ = std::max(held_, std::min(frames, capacity_ - start_)); }

}  // namespace platform::media
