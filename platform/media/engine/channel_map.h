// Channel conversion: a gain matrix from the source's channels to the output's.
// Equal counts pass through; mono goes to every output; everything goes to a
// mono output averaged; extra source channels fold into left and right (the
// centre into both, the low-frequency channel left out) with the gains scaled
// so that nothing can clip more than the source did.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::media {

class ChannelMap {
public:
    ChannelMap() = default;
    ChannelMap(int in_channels, int out_channels);

    // Adds one converted frame to out. No allocation.
    void add(const float* in, float* out) const;
    // Adds `frames` converted frames to out, in one run where the map is plain.
    void add_frames(const float* in, float* out, int64_t frames) const;

private:
    int in_ = 1;
    int out_ = 1;
    bool identity_ = true;
    std::vector<float> gains_;  // out_ rows of in_ gains
};

}  // namespace platform::media
