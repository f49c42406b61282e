/*
 * Keeps two frame counts that only grow between resets; their difference is the fill, and their
 * low bits give the place in the buffer. The release in commit() and consume() pairs with the
 * acquire in readable(), so samples are visible before the count that covers them.
 */
#include "platform/media/files/frame_ring.h"

#include <algorithm>
#include <bit>

namespace platform::media {

void FrameRing::allocate(int64_t frames, int channels) {
    capacity_ = static_cast<int64_t>(std::bit_ceil(static_cast<uint64_t>(std::max<int64_t>(frames, 1))));
    channels_ = channels;
    samples_.assign(static_cast<size_t>(capacity_) * channels_, 0.0f);
    reset();
}

void FrameRing::reset() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_relaxed);
}

int64_t FrameRing::readable() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

int64_t FrameRing::writable() const { return capacity_ - readable(); }

float* FrameRing::write_span(int64_t& frames) {
    int64_t at = written_.load(std::memory_order_relaxed) & (capacity_ - 1);
    frames = std::min({frames, writable(), capacity_ - at});
    return samples_.data() + at * channels_;
}

void FrameRing::commit(int64_t frames) { written_.fetch_add(frames, std::memory_order_release); }

const float* FrameRing::read_span(int64_t& frames) {
    int64_t at = read_.load(std::memory_order_relaxed) & (capacity_ - 1);
    // With capacity 8, 13 written and 5 read, 8 are readable but only 3 lie before the wrap; the
    // next call gives the other 5.
    frames = std::min({frames, readable(), capacity_ - at});
    return samples_.data() + at * channels_;
}

void FrameRing::consume(int64_t frames) { read_.fetch_add(frames, std::memory_order_release); }

}  // namespace platform::media
