// The "waveaudio" driver for a sound file: plays it streamed from the disk. A
// file's device only plays: it neither records nor saves (a new recording is
// the RecordingDevice).
//
// Positions are milliseconds outside and frames inside: a play to the end
// plays the last frame, and a stop keeps the exact frame it reached, so a play
// from there starts on that frame.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/media/engine/stream_device.h"
#include "platform/media/files/wave_source.h"
#include "platform/media/files/wave_stream.h"

namespace platform::media {

class WaveDevice : public StreamDevice {
public:
    WaveDevice(AudioEngine& engine, std::unique_ptr<WaveSource> file);
    ~WaveDevice() override;

    uint32_t length_ms() override;
    Outcome poll() override;
    MCIERROR problem() override;

protected:
    Stream& stream() override { return stream_; }
    MCIERROR start_at(uint32_t from_ms, uint32_t to_ms) override;
    uint32_t stream_position_ms() override;
    void stopped(bool at_end) override;

private:
    // The frame of a position in milliseconds: the exact one a stop kept when
    // it is at that millisecond.
    int64_t frame_at(uint32_t ms) const;
    uint32_t ms_of(int64_t frame) const { return static_cast<uint32_t>(frame * 1000 / source_->rate()); }

    std::unique_ptr<WaveSource> source_;
    WaveStream stream_{*source_};
    int64_t play_end_ = 0;               // the frame the current play ends before
    std::optional<int64_t> stopped_at_;  // the frame the last play stopped on
    MCIERROR failure_ = 0;
};

}  // namespace platform::media
