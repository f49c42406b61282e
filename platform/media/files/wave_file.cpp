#include "platform/media/files/wave_file.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/kernel/file_replacement.h"

namespace platform::media {

namespace {

MCIERROR write_error(int error) {
    return (error == ENOSPC || error == EFBIG || error == EDQUOT) ? MCIERR_DISK_FULL : MCIERR_CANNOT_WRITE_FILE;
}

constexpr int64_t kSaveBlockFrames = 1 << 19;

// Writes the whole sound to fd through libsndfile; 0 or the errno value of the failure.
int write_all(int rate, int channels, int64_t frames, const WaveFile::Pcm16Source& source, int fd) {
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
    return error;
}

}  // namespace

MCIERROR WaveFile::save_pcm16(int rate, int channels, int64_t frames, const Pcm16Source& source,
                              const std::string& host_path) {
    // A temporary of the file replacement's takes the sound, and the file
    // becomes the saved one only when the whole write succeeded, so a failed
    // save never leaves a damaged file where the name was.
    kernel::FileReplacement replacement;
    if (int error = replacement.begin(host_path, kernel::FileReplacement::Kind::kDocument)) return write_error(error);
    int error = write_all(rate, channels, frames, source, replacement.fd());
    if (!error) error = replacement.commit();
    return error ? write_error(error) : 0;
}

}  // namespace platform::media
