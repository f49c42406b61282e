// Playback of a take through the engine, without holding it in memory: a
// reader thread reads the take from its scratch file, resamples and maps it to
// the output's format and fills a ring a few seconds ahead; the audio thread
// only copies from the ring. A play fills the ring before it starts, so the
// first seconds never wait for the reader. The position is the source frame
// most recently handed to the output, as for a wave file's playback.
//
// The take must not change while the stream is attached (the device refuses to
// record while it plays).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/engine/channel_map.h"
#include "platform/media/engine/resampler.h"
#include "platform/media/engine/sample_ring.h"
#include "platform/media/engine/stream.h"
#include "platform/media/recording/take.h"
#include "platform/media/engine/wake_signal.h"

namespace platform::media {

class TakeStream : public Stream {
public:
    // The take's own format.
    explicit TakeStream(host::AudioFormat source);

    // Loop thread, while not attached; null for none.
    void set_take(const Take* take) { take_ = take; }
    void prepare(const host::AudioFormat& format) override;
    bool mix(float* out, int frames) override;

    // Under the mutex: plays source frames [from_frame, end_frame).
    void set_range(int64_t from_frame, int64_t end_frame);
    int64_t position() const;
    // Reads ahead now, as the reader thread does when the ring runs low.
    void fill();

private:
    void fill_block(int64_t frames);

    const host::AudioFormat source_;
    host::AudioFormat out_;
    const Take* take_ = nullptr;
    std::unique_ptr<Resampler> resampler_;
    ChannelMap map_;
    SampleRing ring_;               // output frames, reader to audio thread
    std::vector<float> mix_block_;  // the audio thread's, made in prepare()
    std::mutex fill_mutex_;         // the reader's state below
    int64_t from_ = 0;
    int64_t end_ = 0;
    int64_t total_ = 0;               // output frames the range makes
    int64_t made_ = 0;                // output frames put in the ring
    std::atomic<int64_t> played_{0};  // output frames handed to the output
    std::vector<int16_t> read_;
    std::vector<float> source_block_;
    std::vector<float> out_block_;
    WakeSignal reader_{[this] { fill(); }};
};

}  // namespace platform::media
