// The writer thread of a recording: drains the capture ring, converts what it
// took to the recording's format and appends it to the take. The audio thread
// raises its signal once a quarter second of sound waits, so the callback never
// waits on the disk and the disk is never more than that behind.
//
// What goes wrong on the way (the ring overran because the disk was slow, or
// the disk refused a write) is counted and kept until the device reports it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/host/host.h"
#include "platform/media.h"
#include "platform/media/recording/capture_converter.h"
#include "platform/media/engine/sample_ring.h"
#include "platform/media/recording/take.h"
#include "platform/media/engine/wake_signal.h"

namespace platform::media {

class TakeWriter {
public:
    explicit TakeWriter(host::AudioFormat recording);

    SampleRing& ring() { return ring_; }
    WakeSignal& signal() { return signal_; }

    // Loop thread, before the capture starts: the sound goes to `take`, whose
    // open piece is new; the converter starts afresh.
    void begin(Take& take);
    // Loop thread, once the capture has started (anew or after a pause) with
    // the `captured` format.
    void started(host::AudioFormat captured);
    // Loop thread, with the capture stopped: writes everything waiting; at the
    // end of the piece also what the converter still holds.
    void flush(bool end_of_piece);
    // Any thread but the audio thread: writes what waits now.
    void catch_up() { write_waiting(); }

    // Input frames captured for the open piece so far, pauses included.
    int64_t captured_frames() const;
    host::AudioFormat captured_format() const { return captured_; }
    // Samples lost (an overrun or a failed write) since the device was made.
    size_t lost() const { return lost_.load(); }
    // What went wrong since the last call, once; 0 when nothing did.
    MCIERROR take_problem() { return problem_.exchange(0); }

private:
    void write_waiting();

    const host::AudioFormat recording_;
    host::AudioFormat captured_;
    std::mutex mutex_;  // one drain at a time: the writer thread's or the loop's
    Take* take_ = nullptr;
    std::optional<CaptureConverter> converter_;
    SampleRing ring_;
    std::vector<float> drained_;
    std::vector<int16_t> converted_;
    int64_t earlier_frames_ = 0;  // input frames of the open piece before the last start
    bool live_ = false;           // the ring holds the count of the running capture
    size_t seen_drops_ = 0;
    bool failed_ = false;
    std::atomic<size_t> lost_{0};
    std::atomic<MCIERROR> problem_{0};
    WakeSignal signal_{[this] { write_waiting(); }};
};

}  // namespace platform::media
