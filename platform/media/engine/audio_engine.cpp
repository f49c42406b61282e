#include "platform/media/engine/audio_engine.h"

#include <algorithm>

namespace platform::media {

namespace {

constexpr host::AudioFormat kWantedOutput{44100, 2};
// An output unused for this long is closed.
constexpr int kIdleCloseMs = 1000;
constexpr host::AudioFormat kWantedInput{44100, 1};
constexpr int kMaxStreams = 16;
// Five seconds of stereo at 96 kHz: the writer drains it every quarter second,
// so the disk may stall for seconds before sound is lost.
constexpr size_t kCaptureSamples = 96000 * 2 * 5;

}  // namespace

AudioEngine::AudioEngine(host::AudioOutput* output, host::AudioInput* input, std::function<void()> wake)
    : output_(output), input_(input), wake_(std::move(wake)) {
    streams_.reserve(kMaxStreams);
}

AudioEngine::~AudioEngine() {
    stop_capture();
    if (output_ && output_->is_open()) output_->close();
}

WakeSignal& AudioEngine::signal() {
    if (!signal_) signal_ = std::make_unique<WakeSignal>(wake_);
    return *signal_;
}

MCIERROR AudioEngine::attach(Stream& stream) {
    if (attached(stream)) return 0;
    if (!output_) return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    signal();
    int rate = stream.native_rate() ? stream.native_rate() : kWantedOutput.rate;
    bool alone;
    {
        std::lock_guard lock(streams_mutex_);
        alone = streams_.empty();
    }
    // A stream that plays alone gets the device at its own rate, so nothing is resampled.
    if (output_->is_open() && alone && format_.rate != rate) output_->close();
    // Beside paused streams, the device opens again as they had it.
    if (!output_->is_open())
        if (MCIERROR error = alone ? open_output(rate) : reopen()) return error;
    {
        std::lock_guard stream_lock(stream.mutex());
        stream.set_running(false);
        stream.set_paced(output_->paced());
        stream.prepare(format_);
    }
    std::lock_guard lock(streams_mutex_);
    if (streams_.size() >= kMaxStreams) return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    streams_.push_back(&stream);
    return 0;
}

MCIERROR AudioEngine::open_output(int rate) {
    std::string error;
    host::AudioFormat wanted{rate, kWantedOutput.channels};
    if (!output_->open(
            wanted, format_, [this](float* out, int frames) { render(out, frames); }, error))
        return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    unused_frames_.store(0);
    return 0;
}

void AudioEngine::detach(Stream& stream) {
    {
        std::lock_guard lock(streams_mutex_);
        auto it = std::find(streams_.begin(), streams_.end(), &stream);
        if (it == streams_.end()) return;
        streams_.erase(it);
    }
    update();
}

MCIERROR AudioEngine::update() {
    if (!output_) return 0;
    bool any = false, running = false;
    {
        std::lock_guard lock(streams_mutex_);
        for (Stream* stream : streams_) {
            std::lock_guard stream_lock(stream->mutex());
            any = true;
            running = running || stream->running();
        }
    }
    if (any && !running) {
        if (output_->is_open()) output_->close();
        return 0;
    }
    if (!output_->is_open()) {
        if (!any) return 0;
        if (MCIERROR error = reopen()) return error;
    }
    // With no stream left the device plays on until it is closed, so that its
    // last period is heard.
    unused_frames_.store(0);
    output_->set_paused(false);
    return 0;
}

// After a pause: the same rate as before, and the streams made ready again
// only if the device gave another format.
MCIERROR AudioEngine::reopen() {
    host::AudioFormat before = format_;
    if (MCIERROR error = open_output(before.rate)) return error;
    if (format_.rate == before.rate && format_.channels == before.channels) return 0;
    std::lock_guard lock(streams_mutex_);
    for (Stream* stream : streams_) {
        std::lock_guard stream_lock(stream->mutex());
        stream->prepare(format_);
    }
    return 0;
}

namespace {

MCIERROR fault_error(host::AudioFault fault, MCIERROR unavailable, MCIERROR lost) {
    switch (fault) {
        case host::AudioFault::Unavailable:
            return unavailable;
        case host::AudioFault::Lost:
            return lost;
        default:
            return 0;
    }
}

}  // namespace

void AudioEngine::notice_faults() {
    if (output_ && output_->is_open()) {
        if (MCIERROR why = fault_error(output_->fault(), MCIERR_WAVE_OUTPUTSUNAVAILABLE, MCIERR_WAVE_OUTPUT_LOST)) {
            std::lock_guard lock(streams_mutex_);
            for (Stream* stream : streams_) {
                std::lock_guard stream_lock(stream->mutex());
                if (!stream->running()) continue;  // a paused play opens a device again on resume
                stream->set_running(false);
                stream->set_device_fault(why);
                stream->mark_ended();
            }
            output_->close();
        }
    }
    if (capture_ && input_ && input_->is_open()) {
        if (MCIERROR why = fault_error(input_->fault(), MCIERR_WAVE_INPUTSUNAVAILABLE, MCIERR_WAVE_INPUT_LOST)) {
            stop_capture();
            capture_fault_ = why;
        }
    }
}

void AudioEngine::poll() {
    if (!output_ || !output_->is_open()) return;
    {
        std::lock_guard lock(streams_mutex_);
        if (!streams_.empty()) return;
    }
    if (unused_frames_.load() * 1000 >= static_cast<int64_t>(format_.rate) * kIdleCloseMs) output_->close();
}

bool AudioEngine::attached(const Stream& stream) const {
    std::lock_guard lock(streams_mutex_);
    return std::find(streams_.begin(), streams_.end(), &stream) != streams_.end();
}

void AudioEngine::render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * format_.channels, 0.0f);
    std::unique_lock lock(streams_mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    if (streams_.empty()) {
        int64_t before = unused_frames_.fetch_add(frames, std::memory_order_relaxed);
        int64_t due = static_cast<int64_t>(format_.rate) * kIdleCloseMs / 1000;
        if (before < due && before + frames >= due) signal_->raise();
        return;
    }
    for (Stream* stream : streams_) {
        std::unique_lock stream_lock(stream->mutex(), std::try_to_lock);
        if (!stream_lock.owns_lock() || !stream->running()) continue;
        if (!stream->mix(out, frames)) {
            stream->set_running(false);
            stream->mark_ended();
            signal_->raise();
        }
    }
}

