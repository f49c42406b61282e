#include "platform/media/files/stream_reader.h"

#include <algorithm>
#include <bit>

namespace platform::media {

namespace {

// About three seconds of the source, within 4 MB of samples, read half a ring
// at a time: the reader wakes less than once a second and the disk may stall
// for a second and a half before the sound does. A play's first block, read on
// the loop thread, is a sixteenth of the ring, so that the next file of a queue
// starts well within the engine's lookahead.
constexpr int64_t kRingSeconds = 3;
constexpr int64_t kMinRingFrames = 8192;
constexpr int64_t kMaxRingSamples = int64_t{1} << 20;
constexpr int64_t kFirstBlockShare = 8;

}  // namespace

StreamReader::StreamReader(WaveSource& source) : source_(source) {
    int64_t frames =
        std::clamp<int64_t>(source.rate() * kRingSeconds, kMinRingFrames, kMaxRingSamples / source.channels());
    ring_.allocate(std::bit_floor(static_cast<uint64_t>(frames)), source.channels());
    block_frames_ = ring_.capacity() / 2;
}

StreamReader::~StreamReader() {
    if (!thread_.joinable()) return;
    quit_.store(true);
    wake_.fetch_add(1);
    wake_.notify_one();
    thread_.join();
}

MCIERROR StreamReader::start(int64_t from, int64_t end) {
    {
        std::lock_guard lock(read_mutex_);
        ring_.reset();
        next_ = from;
        end_ = end;
        set_state(source_.seek(from) ? State::Reading : State::Failed);
        if (state_ == State::Reading) read_block(block_frames_ / kFirstBlockShare);
    }
    if (failed()) return MCIERR_FILE_UNREADABLE;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_one();
    return 0;
}

void StreamReader::stop() {
    std::lock_guard lock(read_mutex_);
    set_state(State::Done);
}

void StreamReader::consumed() {
    if (state_.load(std::memory_order_relaxed) == State::Reading && ring_.writable() >= block_frames_) {
        wake_.fetch_add(1, std::memory_order_release);
        wake_.notify_one();
    }
}

void StreamReader::wait_for_frames() {
    for (;;) {
        uint32_t seen = progress_.load(std::memory_order_acquire);
        if (ring_.readable() > 0 || exhausted()) return;
        progress_.wait(seen, std::memory_order_acquire);
    }
}

void StreamReader::run() {
    while (!quit_.load()) {
        uint32_t seen = wake_.load(std::memory_order_acquire);
        bool read = false;
        {
            std::lock_guard lock(read_mutex_);
            if (state_ == State::Reading && ring_.writable() >= std::min(block_frames_, end_ - next_)) {
                read_block(block_frames_);
                read = true;
            }
        }
        if (!read) wake_.wait(seen, std::memory_order_acquire);
    }
}

// Under read_mutex_.
void StreamReader::read_block(int64_t frames) {
    int64_t left = std::min(frames, end_ - next_);
    while (left > 0) {
        int64_t n = left;
        float* span = ring_.write_span(n);
        if (n == 0) break;
        int64_t got = source_.read(span, n);
        if (got <= 0) {
            set_state(got < 0 ? State::Failed : State::Done);
            return;
        }
        ring_.commit(got);
        next_ += got;
        left -= got;
    }
    if (next_ >= end_) set_state(State::Done);
    progress_.fetch_add(1, std::memory_order_release);
    progress_.notify_all();
}

void StreamReader::set_state(State state) {
    state_.store(state, std::memory_order_release);
    progress_.fetch_add(1, std::memory_order_release);
    progress_.notify_all();
}

}  // namespace platform::media
