#include "platform/media/wave_device.h"

#include "platform/media/wave_convert.h"
#include "platform/media/wave_file.h"

namespace platform::media {

namespace {

constexpr int kRecordingRate = 44100;
constexpr int kRecordingChannels = 1;

}  // namespace

WaveDevice::WaveDevice(AudioEngine& engine) : StreamDevice(engine), data_{kRecordingRate, kRecordingChannels, {}} {}

WaveDevice::WaveDevice(AudioEngine& engine, WaveData data) : StreamDevice(engine), data_(std::move(data)) {}

WaveDevice::~WaveDevice()
{
    if (take_ == Take::Recording)
        engine().stop_capture();
    halt();
}

void WaveDevice::start_at(uint32_t from_ms, uint32_t to_ms)
{
    stream_.set_range(data_.frame_of(from_ms), std::min(data_.frame_of(to_ms), data_.frames()));
}

uint32_t WaveDevice::stream_position_ms() { return data_.ms_of(stream_.position()); }

MCIERROR WaveDevice::play(std::optional<uint32_t> from, std::optional<uint32_t> to)
{
    if (take_ != Take::None)
        return MCIERR_RECORDING_ACTIVE;
    return StreamDevice::play(from, to);
}

MCIERROR WaveDevice::seek(uint32_t ms)
{
    if (take_ != Take::None)
        return MCIERR_RECORDING_ACTIVE;
    return StreamDevice::seek(ms);
}

MCIERROR WaveDevice::save(const std::string& host_path)
{
    if (take_ != Take::None)
        return MCIERR_RECORDING_ACTIVE;
    return WaveFile::save_pcm16(data_, host_path);
}

MCIERROR WaveDevice::record()
{
    if (take_ == Take::Recording)
        return 0;
    if (take_ == Take::None) {
        halt();
        take_start_ = std::min(data_.frame_of(StreamDevice::position_ms()), data_.frames());
    }
    if (MCIERROR error = engine().start_capture(ring_, capture_format_))
        return error;
    take_ = Take::Recording;
    return 0;
}

MCIERROR WaveDevice::pause()
{
    if (take_ != Take::Recording)
        return StreamDevice::pause();
    // A paused take keeps its sound and goes on where it was on resume.
    engine().stop_capture();
    ring_.drain(captured_);
    take_ = Take::Paused;
    return 0;
}

MCIERROR WaveDevice::resume()
{
    if (take_ != Take::Paused)
        return StreamDevice::resume();
    return record();
}

MCIERROR WaveDevice::stop()
{
    if (take_ != Take::None) {
        end_take();
        return 0;
    }
    return StreamDevice::stop();
}

void WaveDevice::end_take()
{
    if (take_ == Take::Recording)
        engine().stop_capture();
    ring_.drain(captured_);
    take_ = Take::None;
    WaveData taken{capture_format_.rate, capture_format_.channels, std::move(captured_)};
    captured_.clear();
    WaveData converted = convert_to_pcm16(taken, data_.rate, data_.channels);
    data_.samples.insert(data_.samples.begin() + take_start_ * data_.channels, converted.samples.begin(),
                         converted.samples.end());
    set_position(data_.ms_of(take_start_ + converted.frames()));
}

int64_t WaveDevice::take_frames() const
{
    int64_t captured = static_cast<int64_t>(captured_.size()) / std::max(1, capture_format_.channels);
    return captured * data_.rate / std::max(1, capture_format_.rate);
}

uint32_t WaveDevice::length_ms()
{
    if (take_ != Take::None)
        ring_.drain(captured_);
    return data_.ms_of(data_.frames() + (take_ != Take::None ? take_frames() : 0));
}

uint32_t WaveDevice::position_ms()
{
    if (take_ == Take::None)
        return StreamDevice::position_ms();
    ring_.drain(captured_);
    return data_.ms_of(take_start_ + take_frames());
}

DWORD WaveDevice::mode()
{
    if (take_ == Take::Recording)
        return MCI_MODE_RECORD;
    if (take_ == Take::Paused)
        return MCI_MODE_PAUSE;
    return StreamDevice::mode();
}

Device::Outcome WaveDevice::poll()
{
    if (take_ == Take::Recording)
        ring_.drain(captured_);
    return StreamDevice::poll();
}

}  // namespace platform::media
