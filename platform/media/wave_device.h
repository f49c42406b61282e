// The "waveaudio" driver: plays a sound file streamed from the disk, or a new
// recording that starts empty and grows where record inserts captured sound.
// Recordings are 16-bit PCM at 44,100 Hz, mono, whatever the sound input gives:
// captured sound is converted to that when a take ends. A file's device only
// plays: it neither records nor saves.
//
// Positions are milliseconds outside and frames inside: a play to the end
// plays the last frame, and a stop keeps the exact frame it reached, so a play
// or a take from there starts on that frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/media/capture_ring.h"
#include "platform/media/stream_device.h"
#include "platform/media/wave_data.h"
#include "platform/media/wave_source.h"
#include "platform/media/wave_stream.h"

namespace platform::media {

class WaveDevice : public StreamDevice {
public:
    // A new, empty recording.
    explicit WaveDevice(AudioEngine& engine);
    // A file, read as it plays.
    WaveDevice(AudioEngine& engine, std::unique_ptr<WaveSource> file);
    ~WaveDevice() override;

    MCIERROR play(std::optional<uint32_t> from, std::optional<uint32_t> to) override;
    MCIERROR pause() override;
    MCIERROR resume() override;
    MCIERROR stop() override;
    MCIERROR seek(uint32_t ms) override;
    MCIERROR record() override;
    MCIERROR save(const std::string& host_path) override;
    uint32_t length_ms() override;
    uint32_t position_ms() override;
    DWORD mode() override;
    Outcome poll() override;
    MCIERROR take_failure() override { return std::exchange(failure_, 0); }

protected:
    Stream& stream() override { return stream_; }
    MCIERROR start_at(uint32_t from_ms, uint32_t to_ms) override;
    uint32_t stream_position_ms() override;
    void stopped(bool at_end) override;

private:
    enum class Take { None, Recording, Paused };

    void end_take();
    int64_t take_frames() const;
    // The frame of a position in milliseconds: the exact one a stop kept when
    // it is at that millisecond.
    int64_t frame_at(uint32_t ms) const;
    uint32_t ms_of(int64_t frame) const { return static_cast<uint32_t>(frame * 1000 / source_->rate()); }

    bool recording_ = false;  // a new recording, not a file
    WaveData data_;
    std::unique_ptr<WaveSource> source_;
    WaveStream stream_{*source_};
    int64_t play_end_ = 0;                 // the frame the current play ends before
    std::optional<int64_t> stopped_at_;    // the frame the last play stopped on
    MCIERROR failure_ = 0;
    Take take_ = Take::None;
    CaptureRing ring_;
    host::AudioFormat capture_format_;
    std::vector<float> captured_;  // the current take as captured, in capture_format_
    int64_t take_start_ = 0;       // frame of data_ where the take goes
};

}  // namespace platform::media
