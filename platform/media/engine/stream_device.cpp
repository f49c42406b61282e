/*
 * Turns device commands into changes to one stream and its place in the engine. A play attaches
 * the stream, starts it under its mutex, and only then has the engine update; halt() and poll()
 * end a play and detach the stream again. The mutex guards the stream's own state, while the mode,
 * position and end kept here are also used outside it.
 */
#include "platform/media/engine/stream_device.h"

#include <mutex>

namespace platform::media {

MCIERROR StreamDevice::play(std::optional<uint32_t> from, std::optional<uint32_t> to) {
    uint32_t length = length_ms();
    // Asking a playing or paused stream for its position takes its mutex, so this must come before
    // the lock below. Equal start and end pass the check: after a play that ended at 5000 ms, one
    // without from or to in a 5000 ms file asks for 5000 to 5000.
    uint32_t start = from.value_or(mode_ == Mode::Stopped ? position_ : position_ms());
    uint32_t end = to.value_or(length);
    if (start > length || end > length || start > end) return MCIERR_OUTOFRANGE;
    if (MCIERROR error = engine_.attach(stream())) return error;
    device_fault_ = 0;  // a new play, on whatever device there is now
    MCIERROR error;
    {
        std::lock_guard lock(stream().mutex());
        error = start_at(start, end);
        // An end left over from the previous play would make the next poll() finish this one at
        // once.
        stream().take_ended();
        stream().set_device_fault(0);
        stream().set_running(error == 0);
    }
    if (error) {
        engine_.detach(stream());
        mode_ = Mode::Stopped;
        return error;
    }
    mode_ = Mode::Playing;
    end_ = end;
    // The sound device opens as the first stream runs.
    if (MCIERROR error = engine_.update()) {
        halt();
        return error;
    }
    return 0;
}

MCIERROR StreamDevice::pause() {
    if (mode_ != Mode::Playing) return 0;
    {
        std::lock_guard lock(stream().mutex());
        stream().set_running(false);
        silence();
    }
    mode_ = Mode::Paused;
    engine_.update();
    return 0;
}

MCIERROR StreamDevice::resume() {
    if (mode_ != Mode::Paused) return 0;
    {
        std::lock_guard lock(stream().mutex());
        stream().set_running(true);
    }
    // On failure the mode stays Paused and the stream attached, so a later resume can try again.
    if (MCIERROR error = engine_.update()) {
        std::lock_guard lock(stream().mutex());
        stream().set_running(false);
        return error;
    }
    mode_ = Mode::Playing;
    return 0;
}

void StreamDevice::halt() {
    device_fault_ = 0;  // told by now, or no longer of interest
    if (mode_ == Mode::Stopped) return;
    {
        std::lock_guard lock(stream().mutex());
        stream().set_running(false);
        // Read before the two hooks below, which may change where the stream is.
        position_ = stream_position_ms();
        stopped(false);
        silence();
    }
    engine_.detach(stream());
    stream().take_ended();
    mode_ = Mode::Stopped;
}

MCIERROR StreamDevice::stop() {
    halt();
    return 0;
}

MCIERROR StreamDevice::seek(uint32_t ms) {
    if (ms > length_ms()) return MCIERR_OUTOFRANGE;
    halt();
    position_ = ms;
    return 0;
}

uint32_t StreamDevice::position_ms() {
    if (mode_ == Mode::Stopped) return position_;
    std::lock_guard lock(stream().mutex());
    return stream_position_ms();
}

DWORD StreamDevice::mode() {
    switch (mode_) {
        case Mode::Playing:
            return MCI_MODE_PLAY;
        case Mode::Paused:
            return MCI_MODE_PAUSE;
        default:
            return MCI_MODE_STOP;
    }
}

Device::Outcome StreamDevice::poll() {
    if (mode_ != Mode::Playing || !stream().take_ended()) return Outcome::None;
    bool failed;
    {
        std::lock_guard lock(stream().mutex());
        device_fault_ = stream().device_fault();
        failed = device_fault_ || stream().failed();
        // A finished play reports exactly the end it was given; a failed one reports where the
        // stream got to.
        position_ = failed ? stream_position_ms() : end_;
        stopped(!failed);
    }
    engine_.detach(stream());
    mode_ = Mode::Stopped;
    return failed ? Outcome::Failed : Outcome::Ended;
}

}  // namespace platform::media
