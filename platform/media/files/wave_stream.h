// Playback of a WaveSource through the engine: from a start frame to an end
// frame, resampled and channel-mapped to the output's format. The frames come
// from the source's reader thread through a ring; mix() only takes them from
// memory. The position is the source frame most recently handed to the output,
// so status and the end notice follow what the sound device has been given.
//
// At the output's own rate the frames pass through untouched. Otherwise each
// channel's frames are copied into a window the resampler reads in one run.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/media.h"
#include "platform/media/engine/channel_map.h"
#include "platform/media/engine/resampler.h"
#include "platform/media/engine/stream.h"
#include "platform/media/files/stream_reader.h"
#include "platform/media/files/wave_source.h"

namespace platform::media {

class WaveStream : public Stream {
public:
    explicit WaveStream(WaveSource& source) : source_(source), reader_(source) {}

    void prepare(const host::AudioFormat& format) override;
    bool mix(float* out, int frames) override;
    int native_rate() const override { return source_.rate(); }
    int64_t frames_ahead(int64_t room) override;

    // Under the mutex: plays from `from_frame` up to `end_frame`; 0 or the
    // reason the source cannot be read there.
    MCIERROR set_range(int64_t from_frame, int64_t end_frame);
    // Loop thread: stops reading the source, which may then change.
    void stop_reading() { reader_.stop(); }
    int64_t position() const { return index_ < end_ ? index_ : end_; }

private:
    bool take_frames(int64_t& frames, const float*& span);
    bool mix_direct(float* out, int frames);
    bool mix_resampled(float* out, int frames);
    bool fill_window();
    int64_t output_frames_left() const;

    WaveSource& source_;
    StreamReader reader_;
    std::unique_ptr<Resampler> resampler_;
    std::pair<int, int> prepared_rates_;
    ChannelMap map_;
    int channels_ = 1;
    int out_rate_ = 44100;
    int out_channels_ = 2;
    int64_t index_ = 0;  // source frame
    int64_t phase_ = 0;  // fraction of a source frame, in 1/out_rate_ units
    int64_t end_ = 0;
    // The resampler's window: channels_ rows of window_frames_ frames, the first
    // being source frame window_start_; window_length_ frames are filled.
    std::vector<float> window_;
    int64_t window_frames_ = 0;
    int64_t window_start_ = 0;
    int64_t window_length_ = 0;
    int64_t fed_ = 0;  // the next source frame the window takes from the ring
};

}  // namespace platform::media
