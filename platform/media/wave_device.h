// The "waveaudio" driver: plays a wave file decoded into memory, or a new
// recording that starts empty and grows where record inserts captured sound.
// Recordings are 16-bit PCM at 44,100 Hz, mono, whatever the sound input gives:
// captured sound is converted to that when a take ends.
#pragma once

#include <memory>
#include <string>

#include "platform/media/capture_ring.h"
#include "platform/media/stream_device.h"
#include "platform/media/wave_data.h"
#include "platform/media/wave_stream.h"

namespace platform::media {

class WaveDevice : public StreamDevice {
public:
    // A new, empty recording.
    explicit WaveDevice(AudioEngine& engine);
    // A decoded file.
    WaveDevice(AudioEngine& engine, WaveData data);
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

    const WaveData& data() const { return data_; }

protected:
    Stream& stream() override { return stream_; }
    void start_at(uint32_t from_ms, uint32_t to_ms) override;
    uint32_t stream_position_ms() override;

private:
    enum class Take { None, Recording, Paused };

    void end_take();
    int64_t take_frames() const;

    WaveData data_;
    WaveStream stream_{data_};
    Take take_ = Take::None;
    CaptureRing ring_;
    host::AudioFormat capture_format_;
    std::vector<float> captured_;  // the current take as captured, in capture_format_
    int64_t take_start_ = 0;       // frame of data_ where the take goes
};

}  // namespace platform::media
