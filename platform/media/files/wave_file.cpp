#include "platform/media/files/wave_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace platform::media {

namespace {

MCIERROR write_error(int error) {
    return (error == ENOSPC || error == EFBIG || error == EDQUOT) ? MCIERR_DISK_FULL : MCIERR_CANNOT_WRITE_FILE;
}

constexpr int64_t kSaveBlockFrames = 1 << 19;

// Writes the whole sound to path through libsndfile, flushed to the disk; 0 or
// the code of the failure.
MCIERROR write_all(int rate, int channels, int64_t frames, const WaveFile::Pcm16Source& source,
                   const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return write_error(errno);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    int error = sf ? 0 : EIO;
    std::vector<int16_t> block(static_cast<size_t>(kSaveBlockFrames) * channels);
    for (int64_t at = 0; sf && !error && at < frames; at += kSaveBlockFrames) {
        size_t n = static_cast<size_t>(std::min(kSaveBlockFrames, frames - at));
        errno = 0;
        if (!source(at, n, block.data()))
            error = EIO;
        else if (sf_writef_short(sf, block.data(), static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n))
            error = errno ? errno : EIO;
    }
    // The header is finished when the file closes.
    if (sf && sf_close(sf) != 0 && !error) error = errno ? errno : EIO;
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    return error ? write_error(error) : 0;
}

}  // namespace

MCIERROR WaveFile::save_pcm16(int rate, int channels, int64_t frames, const Pcm16Source& source,
                              const std::string& host_path) {
    // Written beside the target and renamed over it, so a failed save never
    // leaves a damaged file where the name was.
    std::string temporary = host_path + ".part";
    MCIERROR result = write_all(rate, channels, frames, source, temporary);
    if (result == 0 && std::rename(temporary.c_str(), host_path.c_str()) != 0) result = write_error(errno);
    if (result != 0) std::remove(temporary.c_str());
    return result;
}

}  // namespace platform::media
