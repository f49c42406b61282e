// The play, pause, resume, stop and seek of a device whose sound comes from one
// engine stream; the wave device, the recording and the sequencer share it. The
// stream is in the engine's mix while it plays or is paused, and out of it
// otherwise; the engine decides when the sound device runs, pauses and closes.
#pragma once

#include <utility>

#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/device.h"
#include "platform/media/engine/stream.h"

namespace platform::media {

class StreamDevice : public Device {
public:
    // A derived device calls halt() in its destructor, while its stream still exists.
    explicit StreamDevice(AudioEngine& engine) : engine_(engine) {}

    MCIERROR play(std::optional<uint32_t> from, std::optional<uint32_t> to) override;
    MCIERROR pause() override;
    MCIERROR resume() override;
    MCIERROR stop() override;
    MCIERROR seek(uint32_t ms) override;
    uint32_t position_ms() override;
    DWORD mode() override;
    Outcome poll() override;
    // Why the sound device stopped the last play on its own, once.
    MCIERROR problem() override { return std::exchange(device_fault_, 0); }

protected:
    enum class Mode { Stopped, Playing, Paused };

    virtual Stream& stream() = 0;
    // Under the stream's mutex: start the stream at from_ms, ending at to_ms;
    // 0 or why it cannot play there.
    virtual MCIERROR start_at(uint32_t from_ms, uint32_t to_ms) = 0;
    // Under the stream's mutex: where the stream is.
    virtual uint32_t stream_position_ms() = 0;
    // Under the stream's mutex: cut what sounds (a pause or a stop).
    virtual void silence() {}
    // Under the stream's mutex: the play stopped, at its end or where the stream was.
    virtual void stopped(bool at_end) { (void)at_end; }

    Mode state() const { return mode_; }
    // Ends a play or pause, keeping the position the stream reached.
    void halt();
    void set_position(uint32_t ms) { position_ = ms; }
    AudioEngine& engine() { return engine_; }

private:
    AudioEngine& engine_;
    Mode mode_ = Mode::Stopped;
    uint32_t position_ = 0;
    uint32_t end_ = 0;
    MCIERROR device_fault_ = 0;
};

}  // namespace platform::media