MCIERROR AudioEngine::start_capture(SampleRing& ring, WakeSignal& consumer, host::AudioFormat& obtained) {
    if (!input_) return MCIERR_WAVE_INPUTSUNAVAILABLE;
    if (capture_) stop_capture();
    capture_fault_ = 0;
    signal();
    // The ring is ready before the input opens, because a host may deliver the
    // first frames before open() returns; the host fills the obtained format
    // (read by the callback) before its first push.
    ring.reset(kCaptureSamples);
    consumer_ = &consumer;
    capture_.store(&ring, std::memory_order_release);
    std::string error;
    if (!input_->open(
            kWantedInput, capture_format_, [this](const float* in, int frames) { capture(in, frames); }, error)) {
        capture_.store(nullptr);
        return MCIERR_WAVE_INPUTSUNAVAILABLE;
    }
    obtained = capture_format_;
    return 0;
}

void AudioEngine::stop_capture() {
    if (input_ && input_->is_open()) input_->close();
    capture_.store(nullptr);
}

void AudioEngine::capture(const float* in, int frames) {
    SampleRing* ring = capture_.load(std::memory_order_acquire);
    if (!ring) return;
    size_t waiting = ring->write(in, static_cast<size_t>(frames) * capture_format_.channels);
    // Wake the writer once a quarter second of sound waits, and the loop after
    // each second captured, so that what it shows of the length moves on.
    const size_t pushed = static_cast<size_t>(frames) * capture_format_.channels;
    const size_t second = static_cast<size_t>(capture_format_.rate) * capture_format_.channels;
    if (waiting >= second / 4 && waiting - pushed < second / 4) consumer_->raise();
    const size_t total = ring->written();
    if (total / second != (total - std::min(total, pushed)) / second) signal_->raise();
}

}  // namespace platform::media
