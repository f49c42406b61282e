#include "platform/media/engine/audio_engine.h"

#include <algorithm>

namespace platform::media {

namespace {

constexpr host::AudioFormat kWantedOutput{44100, 2};
// An output unused for this long is closed.
constexpr int kIdleCloseMs = 1000;
constexpr host::AudioFormat kWantedInput{44100, 1};
constexpr int kMaxStreams = 16;
// The largest block a device asks for that the lookahead still fits beside.
constexpr int64_t kMaxBlockFrames = 8192;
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
    if (output_) close_output();
}

WakeSignal& AudioEngine::signal() {
    if (!signal_) signal_ = std::make_unique<WakeSignal>(wake_);
    return *signal_;
}

MCIERROR AudioEngine::attach(Stream& stream) {
    if (!output_) return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    signal();
    int rate = stream.native_rate() ? stream.native_rate() : output_rate() ? format_.rate : kWantedOutput.rate;
    std::lock_guard lock(streams_mutex_);
    // A stream played again from elsewhere follows what is mixed ahead, its own too.
    for (Mixed& mixed : streams_)
        if (mixed.stream == &stream) {
            mixed.joined = false;
            return 0;
        }
    if (streams_.size() >= kMaxStreams) return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    // A stream that plays alone gets the device at its own rate, so nothing is
    // resampled; what the device has not yet played of the stream before is
    // played out first. Beside paused streams, the device opens again as they
    // had it.
    if (streams_.empty()) {
        if (output_->is_open() && format_.rate != rate) {
            if (ahead_.held() > 0) {
                waiting_ = true;
                drain();
            } else {
                close_output();
            }
        }
        prepared_ = output_->is_open() && !waiting_ ? format_ : host::AudioFormat{rate, kWantedOutput.channels};
    }
    {
        std::lock_guard stream_lock(stream.mutex());
        stream.set_running(false);
        stream.set_paced(output_->paced());
        stream.prepare(prepared_);
    }
    streams_.push_back(Mixed{&stream});
    return 0;
}

// Opens the output and starts it. SDL plays a period of silence when its audio
// thread comes round to the device before it has been started, which it may do
// within microseconds, so everything the first period needs is made ready
// before the device opens and the device is started the moment it is open.
MCIERROR AudioEngine::open_output(int rate) {
    std::string error;
    const host::AudioFormat wanted{rate, kWantedOutput.channels};
    size_ahead(wanted);
    unused_frames_.store(0);
    // The host fills the format before the device starts: the callback reads it.
    if (!output_->open(
            wanted, format_, [this](float* out, int frames) { render(out, frames); }, error))
        return MCIERR_WAVE_OUTPUTSUNAVAILABLE;
    auto same = [](const host::AudioFormat& a, const host::AudioFormat& b) {
        return a.rate == b.rate && a.channels == b.channels;
    };
    if (!same(format_, wanted) || !same(format_, prepared_)) {
        // Another format than asked for: made ready for it, while the device waits.
        size_ahead(format_);
        prepared_ = format_;
        std::lock_guard lock(streams_mutex_);
        for (Mixed& mixed : streams_) {
            std::lock_guard stream_lock(mixed.stream->mutex());
            mixed.stream->prepare(prepared_);
        }
    }
    output_->set_paused(false);
    return 0;
}

// While the device is closed or waits to start: no callback reads them.
void AudioEngine::size_ahead(const host::AudioFormat& format) {
    margin_frames_ = static_cast<int64_t>(format.rate) * kLookaheadMs / 1000;
    ahead_.reset(margin_frames_ + kMaxBlockFrames, format.channels);
}

void AudioEngine::close_output() {
    if (output_->is_open()) output_->close();
    ahead_.clear();
    waiting_ = false;
    draining_ = false;
    for (Mixed& mixed : streams_) mixed.lead = 0;
}

void AudioEngine::detach(Stream& stream) {
    {
        std::lock_guard lock(streams_mutex_);
        auto it = std::find_if(streams_.begin(), streams_.end(), [&](const Mixed& m) { return m.stream == &stream; });
        if (it == streams_.end()) return;
        streams_.erase(it);
        // Nothing waits for another rate any more.
        if (streams_.empty()) waiting_ = draining_ = false;
    }
    update();
}

MCIERROR AudioEngine::update() {
    if (!output_) return 0;
    bool any = false, running = false, waiting = false;
    {
        std::lock_guard lock(streams_mutex_);
        for (Mixed& mixed : streams_) {
            std::lock_guard stream_lock(mixed.stream->mutex());
            any = true;
            running = running || mixed.stream->running();
        }
        waiting = waiting_;
    }
    if (any && !running) {
        // What was mixed ahead is played before the device closes.
        std::lock_guard lock(streams_mutex_);
        if (ahead_.held() > 0)
            drain();
        else
            close_output();
        return 0;
    }
    if (waiting) return 0;
    {
        std::lock_guard lock(streams_mutex_);
        draining_ = false;
    }
    if (!output_->is_open()) return any ? open_output(prepared_.rate) : 0;
    // With no stream left the device plays on until it is closed, so that its
    // last period is heard.
    unused_frames_.store(0);
    output_->set_paused(false);
    return 0;
}

// Under streams_mutex_: the loop looks again once the frames mixed ahead have
// been played.
void AudioEngine::drain() {
    draining_ = true;
    played_out_.store(false);
}

// The frames of the rate before have been played: the device opens again at
// the waiting stream's, or the waiting streams end as failed when it cannot.
void AudioEngine::reopen_for_waiting() {
    {
        std::lock_guard lock(streams_mutex_);
        close_output();
    }
    if (open_output(prepared_.rate) == 0) return;
    std::lock_guard lock(streams_mutex_);
    for (Mixed& mixed : streams_) {
        std::lock_guard stream_lock(mixed.stream->mutex());
        if (!mixed.stream->running()) continue;
        mixed.stream->set_running(false);
        mixed.stream->set_failed(true);
        mixed.stream->mark_ended();
    }
    signal().raise();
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
            for (Mixed& mixed : streams_) {
                Stream& stream = *mixed.stream;
                std::lock_guard stream_lock(stream.mutex());
                if (!stream.running()) continue;  // a paused play opens a device again on resume
                stream.set_running(false);
                stream.set_device_fault(why);
                stream.mark_ended();
            }
            close_output();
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
        std::unique_lock lock(streams_mutex_);
        if (draining_ && played_out_.load()) {
            draining_ = false;
            const bool waiting = waiting_;
            lock.unlock();
            if (waiting)
                reopen_for_waiting();
            else
                update();
            return;
        }
        if (!streams_.empty() || ahead_.held() > 0) return;
    }
    if (unused_frames_.load() * 1000 >= static_cast<int64_t>(format_.rate) * kIdleCloseMs) {
        std::lock_guard lock(streams_mutex_);
        close_output();
    }
}

