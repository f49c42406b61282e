// The audio engine: mixes every running stream into the host's sound output and
// hands captured sound from the host's input to one recording.
//
// The output opens when a stream attaches, at the stream's own rate when it is
// the only one, and is started only once a stream runs, so a play begins with
// its first frame. It stays open across the close and open between queue
// entries and is closed once it has been unused for about a second, by which
// time its last period has been played. While every stream is paused the
// device is closed too, so that a pause costs nothing (a paused SDL device
// still plays silence), and it opens again on resume. The input opens and
// closes with a recording. A device that stops on its own (unplugged, or not
// to be opened after all) ends the plays running on it as failed, with the
// reason, and a capture with the sound taken until then.
//
// The audio callbacks never allocate and never wait: the stream list and each
// stream are taken with try_lock, and a block whose lock is busy is silence.
// The engine does not decode or schedule anything itself; streams do.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/media.h"
#include "platform/media/engine/sample_ring.h"
#include "platform/media/engine/stream.h"
#include "platform/media/engine/wake_signal.h"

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
    // Takes a stream out of the mix (no-op when it is not in it).
    void detach(Stream& stream);
    // Loop thread, after a stream started, paused or resumed: runs the output
    // while a stream runs (opening it again after a pause) and closes it while
    // streams are attached but none runs; 0 or MCIERR_WAVE_OUTPUTSUNAVAILABLE.
    MCIERROR update();
    // Loop thread, on every wake, before the devices look at their streams: a
    // sound device that stopped on its own is closed, the streams that ran on
    // it stop as failed with its reason (Stream::device_fault), and a capture
    // on it ends with the reason kept for take_capture_fault().
    void notice_faults();
    // Loop thread, on every wake: closes an output that has been unused for a second.
    void poll();
    bool attached(const Stream& stream) const;
    // The output's format; valid while a stream is attached.
    const host::AudioFormat& format() const { return format_; }

    // Opens the input into ring (capacity set here), raising `consumer` each time
    // a quarter second of sound waits in it; 0 or MCIERR_WAVE_INPUTSUNAVAILABLE.
    MCIERROR start_capture(SampleRing& ring, WakeSignal& consumer, host::AudioFormat& obtained);
    void stop_capture();
    bool capturing() const { return capture_ != nullptr; }
    // Why the input stopped the capture on its own since the last start, once; 0 if it did not.
    MCIERROR take_capture_fault() { return std::exchange(capture_fault_, 0); }

private:
    void render(float* out, int frames);
    MCIERROR open_output(int rate);
    MCIERROR reopen();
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
    // Frames rendered since the last stream left; audio thread, read by the loop.
    std::atomic<int64_t> unused_frames_{0};
    std::atomic<SampleRing*> capture_{nullptr};
    WakeSignal* consumer_ = nullptr;  // set before capture_, read after it
    MCIERROR capture_fault_ = 0;
};

}  // namespace platform::media
