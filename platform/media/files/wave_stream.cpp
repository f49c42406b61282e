#include "platform/media/files/wave_stream.h"

#include <algorithm>

namespace platform::media {

namespace {

// Output frames the resampler makes from one window, and the most source
// frames a window holds beyond the filter's own.
constexpr int64_t kWindowOutput = 1024;
constexpr int64_t kMaxWindowFrames = 16384;

}  // namespace

void WaveStream::prepare(const host::AudioFormat& format) {
    channels_ = source_.channels();
    out_rate_ = format.rate;
    out_channels_ = format.channels;
    // The filter table and window are made once per pair of rates, on the loop thread.
    if (!resampler_ || prepared_rates_ != std::pair(source_.rate(), out_rate_)) {
        resampler_ = std::make_unique<Resampler>(source_.rate(), out_rate_);
        prepared_rates_ = {source_.rate(), out_rate_};
        window_frames_ =
            resampler_->is_identity()
                ? 0
                : resampler_->taps() + std::min(kWindowOutput * source_.rate() / out_rate_ + 2, kMaxWindowFrames);
        window_.assign(static_cast<size_t>(window_frames_) * channels_, 0.0f);
        // Mid-play (the device came back at another rate) the stream goes on
        // from the next frame it has not taken, after silence.
        index_ = fed_;
        phase_ = 0;
        window_start_ = fed_ - resampler_->history();
        window_length_ = resampler_->history();
    }
    map_ = ChannelMap(channels_, out_channels_);
}

MCIERROR WaveStream::set_range(int64_t from_frame, int64_t end_frame) {
    index_ = from_frame;
    phase_ = 0;
    end_ = end_frame;
    fed_ = from_frame;
    // The filter's history before the start is silence.
    window_start_ = from_frame - resampler_->history();
    window_length_ = from_frame - window_start_;
    std::fill(window_.begin(), window_.end(), 0.0f);
    return reader_.start(from_frame, end_frame);
}

bool WaveStream::mix(float* out, int frames) {
    bool more = resampler_->is_identity() ? mix_direct(out, frames) : mix_resampled(out, frames);
    reader_.consumed();
    if (!more && reader_.failed() && index_ < end_) set_failed(true);
    return more;
}

// The output frames from the position to the end: one for each step of the
// source position until it reaches the end frame.
int64_t WaveStream::output_frames_left() const {
    if (index_ >= end_) return 0;
    if (resampler_->is_identity()) return end_ - index_;
    const int64_t numerator = (end_ - index_) * out_rate_ - phase_;
    return (numerator + source_.rate() - 1) / source_.rate();
}

int64_t WaveStream::frames_ahead(int64_t room) {
    const int64_t left = output_frames_left();
    if (left == 0 || left > room) return 0;
    // On a device that waits for the disk, mix() waits for the frames itself.
    if (!paced()) return left;
    const bool at_hand = reader_.exhausted() && !reader_.failed() && fed_ + reader_.ring().readable() >= end_;
    return at_hand ? left : 0;
}

// Up to `frames` frames from the ring, false when there are none now: at the
// end, after a failure, or (on a paced device) when the disk is behind, which
// costs the rest of this block and nothing else.
bool WaveStream::take_frames(int64_t& frames, const float*& span) {
    int64_t wanted = frames;
    span = reader_.ring().read_span(frames);
    if (frames == 0 && !paced() && !reader_.exhausted()) {
        reader_.wait_for_frames();
        frames = wanted;
        span = reader_.ring().read_span(frames);
    }
    return frames > 0;
}

bool WaveStream::mix_direct(float* out, int frames) {
    int done = 0;
    while (done < frames && index_ < end_) {
        int64_t n = std::min<int64_t>(frames - done, end_ - index_);
        const float* span;
        if (!take_frames(n, span)) break;
        map_.add_frames(span, out + static_cast<size_t>(done) * out_channels_, n);
        reader_.ring().consume(n);
        index_ += n;
        fed_ += n;
        done += static_cast<int>(n);
    }
    return index_ < end_ && !(reader_.failed() && reader_.ring().readable() == 0);
}

bool WaveStream::mix_resampled(float* out, int frames) {
    const int taps = resampler_->taps();
    const int history = resampler_->history();
    float frame[max_channels];
    for (int i = 0; i < frames && index_ < end_; ++i) {
        if (index_ - history + taps > window_start_ + window_length_ && !fill_window()) break;
        const int64_t offset = index_ - history - window_start_;
        for (int c = 0; c < channels_; ++c)
            frame[c] = resampler_->at(&window_[static_cast<size_t>(c * window_frames_ + offset)], phase_);
        map_.add(frame, out + static_cast<size_t>(i) * out_channels_);
        phase_ += source_.rate();
        index_ += phase_ / out_rate_;
        phase_ %= out_rate_;
    }
    return index_ < end_ && !(reader_.failed() && reader_.ring().readable() == 0 && fed_ < end_);
}

// Moves the window up to the position and fills it from the ring, with silence
// after the end; false when the ring has nothing yet.
bool WaveStream::fill_window() {
    const int64_t keep_from = index_ - resampler_->history();
    const int64_t drop = keep_from - window_start_;
    for (int c = 0; c < channels_; ++c) {
        float* row = &window_[static_cast<size_t>(c * window_frames_)];
        std::copy(row + drop, row + window_length_, row);
    }
    window_start_ = keep_from;
    window_length_ -= drop;
    while (window_length_ < window_frames_) {
        int64_t room = window_frames_ - window_length_;
        if (fed_ >= end_) {
            for (int c = 0; c < channels_; ++c) {
                float* row = &window_[static_cast<size_t>(c * window_frames_)];
                std::fill(row + window_length_, row + window_frames_, 0.0f);
            }
            window_length_ = window_frames_;
            break;
        }
        int64_t n = std::min(room, end_ - fed_);
        const float* span;
        if (!take_frames(n, span)) break;
        for (int c = 0; c < channels_; ++c) {
            float* row = &window_[static_cast<size_t>(c * window_frames_ + window_length_)];
            for (int64_t i = 0; i < n; ++i) row[i] = span[i * channels_ + c];
        }
        reader_.ring().consume(n);
        window_length_ += n;
        fed_ += n;
    }
    return index_ - resampler_->history() + resampler_->taps() <= window_start_ + window_length_;
}

}  // namespace platform::media
