#include "platform/media/files/file_source.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/media/engine/resampler.h"
#include "platform/media/files/riff_facts.h"

namespace platform::media {

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
// A stream with no length is decoded once at the open to find it; this bounds
// the work: files larger than this, or longer than three hours at 48 kHz, are
// refused rather than measured.
constexpr uint64_t kMaxScanBytes = 64u << 20;
constexpr int64_t kMaxScanFrames = int64_t{48000} * 3600 * 3;
constexpr int64_t kScanBlockFrames = 4096;
// An MP3 frame may take its bits from the frames before it (up to 511 bytes
// back, five frames at the lowest rates), and libmpg123 does not decode them
// after a seek: the first frames after it are noise. Seeking this far before
// the target and decoding up to it gives the frames a play from the start gives.
constexpr int64_t kMpegWarmUpFrames = 8 * 1152;

bool is_adpcm(int format) {
    int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_IMA_ADPCM || subtype == SF_FORMAT_MS_ADPCM;
}

// The formats whose length libsndfile takes from a header it cannot check.
bool is_compressed(int format) {
    int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_FLAC || major == SF_FORMAT_OGG || major == SF_FORMAT_MPEG;
}

}  // namespace

MCIERROR FileSource::open(const std::string& host_path, std::unique_ptr<FileSource>& source) {
    std::unique_ptr<FileSource> made(new FileSource(host_path));
    if (MCIERROR error = made->open_file(true)) return error;
    source = std::move(made);
    return 0;
}

FileSource::~FileSource() {
    if (file_) sf_close(file_);
}

MCIERROR FileSource::open_file(bool first) {
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        return MCIERR_FILE_NOT_FOUND;
    }
    if (st.st_size == 0) {
        ::close(fd);
        return MCIERR_EMPTY_FILE;
    }
    RiffFacts facts = RiffFacts::read(fd, static_cast<uint64_t>(st.st_size));
    if (facts.cut_short()) {
        ::close(fd);
        return MCIERR_INVALID_FILE;
    }
    SF_INFO info{};
    file_ = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file_) return MCIERR_INVALID_FILE;
    at_ = 0;
    if (!first) return 0;
    if (info.channels < 1 || info.channels > max_channels || info.samplerate < kMinRate || info.samplerate > kMaxRate)
        return MCIERR_INVALID_FILE;
    rate_ = info.samplerate;
    channels_ = info.channels;
    mpeg_ = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    int64_t claimed = info.frames;
    if (is_adpcm(info.format) && facts.fact_frames && *facts.fact_frames < claimed) claimed = *facts.fact_frames;
    if (claimed == SF_COUNT_MAX && static_cast<uint64_t>(st.st_size) > kMaxScanBytes) return MCIERR_UNKNOWN_LENGTH;
    return measure(info.format, claimed);
}

MCIERROR FileSource::measure(int format, int64_t claimed) {
    if (claimed == SF_COUNT_MAX) {
        if (MCIERROR error = scan_length()) return error;
    } else if (is_compressed(format) && claimed > 0) {
        frames_ = bisect_length(claimed);
        if (!rewind()) return MCIERR_INVALID_FILE;
    } else {
        frames_ = std::max<int64_t>(0, claimed);
    }
    return frames_ > 0 ? 0 : MCIERR_INVALID_FILE;
}

bool FileSource::frame_exists(int64_t frame) {
    float sample[max_channels];
    return sf_seek(file_, frame, SEEK_SET) == frame && sf_readf_float(file_, sample, 1) == 1;
}

// The claim holds when its last frame is there and nothing follows; otherwise
// the real end is the first missing frame, found in about 40 seeks at most.
int64_t FileSource::bisect_length(int64_t claimed) {
    if (frame_exists(claimed - 1)) return claimed;
    int64_t low = 0, high = claimed - 1;
    while (low < high) {
        int64_t middle = low + (high - low) / 2;
        if (frame_exists(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

MCIERROR FileSource::scan_length() {
    std::vector<float> block(static_cast<size_t>(kScanBlockFrames) * channels_);
    int64_t total = 0;
    for (sf_count_t got; (got = sf_readf_float(file_, block.data(), kScanBlockFrames)) > 0;) {
        total += got;
        if (total > kMaxScanFrames) return MCIERR_UNKNOWN_LENGTH;
    }
    frames_ = total;
    return rewind() ? 0 : MCIERR_INVALID_FILE;
}

// Back to the first frame; a stream that cannot seek is opened again.
bool FileSource::rewind() {
    if (sf_seek(file_, 0, SEEK_SET) == 0) {
        at_ = 0;
        return true;
    }
    sf_close(file_);
    file_ = nullptr;
    return open_file(false) == 0;
}

bool FileSource::seek(int64_t frame) {
    if (frame < 0 || frame > frames_ || !file_) return false;
    const int64_t landing = mpeg_ ? std::max<int64_t>(0, frame - kMpegWarmUpFrames) : frame;
    if (sf_seek(file_, landing, SEEK_SET) == landing) {
        at_ = landing;
        return skip_to(frame);
    }
    return rewind() && skip_to(frame);
}

// Decodes and drops frames up to `frame`: for the streams that cannot seek,
// and after an MP3 seek's landing.
bool FileSource::skip_to(int64_t frame) {
    if (at_ >= frame) return true;
    std::vector<float> block(static_cast<size_t>(kScanBlockFrames) * channels_);
    while (at_ < frame) {
        int64_t n = read(block.data(), std::min(kScanBlockFrames, frame - at_));
        if (n <= 0) return false;
    }
    return true;
}

int64_t FileSource::read(float* out, int64_t count) {
    if (!file_) return -1;
    int64_t wanted = std::clamp<int64_t>(frames_ - at_, 0, count);
    if (wanted == 0) return 0;
    sf_count_t got = sf_readf_float(file_, out, wanted);
    // The length was measured: fewer frames than that means the file changed
    // or its disk went away under it.
    if (got != wanted) return -1;
    at_ += got;
    return got;
}

}  // namespace platform::media
