#include "platform/media/files/wave_device.h"

#include <algorithm>

namespace platform::media {

WaveDevice::WaveDevice(AudioEngine& engine, std::unique_ptr<WaveSource> file)
    : StreamDevice(engine), source_(std::move(file)) {}

WaveDevice::~WaveDevice() { halt(); }

int64_t WaveDevice::frame_at(uint32_t ms) const {
    if (stopped_at_ && ms_of(*stopped_at_) == ms) return *stopped_at_;
    return std::min((static_cast<int64_t>(ms) * source_->rate() + 999) / 1000, source_->frames());
}

MCIERROR WaveDevice::start_at(uint32_t from_ms, uint32_t to_ms) {
    const int64_t frames = source_->frames();
    // The length is shown rounded down, so a play to it plays on to the last frame.
    play_end_ = to_ms >= ms_of(frames) ? frames : frame_at(to_ms);
    return stream_.set_range(std::min(frame_at(from_ms), play_end_), play_end_);
}

uint32_t WaveDevice::stream_position_ms() { return ms_of(stream_.position()); }

void WaveDevice::stopped(bool at_end) { stopped_at_ = at_end ? play_end_ : stream_.position(); }

uint32_t WaveDevice::length_ms() { return ms_of(source_->frames()); }

Device::Outcome WaveDevice::poll() {
    Outcome outcome = StreamDevice::poll();
    // Besides the sound device, only the disk stops a wave play short of its end.
    if (outcome == Outcome::Failed && stream_.failed()) failure_ = MCIERR_FILE_UNREADABLE;
    return outcome;
}

MCIERROR WaveDevice::problem() {
    if (MCIERROR device = StreamDevice::problem()) return device;
    return std::exchange(failure_, 0);
}

}  // namespace platform::media
