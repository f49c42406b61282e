// A ring of interleaved float frames between one writer (a stream's reader
// thread) and one reader (the audio thread), lock-free. Each side works on
// contiguous spans in place, so the file is decoded straight into the ring and
// mixed straight out of it.
//
// It does not wake anyone; StreamReader does.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace platform::media {

class FrameRing {
public:
    // Room for `frames` frames (rounded up to a power of two); loop thread.
    void allocate(int64_t frames, int channels);
    // Empties the ring; only while neither side uses it.
    void reset();

    int64_t capacity() const { return capacity_; }
    int64_t readable() const;
    int64_t writable() const;

    // Writer: where up to `frames` frames go next (fewer where the ring wraps
    // or fills), then commit what was written.
    float* write_span(int64_t& frames);
    void commit(int64_t frames);
    // Reader: the next up to `frames` frames (fewer where the ring wraps or
    // empties), then consume what was used.
    const float* read_span(int64_t& frames);
    void consume(int64_t frames);

private:
    std::vector<float> samples_;
    int channels_ = 1;
    int64_t capacity_ = 0;
    std::atomic<int64_t> written_{0};
    std::atomic<int64_t> read_{0};
};

}  // namespace platform::media
