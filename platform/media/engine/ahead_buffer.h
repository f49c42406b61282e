// The frames the engine has mixed ahead of the sound device: the last frames of
// streams that finished early, so that a stream counts as finished once its
// last frame has been mixed, not once it has been heard, and the next stream
// can join at the frame after it while those frames still wait to be played.
//
// Position 0 is always the next frame the device takes. Everything outside the
// held frames is silence, so a stream mixes into it by adding. Audio thread
// only, apart from reset(), which runs while no callback can.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::media {

class AheadBuffer {
public:
    // Room for `frames` frames of `channels`; empties the buffer. Allocates.
    void reset(int64_t frames, int channels);
    void clear();

    int64_t capacity() const { return capacity_; }
    // Frames held, counted from the next frame the device takes.
    int64_t held() const { return held_; }

    // Copies up to `frames` held frames into out (which the caller has
    // silenced) and lets them go; how many frames were held before.
    int64_t take(float* out, int64_t frames);
    // The first `frames` positions (at most capacity()), contiguous, to add to;
    // then hold(frames) keeps what was added.
    float* positions(int64_t frames);
    void hold(int64_t frames);

private:
    std::vector<float> samples_;
    int channels_ = 2;
    int64_t capacity_ = 0;
    int64_t start_ = 0;  // the frame of samples_ that is position 0
    int64_t held_ = 0;
};

}  // namespace platform::media
