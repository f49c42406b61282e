// Sound files as tests write and read them, through libsndfile.
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>
#include <vector>

namespace sonatine_test {

// Writes interleaved samples as a sound file of `format` (SF_FORMAT_WAV | subtype).
inline void write_sound(const std::string& path, const std::vector<float>& samples, int rate, int channels,
                        int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    sf_close(sf);
}

// Reads a sound file back as float samples; the format and the frames in `info`.
inline std::vector<float> read_sound(const std::string& path, SF_INFO& info) {
    info = SF_INFO{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    if (!sf) return {};
    std::vector<float> samples(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(sf, samples.data(), info.frames);
    sf_close(sf);
    return samples;
}

}  // namespace sonatine_test
