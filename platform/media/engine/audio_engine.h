// The audio engine: mixes every running stream into the host's sound output and
// hands captured sound from the host's input to one recording.
//
// A stream finishes when its last frame has been mixed, not when it has been
// heard: once its end is near and its frames are at hand, the rest of it is
// mixed ahead of the device at once (AheadBuffer), and a stream that starts
// meanwhile joins at the frame after them. So a queue of files of one format
// plays without a frame of silence between them, as long as the loop's notice,
// open and play of the next file take less than the lookahead.
//
// The output opens when a stream first runs, at the stream's own rate when it
// is the only one, prepared before the device starts, so that a play begins
// with its first frame. It stays open across the close and open between queue
// entries and is closed once it has been unused for about a second, by which
// time its last period has been played. A stream at another rate waits until
// the frames mixed ahead have been played, and the device then opens again at
// its rate, so nothing is resampled and nothing of the file before is lost.
// While every stream is paused the device is closed too, so that a pause costs
// nothing (a paused SDL device still plays silence), and it opens again on
// resume. The input opens and closes with a recording. A device that stops on
// its own (unplugged, or not to be opened after all) ends the plays running on
// it as failed, with the reason, and a capture with the sound taken until then.
//
// The audio callbacks never allocate and never wait: the stream list and each
// stream are taken with try_lock, and a block whose lock is busy is silence.
// The engine does not decode or schedule anything itself; streams do.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/media.h"
#include "platform/media/engine/ahead_buffer.h"
#include "platform/media/engine/sample_ring.h"
#include "platform/media/engine/stream.h"
#include "platform/media/engine/wake_signal.h"

namespace platform::media {

class AudioEngine {
public:
    // How far ahead of the device a stream's last frames are mixed, beyond the
    // block the device asks for: the time the loop has to take the notice,
    // close the finished file, open the next and play it before the last frame
    // mixed ahead is played. That takes about a millisecond for a wave file
    // and 20 to 35 for a MIDI file (its soundfont is loaded); the rest is for a
    // cold disk and a busy machine. A play's notice comes this much early.
    static constexpr int64_t kLookaheadMs = 100;

    // wake is called (from a helper thread) after the audio thread ended a
    // stream or captured another second, so the loop comes to look.
    AudioEngine(host::AudioOutput* output, host::AudioInput* input, std::function<void()> wake);
    ~AudioEngine();

    // Adds a stream to the mix; 0 or MCIERR_WAVE_OUTPUTSUNAVAILABLE. The stream
    // is prepared for format() and left not running: the caller starts it.
    MCIERROR attach(Stream& stream);
    // Takes a stream out of the mix (no-op when it is not in it).
    void detach(Stream& stream);
    // Loop thread, after a stream started, paused or resumed: runs the output
    // while a stream runs (opening it first if needed) and closes it while
    // streams are attached but none runs; 0 or MCIERR_WAVE_OUTPUTSUNAVAILABLE.
    MCIERROR update();
    // Loop thread, on every wake, before the devices look at their streams: a
    // sound device that stopped on its own is closed, the streams that ran on
    // it stop as failed with its reason (Stream::device_fault), and a capture
    // on it ends with the reason kept for take_capture_fault().
    void notice_faults();
    // Loop thread, on every wake: opens the output again at a waiting stream's
    // rate once what was mixed ahead has been played, and closes an output that
    // has been unused for a second.
    void poll();
    bool attached(const Stream& stream) const;
    // The output's format; valid while a stream is attached.
    const host::AudioFormat& format() const { return format_; }
    // The rate the output runs at, 0 while it is closed.
    int output_rate() const { return output_ && output_->is_open() ? format_.rate : 0; }

    // Opens the input into ring (capacity set here), raising `consumer` each time
    // a quarter second of sound waits in it; 0 or MCIERR_WAVE_INPUTSUNAVAILABLE.
    MCIERROR start_capture(SampleRing& ring, WakeSignal& consumer, host::AudioFormat& obtained);
    void stop_capture();
    bool capturing() const { return capture_ != nullptr; }
    // Why the input stopped the capture on its own since the last start, once; 0 if it did not.
    MCIERROR take_capture_fault() { return std::exchange(capture_fault_, 0); }

private:
    // A stream in the mix. `lead` counts the frames of the coming blocks that
    // are already spoken for: its own, mixed ahead, or, for a stream that has
    // not sounded yet, those it follows.
    struct Mixed {
        Stream* stream;
        int64_t lead = 0;
        bool joined = false;
    };

    void render(float* out, int frames);
    void mix_stream(Mixed& mixed, float* out, int frames, int64_t held);
    bool mix_ahead(Mixed& mixed, int frames);
    MCIERROR open_output(int rate);
    void size_ahead(const host::AudioFormat& format);
    void close_output();
    void reopen_for_waiting();
    void drain();
    void capture(const float* in, int frames);
    WakeSignal& signal();

    host::AudioOutput* output_;
    host::AudioInput* input_;
    std::function<void()> wake_;
    std::unique_ptr<WakeSignal> signal_;
    host::AudioFormat format_;
    host::AudioFormat capture_format_;
    mutable std::mutex streams_mutex_;
    std::vector<Mixed> streams_;
    // Under streams_mutex_: the format every attached stream is prepared for
    // (the device's, unless they wait for it to open at theirs), the frames
    // mixed ahead, whether streams wait for the device to open at their rate,
    // and whether the device is to close or open again once what was mixed
    // ahead has been played.
    host::AudioFormat prepared_;
    AheadBuffer ahead_;
    int64_t margin_frames_ = 0;
    bool waiting_ = false;
    bool draining_ = false;
    // Set by the audio thread, while draining, once it has handed the device
    // the last frame mixed ahead.
    std::atomic<bool> played_out_{false};
    // Frames rendered since the last stream left; audio thread, read by the loop.
    std::atomic<int64_t> unused_frames_{0};
    std::atomic<SampleRing*> capture_{nullptr};
    WakeSignal* consumer_ = nullptr;  // set before capture_, read after it
    MCIERROR capture_fault_ = 0;
};

}  // namespace platform::media
