#include "platform/media/wave_device.h"

#include "platform/media/wave_file.h"

namespace platform::media {

WaveDevice::WaveDevice(AudioEngine& engine, WaveData data) : StreamDevice(engine), data_(std::move(data)) {}

WaveDevice::~WaveDevice() { halt(); }

void WaveDevice::start_at(uint32_t from_ms, uint32_t to_ms)
{
    stream_.set_range(data_.frame_of(from_ms), std::min(data_.frame_of(to_ms), data_.frames()));
}

uint32_t WaveDevice::stream_position_ms() { return data_.ms_of(stream_.position()); }

MCIERROR WaveDevice::save(const std::string& host_path) { return WaveFile::save_pcm16(data_, host_path); }

uint32_t WaveDevice::length_ms() { return data_.ms_of(data_.frames()); }

}  // namespace platform::media