bool AudioEngine::attached(const Stream& stream) const {
    std::lock_guard lock(streams_mutex_);
    return std::any_of(streams_.begin(), streams_.end(), [&](const Mixed& m) { return m.stream == &stream; });
}

void AudioEngine::render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * format_.channels, 0.0f);
    std::unique_lock lock(streams_mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    const int64_t held = ahead_.take(out, frames);
    // The last frame mixed ahead is the device's now: closing it plays what it
    // was given before the callback ends for good.
    if (draining_ && held <= frames && !played_out_.exchange(true)) signal_->raise();
    if (waiting_) return;
    if (streams_.empty()) {
        const int64_t unused = frames - std::min<int64_t>(held, frames);
        int64_t before = unused_frames_.fetch_add(unused, std::memory_order_relaxed);
        int64_t due = static_cast<int64_t>(format_.rate) * kIdleCloseMs / 1000;
        if (before < due && before + unused >= due) signal_->raise();
        return;
    }
    for (Mixed& mixed : streams_) mix_stream(mixed, out, frames, held);
}

void AudioEngine::mix_stream(Mixed& mixed, float* out, int frames, int64_t held) {
    Stream& stream = *mixed.stream;
    std::unique_lock stream_lock(stream.mutex(), std::try_to_lock);
    if (!stream_lock.owns_lock() || !stream.running()) return;
    // A stream that starts now follows everything mixed ahead.
    if (!mixed.joined) {
        mixed.joined = true;
        mixed.lead = held;
    }
    bool more = true;
    if (mixed.lead < frames) {
        more = stream.mix(out + mixed.lead * format_.channels, static_cast<int>(frames - mixed.lead));
        mixed.lead = 0;
    } else {
        mixed.lead -= frames;
    }
    if (more) more = mix_ahead(mixed, frames);
    if (!more) {
        stream.set_running(false);
        stream.mark_ended();
        signal_->raise();
    }
}

// A stream whose end lies within the lookahead of the next block is mixed to
// its end now, after the frames it leads by; false when it has ended.
bool AudioEngine::mix_ahead(Mixed& mixed, int frames) {
    const int64_t room = std::min(ahead_.capacity(), margin_frames_ + frames) - mixed.lead;
    if (room <= 0) return true;
    const int64_t ahead = std::min(mixed.stream->frames_ahead(room), room);
    if (ahead <= 0) return true;
    float* first = ahead_.positions(mixed.lead + ahead) + mixed.lead * format_.channels;
    const bool more = mixed.stream->mix(first, static_cast<int>(ahead));
    ahead_.hold(mixed.lead + ahead);
    if (more) mixed.lead += ahead;
    return more;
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
