// The reader thread of a wave playback: fills a FrameRing from a WaveSource, a
// block at a time, so that the audio thread only ever takes frames from memory.
// The loop thread restarts it at a frame (a play or a seek) and reads the first
// block itself, so a play has frames the moment it starts and a file that
// cannot be read fails the play, not the sound.
//
// The audio thread never waits on it, except on a device with no real time
// (the headless host), where waiting keeps the output independent of the
// machine's speed.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/media.h"
#include "platform/media/files/frame_ring.h"
#include "platform/media/files/wave_source.h"

namespace platform::media {

class StreamReader {
public:
    explicit StreamReader(WaveSource& source);
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    // Loop thread, while the audio thread takes nothing from the ring: reads
    // from `from` up to `end` from now on; 0 or MCIERR_FILE_UNREADABLE.
    MCIERROR start(int64_t from, int64_t end);
    // Loop thread: reads no more until the next start, so that the source may change.
    void stop();

    FrameRing& ring() { return ring_; }
    // Audio thread, after taking frames: lets the reader go on when there is room.
    void consumed();
    // Whether every frame up to the end is in the ring, or the source failed.
    bool exhausted() const { return state_.load(std::memory_order_acquire) != State::Reading; }
    bool failed() const { return state_.load(std::memory_order_acquire) == State::Failed; }
    // Waits until the ring has frames or the reader is exhausted (see above).
    void wait_for_frames();

private:
    enum class State { Reading, Done, Failed };

    void run();
    void read_block(int64_t frames);
    void set_state(State state);

    WaveSource& source_;
    FrameRing ring_;
    int64_t block_frames_ = 0;
    std::mutex read_mutex_;  // held while the source is read; never by the audio thread
    int64_t next_ = 0;
    int64_t end_ = 0;
    std::atomic<State> state_{State::Done};
    std::atomic<uint32_t> wake_{0};      // moved to wake the reader thread
    std::atomic<uint32_t> progress_{0};  // moved after every block the reader adds
    std::atomic<bool> quit_{false};
    std::thread thread_;
};

}  // namespace platform::media
