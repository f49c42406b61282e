// What the benchmarks of the media services share: the path lookup of services
// given host paths as they are, and a tone written as a wave file.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The media services' lookup from a file's name to its host path, for files
// named by their host paths.
inline bool same_path(std::string_view path, std::string& host) {
    host = path;
    return true;
}

// Writes `seconds` of a sine at `hz` and `level`, 44.1 kHz 16-bit stereo, as
// the wave file `path`, and returns its name.
inline std::string write_tone(const std::filesystem::path& path, double seconds, double hz, float level) {
    std::vector<float> frames(2 * static_cast<size_t>(44100 * seconds));
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = level * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i / 2) / 44100));
    SF_INFO info{0, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_writef_float(file, frames.data(), static_cast<sf_count_t>(frames.size() / 2));
    sf_close(file);
    return path.string();
}

}  // namespace bench
