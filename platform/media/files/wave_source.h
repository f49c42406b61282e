// Where a wave playback's frames come from: a file read as it plays, or a
// recording held in memory. Frames are interleaved floats at the source's own
// rate and channel count; the length is exact (a file's is measured when it is
// opened, never taken on trust).
//
// One thread at a time reads a source: the stream's reader, or the loop thread
// while the reader is held. It is never read on the audio thread.
#pragma once

#include <cstdint>

namespace platform::media {

class WaveSource {
public:
    virtual ~WaveSource() = default;

    virtual int rate() const = 0;
    virtual int channels() const = 0;
    virtual int64_t frames() const = 0;
    // Moves to `frame` (0 to frames()); false when the source cannot get there.
    virtual bool seek(int64_t frame) = 0;
    // Reads up to `count` frames from the current frame into out; the frames
    // read, 0 at the end, less than asked only at the end, or -1 when the
    // source can no longer be read.
    virtual int64_t read(float* out, int64_t count) = 0;
};

}  // namespace platform::media
