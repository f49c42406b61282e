/*
 * Mixes attached streams into the sound output and passes captured sound to a ring, with control
 * calls on one side and the host's audio callbacks on the other. attach prepares a stream and
 * lists it, render mixes those that run, and detach unlists it. The list is shared under
 * streams_mutex_, the ring through the atomic capture_. The callbacks raise the wake signal when
 * there is something to look at.
 */
#include "platform/media/audio_engine.h"

#include <algorithm>

namespace platform::media {

namespace {

constexpr host::AudioFormat kWantedOutput{44100, 2};
constexpr host::AudioFormat kWantedInput{44100, 1};
constexpr int kMaxStreams = 16;
constexpr int kCaptureSeconds = 10;

}  // namespace

AudioEngine::AudioEngine(host::AudioOutput* output, host::AudioInput* input, std::function<void()> wake)
    : output_(output), input_(input), wake_(std::move(wake))
{
    // attach never lists more than kMaxStreams, so push_back never reallocates while it holds the
    // lock that render tries for.
    streams_.reserve(kMaxStreams);
}

AudioEngine::~AudioEngine()
{
    stop_capture();
    if (output_ && output_->is_open())
        output_->close();
}

WakeSignal& AudioEngine::signal()
{
    if (!signal_)
        signal_ = std::make_unique<WakeSignal>(wake_);
    return *signal_;
}

MCIERROR AudioEngine::attach(Stream& stream)
{
    if (attached(stream))
        return 0;
    if (!output_)
        return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    // The signal must exist before the output opens, as render raises it without a check.
    signal();
    if (!output_->is_open()) {
        std::string error;
        if (!output_->open(kWantedOutput, format_, [this](float* out, int frames) { render(out, frames); }, error))
            return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    }
    {
        std::lock_guard stream_lock(stream.mutex());
        stream.set_running(false);
        stream.prepare(format_);
    }
    std::lock_guard lock(streams_mutex_);
    if (streams_.size() >= kMaxStreams)
        return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    streams_.push_back(&stream);
    return 0;
}

void AudioEngine::detach(Stream& stream)
{
    bool empty;
    {
        std::lock_guard lock(streams_mutex_);
        auto it = std::find(streams_.begin(), streams_.end(), &stream);
        if (it == streams_.end())
            return;
        // render holds this lock for its whole mix, so once the stream is erased no callback
        // touches it and the caller may destroy it.
        streams_.erase(it);
        empty = streams_.empty();
    }
    if (empty && output_ && output_->is_open())
        output_->close();
}

void AudioEngine::abandon()
{
    // The devices are forgotten, not closed: with null pointers, neither later calls nor the
    // destructor touch them.
    std::lock_guard lock(streams_mutex_);
    streams_.clear();
    output_ = nullptr;
    input_ = nullptr;
    capture_.store(nullptr);
}

bool AudioEngine::attached(const Stream& stream) const
{
    std::lock_guard lock(streams_mutex_);
    return std::find(streams_.begin(), streams_.end(), &stream) != streams_.end();
}

void AudioEngine::render(float* out, int frames)
{
    std::fill(out, out + static_cast<size_t>(frames) * format_.channels, 0.0f);
    std::unique_lock lock(streams_mutex_, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (Stream* stream : streams_) {
        std::unique_lock stream_lock(stream->mutex(), std::try_to_lock);
        if (!stream_lock.owns_lock() || !stream->running())
            continue;
        if (!stream->mix(out, frames)) {
            // Cleared so that the next block skips the stream and its end is marked and signalled
            // once.
            stream->set_running(false);
            stream->mark_ended();
            signal_->raise();
        }
    }
}

MCIERROR AudioEngine::start_capture(CaptureRing& ring, host::AudioFormat& obtained)
{
    if (!input_)
        return MCIERR_WAVE_INPUTSUNAVAILABLE;
    if (capture_)
        stop_capture();
    signal();
    std::string error;
    // Frames that arrive before the ring is sized for the obtained format are
    // dropped: the ring is handed to the callback only once it is ready.
    capture_.store(nullptr);
    if (!input_->open(kWantedInput, capture_format_, [this](const float* in, int frames) { capture(in, frames); }, error))
        return MCIERR_WAVE_INPUTSUNAVAILABLE;
    ring.reset(static_cast<size_t>(capture_format_.rate) * capture_format_.channels * kCaptureSeconds);
    // The release store pairs with the acquire in capture, so a callback that sees the ring also
    // sees its new buffer and capture_format_.
    capture_.store(&ring, std::memory_order_release);
    obtained = capture_format_;
    return 0;
}

void AudioEngine::stop_capture()
{
    if (input_ && input_->is_open())
        input_->close();
    capture_.store(nullptr);
}

void AudioEngine::capture(const float* in, int frames)
{
    CaptureRing* ring = capture_.load(std::memory_order_acquire);
    if (!ring)
        return;
    // Only the block that crosses one second raises the signal. At 44,100 Hz mono, 512 frames that
    // take waiting from 43,900 to 44,412 raise it; the next block starts above the mark and does
    // not, unless a drain came between.
    size_t waiting = ring->write(in, static_cast<size_t>(frames) * capture_format_.channels);
    // Wake the loop to drain once a second of sound is waiting.
    if (waiting >= static_cast<size_t>(capture_format_.rate) * capture_format_.channels &&
        waiting - static_cast<size_t>(frames) * capture_format_.channels <
            static_cast<size_t>(capture_format_.rate) * capture_format_.channels)
        signal_->raise();
}

}  // namespace platform::media
