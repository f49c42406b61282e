// A single-producer, single-consumer ring of samples with atomic indices, the
// hand-over between the audio thread and a thread that may wait on the disk:
// captured sound goes from the audio thread to a take's writer, a take's
// playback from its reader to the audio thread. Neither side ever waits or
// allocates. When the ring is full the newest samples are dropped and counted.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace platform::media {

class SampleRing {
public:
    // Allocates; before either side starts.
    void reset(size_t capacity);
    // Producer. Returns how many samples wait to be taken.
    size_t write(const float* samples, size_t count);
    size_t capacity() const { return buffer_.size(); }
    // Consumer: appends everything written so far to out.
    void drain(std::vector<float>& out);
    // Consumer: takes up to `count` samples into out; how many it took.
    size_t read(float* out, size_t count);
    size_t waiting() const { return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire); }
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
