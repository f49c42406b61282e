// The "waveaudio" driver for a wave file: plays a file decoded into memory and
// saves it as 16-bit PCM. A new recording is the RecordingDevice.
#pragma once

#include <string>

#include "platform/media/stream_device.h"
#include "platform/media/wave_data.h"
#include "platform/media/wave_stream.h"

namespace platform::media {

class WaveDevice : public StreamDevice {
public:
    WaveDevice(AudioEngine& engine, WaveData data);
    ~WaveDevice() override;

    MCIERROR save(const std::string& host_path) override;
    uint32_t length_ms() override;

protected:
    Stream& stream() override { return stream_; }
    void start_at(uint32_t from_ms, uint32_t to_ms) override;
    uint32_t stream_position_ms() override;

private:
    WaveData data_;
    WaveStream stream_{data_};
};

}  // namespace platform::media
