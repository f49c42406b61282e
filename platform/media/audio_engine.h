// The audio engine: mixes every running stream into the host's sound output and
// hands captured sound from the host's input to one recording. The output is
// opened when the first stream attaches and closed when the last detaches, so
// an idle program holds no sound device; the input likewise for a recording.
//
// The audio callbacks never allocate and never wait: the stream list and each
// stream are taken with try_lock, and a block whose lock is busy is silence.
// The engine does not decode or schedule anything itself; streams do.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/host/host.h"
#include "platform/media.h"
#include "platform/media/sample_ring.h"
#include "platform/media/stream.h"
#include "platform/media/wake_signal.h"

namespace platform::media {

class AudioEngine {
public:
    // wake is called (from a helper thread) after the audio thread ended a
    // stream or captured another second, so the loop comes to look.
    AudioEngine(host::AudioOutput* output, host::AudioInput* input, std::function<void()> wake);
    ~AudioEngine();

    // Adds a stream to the mix, opening the output first if needed; 0 or
    // MCIERR_WAVE_OUTPUTSUNAVAILABLE. The stream is prepared for format() and
    // left not running: the caller starts it.
    MCIERROR attach(Stream& stream);
    // Takes a stream out of the mix (no-op when it is not in it) and closes the
    // output when no stream is left.
    void detach(Stream& stream);
    bool attached(const Stream& stream) const;
    // The output's format; valid while a stream is attached.
    const host::AudioFormat& format() const { return format_; }

    // Opens the input into ring (capacity set here), raising `consumer` each time
    // a quarter second of sound waits in it; 0 or MCIERR_WAVE_INPUTSUNAVAILABLE.
    MCIERROR start_capture(SampleRing& ring, WakeSignal& consumer, host::AudioFormat& obtained);
    void stop_capture();
    bool capturing() const { return capture_ != nullptr; }

private:
    void render(float* out, int frames);
    void capture(const float* in, int frames);
    WakeSignal& signal();

    host::AudioOutput* output_;
    host::AudioInput* input_;
    std::function<void()> wake_;
    std::unique_ptr<WakeSignal> signal_;
    host::AudioFormat format_;
    host::AudioFormat capture_format_;
    mutable std::mutex streams_mutex_;
    std::vector<Stream*> streams_;
    std::atomic<SampleRing*> capture_{nullptr};
    WakeSignal* consumer_ = nullptr;  // set before capture_, read after it
};

}  // namespace platform::media
