/*
 * Passes samples between two threads through counters that only grow between resets. The modulo is
 * applied just where the buffer is indexed, so head minus tail is the number waiting, and full
 * differs from empty.
 */
#include "platform/media/engine/sample_ring.h"

namespace platform::media {

void SampleRing::reset(size_t capacity) {
    buffer_.assign(capacity, 0.0f);
    head_.store(0);
    tail_.store(0);
    dropped_.store(0);
}

size_t SampleRing::write(const float* samples, size_t count) {
    size_t head = head_.load(std::memory_order_relaxed);
    size_t tail = tail_.load(std::memory_order_acquire);
    // With capacity 8, head 10 and tail 5, room is 3: a write of 4 stores 3, drops 1 and returns
    // 8.
    size_t room = buffer_.size() - (head - tail);
    size_t n = count < room ? count : room;
    for (size_t i = 0; i < n; ++i) buffer_[(head + i) % buffer_.size()] = samples[i];
    head_.store(head + n, std::memory_order_release);
    if (n < count) dropped_.fetch_add(count - n, std::memory_order_relaxed);
    return head + n - tail;
}

void SampleRing::drain(std::vector<float>& out) {
    size_t tail = tail_.load(std::memory_order_relaxed);
    size_t head = head_.load(std::memory_order_acquire);
    for (size_t i = tail; i != head; ++i) out.push_back(buffer_[i % buffer_.size()]);
    // Stored after the copy, since it lets the producer overwrite those slots.
    tail_.store(head, std::memory_order_release);
}

size_t SampleRing::read(float* out, size_t count) {
    size_t tail = tail_.load(std::memory_order_relaxed);
    size_t head = head_.load(std::memory_order_acquire);
    size_t n = count < head - tail ? count : head - tail;
    for (size_t i = 0; i < n; ++i) out[i] = buffer_[(tail + i) % buffer_.size()];
    tail_.store(tail + n, std::memory_order_release);
    return n;
}

}  // namespace platform::media
