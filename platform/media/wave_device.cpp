/*
 * Plays a wave source and, for a device made without a file, records into memory. While a take is
 * open, captured sound goes from ring_ to captured_, drained by poll(), pause() and the length and
 * position queries; end_take() converts it and inserts it into data_. take_ tells whether a call
 * concerns the take or goes to StreamDevice. stopped_at_ keeps the exact frame of the last stop,
 * which a position in milliseconds cannot hold.
 */
#include "platform/media/wave_device.h"

#include "platform/media/memory_source.h"
#include "platform/media/wave_convert.h"
#include "platform/media/wave_file.h"

namespace platform::media {

namespace {

constexpr int kRecordingRate = 44100;
constexpr int kRecordingChannels = 1;

}  // namespace

WaveDevice::WaveDevice(AudioEngine& engine)
    : StreamDevice(engine),
      recording_(true),
      data_{kRecordingRate, kRecordingChannels, {}},
      source_(std::make_unique<MemorySource>(data_))
{
}

WaveDevice::WaveDevice(AudioEngine& engine, std::unique_ptr<WaveSource> file)
    : StreamDevice(engine), source_(std::move(file))
{
}

WaveDevice::~WaveDevice()
{
    if (take_ == Take::Recording)
        engine().stop_capture();
    halt();
}

// At 44100 Hz a stop at frame 50 shows as 1 ms, and 1 ms alone would lead back to frame 45. The
// remembered frame is used while the position still reads the same, so going on neither repeats
// nor skips sound.
int64_t WaveDevice::frame_at(uint32_t ms) const
{
    if (stopped_at_ && ms_of(*stopped_at_) == ms)
        return *stopped_at_;
    return std::min((static_cast<int64_t>(ms) * source_->rate() + 999) / 1000, source_->frames());
}

MCIERROR WaveDevice::start_at(uint32_t from_ms, uint32_t to_ms)
{
    const int64_t frames = source_->frames();
    // The length is shown rounded down, so a play to it plays on to the last frame.
    play_end_ = to_ms >= ms_of(frames) ? frames : frame_at(to_ms);
    // A start beyond the end is pulled back to it, giving an empty range.
    return stream_.set_range(std::min(frame_at(from_ms), play_end_), play_end_);
}

uint32_t WaveDevice::stream_position_ms() { return ms_of(stream_.position()); }

void WaveDevice::stopped(bool at_end) { stopped_at_ = at_end ? play_end_ : stream_.position(); }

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
    if (!recording_)
        return MCIERR_UNSUPPORTED_FUNCTION;
    if (take_ != Take::None)
        return MCIERR_RECORDING_ACTIVE;
    return WaveFile::save_pcm16(data_, host_path);
}

MCIERROR WaveDevice::record()
{
    if (!recording_)
        return MCIERR_UNSUPPORTED_FUNCTION;
    if (take_ == Take::Recording)
        return 0;
    // Only a new take sets its insertion point; a resumed one keeps the point it began with.
    if (take_ == Take::None) {
        halt();
        // The recording changes under the reader from here on.
        stream_.stop_reading();
        take_start_ = frame_at(StreamDevice::position_ms());
    }
    if (MCIERROR error = engine().start_capture(ring_, capture_format_))
        return error;
    // Set only once the capture runs, so after a failure the take is still absent or paused, as
    // before.
    take_ = Take::Recording;
    return 0;
}

MCIERROR WaveDevice::pause()
{
    if (take_ != Take::Recording)
        return StreamDevice::pause();
    // A paused take keeps its sound and goes on where it was on resume.
    engine().stop_capture();
    // Drained after the capture has stopped, so the last sound that arrived is included.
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

// Inserts the take at take_start_; the sound after that point moves back and is not overwritten. A
// take of 48000 frames at 48000 Hz becomes about 44100 frames here.
void WaveDevice::end_take()
{
    if (take_ == Take::Recording)
        engine().stop_capture();
    ring_.drain(captured_);
    take_ = Take::None;
    WaveData taken{capture_format_.rate, capture_format_.channels, std::move(captured_)};
    // A vector that was moved from has no specified content, and the next take must begin empty.
    captured_.clear();
    WaveData converted = convert_to_pcm16(taken, data_.rate, data_.channels);
    data_.samples.insert(data_.samples.begin() + take_start_ * data_.channels, converted.samples.begin(),
                         converted.samples.end());
    // Remembered as a frame before the position is set, so the next take or play goes on exactly
    // behind this one.
    stopped_at_ = take_start_ + converted.frames();
    set_position(data_.ms_of(*stopped_at_));
}

// An estimate by the ratio of the rates, for showing the length and position while the take is
// open; the conversion itself happens in end_take().
int64_t WaveDevice::take_frames() const
{
    int64_t captured = static_cast<int64_t>(captured_.size()) / std::max(1, capture_format_.channels);
    return captured * data_.rate / std::max(1, capture_format_.rate);
}

uint32_t WaveDevice::length_ms()
{
    // What still waits in the ring belongs to the take, so it is fetched before counting.
    if (take_ != Take::None)
        ring_.drain(captured_);
    return ms_of(source_->frames() + (take_ != Take::None ? take_frames() : 0));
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
    // Regular polls keep emptying the ring during a recording, even when nobody asks for the
    // position.
    if (take_ == Take::Recording)
        ring_.drain(captured_);
    Outcome outcome = StreamDevice::poll();
    // Only the disk stops a wave play short of its end.
    if (outcome == Outcome::Failed)
        failure_ = MCIERR_FILE_UNREADABLE;
    return outcome;
}

}  // namespace platform::media
