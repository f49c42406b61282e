// A sound file read as it plays, through libsndfile: every PCM width, float,
// the ADPCM variants, FLAC, Ogg Vorbis, Opus and MP3, whatever the file's name
// says. Nothing is decoded ahead beyond what the caller reads.
//
// The length is exact: the frames that are really there. A wave file's comes
// from its data chunk (and for ADPCM its fact chunk), cut to what the file
// holds; a compressed file's claim is checked at its end, and a file that
// claims more than it holds, or a stream that gives no length (a FLAC written
// to a pipe), is decoded once at the open to count its frames, within a bound.
// A file is refused only when no frame of it can be decoded. No size a file
// claims decides an allocation.
//
// It opens host paths only, through the one open of every media reader
// (whole_file.h), and reads no further than the file held at the open: DOS
// paths are translated before they get here.
#pragma once

#include <memory>
#include <string>

#include "platform/media.h"
#include "platform/media/files/wave_source.h"

struct sf_private_tag;

namespace platform::media {

class FileSource : public WaveSource {
public:
    // 0 and the source, or the MCIERR_* code that says why not.
    static MCIERROR open(const std::string& host_path, std::unique_ptr<FileSource>& source);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    int64_t frames() const override { return frames_; }
    bool seek(int64_t frame) override;
    int64_t read(float* out, int64_t count) override;

private:
    explicit FileSource(std::string host_path);
    struct Input;

    MCIERROR open_file();
    MCIERROR decode_from_start();
    MCIERROR measure(int format, int64_t claimed);
    bool frame_exists(int64_t frame);
    MCIERROR scan_length();
    bool rewind();
    bool skip_to(int64_t frame);

    std::string path_;
    std::unique_ptr<Input> input_;  // the file as libsndfile reads it
    sf_private_tag* file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    int64_t at_ = 0;
    bool mpeg_ = false;  // seeks land before their frame and decode up to it
};

}  // namespace platform::media
