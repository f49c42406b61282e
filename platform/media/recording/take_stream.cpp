/*
 * Turns a range of a take's frames into output sound in two halves joined by a ring. fill() reads,
 * resamples and maps blocks into it; mix() adds them to the output and wakes the reader when the
 * ring runs low. prepare() has to come first, as it makes the resampler and sizes the ring, and
 * set_range() then starts a play. fill_mutex_ covers the filling half only: mix() takes no lock.
 */
#include "platform/media/recording/take_stream.h"

#include <algorithm>

namespace platform::media {

namespace {

constexpr int kAheadSeconds = 5;
constexpr int64_t kFillFrames = 4096;
constexpr int kMixFrames = 4096;

}  // namespace

TakeStream::TakeStream(host::AudioFormat source) : source_(source) {}

void TakeStream::prepare(const host::AudioFormat& format) {
    std::lock_guard lock(fill_mutex_);
    if (!resampler_ || format.rate != out_.rate) resampler_ = std::make_unique<Resampler>(source_.rate, format.rate);
    out_ = format;
    map_ = ChannelMap(source_.channels, out_.channels);
    mix_block_.assign(static_cast<size_t>(kMixFrames) * out_.channels, 0.0f);
    ring_.reset(static_cast<size_t>(kAheadSeconds) * out_.rate * out_.channels);
}

void TakeStream::set_range(int64_t from_frame, int64_t end_frame) {
    {
        std::lock_guard lock(fill_mutex_);
        ring_.reset(ring_.capacity());
        from_ = from_frame;
        end_ = std::max(from_frame, end_frame);
        // Rounded up, so the end of the range is not cut off: 3 source frames at 44,100 Hz make
        // 3.27 frames at 48,000 Hz, counted as 4.
        total_ = ((end_ - from_) * out_.rate + source_.rate - 1) / source_.rate;
        made_ = 0;
        played_ = 0;
    }
    // fill() locks fill_mutex_ itself, so the lock above must be gone by now.
    fill();
}

int64_t TakeStream::position() const {
    int64_t index = from_ + played_.load() * source_.rate / out_.rate;
    // Rounding total_ up can carry the index past the end: 3 source frames make 2 output frames at
    // 22,050 Hz, which map back to 4 and are held to 3.
    return std::min(index, end_);
}

bool TakeStream::mix(float* out, int frames) {
    const size_t channels = static_cast<size_t>(out_.channels);
    for (int done = 0; done < frames;) {
        size_t wanted = static_cast<size_t>(std::min(frames - done, kMixFrames)) * channels;
        size_t got = ring_.read(mix_block_.data(), wanted);
        float* to = out + static_cast<size_t>(done) * channels;
        for (size_t i = 0; i < got; ++i) to[i] += mix_block_[i];
        played_ += static_cast<int64_t>(got / channels);
        done += static_cast<int>(got / channels);
        // The reader is behind: the rest of the block is silence.
        if (got < wanted) break;
    }
    if (ring_.waiting() < ring_.capacity() / 2) reader_.raise();
    // Judged by what was played, not by an empty ring, so a late reader delays the sound but does
    // not end the play.
    return played_.load() < total_;
}

void TakeStream::fill() {
    std::lock_guard lock(fill_mutex_);
    const int64_t channels = out_.channels;
    while (made_ < total_) {
        int64_t room = static_cast<int64_t>(ring_.capacity() - ring_.waiting()) / channels;
        int64_t n = std::min({kFillFrames, total_ - made_, room});
        // With the ring full n is 0; the next call goes on from made_.
        if (n <= 0) return;
        fill_block(n);
        ring_.write(out_block_.data(), static_cast<size_t>(n * channels));
        made_ += n;
    }
}

void TakeStream::fill_block(int64_t frames) {
    // The source frames that output frames made_ to made_ + frames read, the
    // resampler's reach on either side included.
    const int64_t total = take_ ? take_->frames() : 0;
    // Worked out from the start of the range each time, so rounding does not build up from block
    // to block.
    const int64_t first = from_ + made_ * source_.rate / out_.rate;
    const int64_t last = from_ + (made_ + frames - 1) * source_.rate / out_.rate;
    // Outside the play's frames is silence, as for a file's play.
    const int64_t stop = std::min(end_, total);
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    // With no take, stop is 0, the block is empty and take_ is not touched below.
    const int64_t lo = std::clamp<int64_t>(resampler_->reads_from(first), std::min(from_, stop), stop);
    const int64_t hi = std::clamp<int64_t>(resampler_->reads_to(last), lo, stop);
    read_.resize(static_cast<size_t>(hi - lo));
    // A failed read plays as silence and the play goes on.
    if (hi > lo && !take_->read(lo, read_.size(), read_.data())) std::fill(read_.begin(), read_.end(), 0);
    source_block_.resize(read_.size());
    std::transform(read_.begin(), read_.end(), source_block_.begin(),
                   [](int16_t level) { return static_cast<float>(level) / 32768.0f; });
    out_block_.assign(static_cast<size_t>(frames * out_.channels), 0.0f);
    float frame[max_channels];
    for (int64_t j = 0; j < frames; ++j) {
        int64_t numerator = (made_ + j) * source_.rate;
        // The quotient is the source frame and the remainder the way to the next: at 48,000 Hz,
        // output frame 2 gives 88,200, so index 1 and remainder 40,200.
        int64_t index = from_ + numerator / out_.rate;
        resampler_->interpolate(source_block_.data(), hi - lo, source_.channels, index - lo, numerator % out_.rate,
                                frame);
        map_.add(frame, &out_block_[static_cast<size_t>(j * out_.channels)]);
    }
}

}  // namespace platform::media
