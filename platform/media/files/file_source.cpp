#include "platform/media/files/file_source.h"

#include <sndfile.h>

#include <algorithm>
#include <vector>

#include "platform/media/engine/resampler.h"
#include "platform/media/files/riff_facts.h"
#include "platform/media/files/whole_file.h"

namespace platform::media {

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
// A file that gives no length, or claims more than it holds, is decoded once at
// the open to count its frames; this bounds the work: one of more than three
// hours at 48 kHz is refused rather than measured.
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

// The open file as libsndfile sees it: reads end where the file ended when it
// was opened, whatever is appended to it since.
struct FileSource::Input {
    kernel::ReadableFile file;
    sf_count_t at = 0;
    RiffFacts facts;

    static Input& of(void* user) { return *static_cast<Input*>(user); }
    static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).file.size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        Input& in = of(user);
        const sf_count_t base = whence == SEEK_CUR ? in.at : whence == SEEK_END ? length(user) : 0;
        if (offset < -base) return -1;
        in.at = base + offset;
        return in.at;
    }
    static sf_count_t read(void* out, sf_count_t count, void* user) {
        Input& in = of(user);
        const ssize_t n = in.file.read_at(static_cast<uint64_t>(in.at), out, static_cast<size_t>(count));
        if (n <= 0) return 0;
        in.at += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return of(user).at; }
};

MCIERROR FileSource::open(const std::string& host_path, std::unique_ptr<FileSource>& source) {
    std::unique_ptr<FileSource> made(new FileSource(host_path));
    if (MCIERROR error = made->open_file()) return error;
    source = std::move(made);
    return 0;
}

FileSource::FileSource(std::string host_path) : path_(std::move(host_path)) {}

FileSource::~FileSource() {
    if (file_) sf_close(file_);
}

MCIERROR FileSource::open_file() {
    input_ = std::make_unique<Input>();
    if (MCIERROR error = open_media_file(path_, input_->file)) return error;
    const uint64_t size = input_->file.size();
    if (size == 0) return MCIERR_EMPTY_FILE;
    input_->facts = RiffFacts::read(input_->file.fd(), size);
    if (MCIERROR error = decode_from_start()) return error;
    SF_INFO info{};
    sf_command(file_, SFC_GET_CURRENT_SF_INFO, &info, sizeof info);
    if (info.channels < 1 || info.channels > max_channels || info.samplerate < kMinRate || info.samplerate > kMaxRate)
        return MCIERR_INVALID_FILE;
    rate_ = info.samplerate;
    channels_ = info.channels;
    mpeg_ = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    int64_t claimed = info.frames;
    const auto& fact = input_->facts.fact_frames;
    if (is_adpcm(info.format) && fact && *fact < claimed) claimed = *fact;
    return measure(info.format, claimed);
}

// A fresh decoder at the first frame: also after seeks into a file cut short,
// which can leave a decoder that gives nothing more.
MCIERROR FileSource::decode_from_start() {
    if (file_) sf_close(file_);
    input_->at = 0;
    at_ = 0;
    SF_VIRTUAL_IO io{&Input::length, &Input::seek, &Input::read, &Input::write, &Input::tell};
    SF_INFO info{};
    file_ = sf_open_virtual(&io, SFM_READ, &info, input_.get());
    return file_ ? 0 : MCIERR_INVALID_FILE;
}

// A claim whose last frame is not there is the claim of a file cut short (or a
// lie): its frames are counted instead. libsndfile itself cuts a wave file's
// data chunk to what the file holds.
MCIERROR FileSource::measure(int format, int64_t claimed) {
    if (claimed == SF_COUNT_MAX || (is_compressed(format) && claimed > 0 && !frame_exists(claimed - 1)))
        return scan_length();
    frames_ = std::max<int64_t>(0, claimed);
    if (is_compressed(format) && !rewind()) return MCIERR_INVALID_FILE;
    return frames_ > 0 ? 0 : MCIERR_INVALID_FILE;
}

bool FileSource::frame_exists(int64_t frame) {
    float sample[max_channels];
    return sf_seek(file_, frame, SEEK_SET) == frame && sf_readf_float(file_, sample, 1) == 1;
}

MCIERROR FileSource::scan_length() {
    if (MCIERROR error = decode_from_start()) return error;
    std::vector<float> block(static_cast<size_t>(kScanBlockFrames) * channels_);
    int64_t total = 0;
    for (sf_count_t got; (got = sf_readf_float(file_, block.data(), kScanBlockFrames)) > 0;) {
        total += got;
        if (total > kMaxScanFrames) return MCIERR_UNKNOWN_LENGTH;
    }
    frames_ = total;
    if (frames_ == 0) return MCIERR_INVALID_FILE;
    return rewind() ? 0 : MCIERR_INVALID_FILE;
}

// Back to the first frame; a stream that cannot seek gets a fresh decoder.
bool FileSource::rewind() {
    if (sf_seek(file_, 0, SEEK_SET) == 0) {
        at_ = 0;
        return true;
    }
    return decode_from_start() == 0;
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
