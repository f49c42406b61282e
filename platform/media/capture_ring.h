// The hand-over of captured sound from the audio thread to the thread that
// writes it out: a
// single-producer, single-consumer ring of samples with atomic indices. The
// audio thread writes, one other thread drains; neither ever waits. When the
// ring is full the newest samples are dropped and counted.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace platform::media {

class CaptureRing {
public:
    // Allocates; before the producer starts.
    void reset(size_t capacity);
    // Producer (audio thread). Returns how many samples wait to be drained.
    size_t write(const float* samples, size_t count);
    size_t capacity() const { return buffer_.size(); }
    // Consumer: appends everything written so far to out.
    void drain(std::vector<float>& out);
    size_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
    // Samples written since the reset, dropped ones not counted; any thread.
    size_t written() const { return head_.load(std::memory_order_acquire); }

private:
    std::vector<float> buffer_;
    std::atomic<size_t> head_{0};  // total written
    std::atomic<size_t> tail_{0};  // total read
    std::atomic<size_t> dropped_{0};
};

}  // namespace platform::media
