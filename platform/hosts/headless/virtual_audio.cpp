/*
 * Turns spans of virtual time into blocks of audio: advance() works out how many frames a span
 * covers, then calls the pull or push callback with at most 512 at a time. Both devices stay idle
 * while closed or faulted, and the output also while paused; time passed that way is not made up
 * later. open() stores the callback and resets the carry, so a fraction from an earlier session
 * does not leak in.
 */
#include "platform/hosts/headless/virtual_audio.h"

#include <algorithm>

namespace platform::host::headless {

namespace {

// Pulls and pushes go in blocks of this many frames, as a sound card's period would.
constexpr int kBlockFrames = 512;

// The frames that (to_ms - from_ms) covers at `rate`, with the remainder in
// thousandths of a frame carried to the next interval so no frame is lost.
int64_t frames_covered(uint64_t from_ms, uint64_t to_ms, int rate, double& carry) {
    if (to_ms <= from_ms) return 0;
    // Counted in thousandths of a frame: 1 ms at 44100 Hz is 44100, so 44 frames with 100 carried.
    // After nine such steps the carry is 900 and the tenth yields 45 frames, which makes 441 for
    // 10 ms.
    int64_t milli = static_cast<int64_t>(to_ms - from_ms) * rate + static_cast<int64_t>(carry);
    carry = static_cast<double>(milli % 1000);
    return milli / 1000;
}

}  // namespace

bool VirtualAudioOutput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) {
    if (unavailable_) {
        error = "no sound output device";
        return false;
    }
    format_ = wanted;
    obtained = wanted;
    pull_ = std::move(pull);
    carry_ = 0;
    open_ = true;
    // A newly opened output pulls nothing until set_paused(false), even if it was playing before a
    // reopen.
    paused_ = true;
    fault_ = AudioFault::None;
    ++opens_;
    return true;
}

void VirtualAudioOutput::close() {
    open_ = false;
    pull_ = nullptr;
}

bool VirtualAudioOutput::is_open() const { return open_; }

void VirtualAudioOutput::advance(uint64_t from_ms, uint64_t to_ms) {
    if (!open_ || paused_ || fault_ != AudioFault::None) return;
    int64_t left = frames_covered(from_ms, to_ms, format_.rate, carry_);
    block_.resize(static_cast<size_t>(kBlockFrames) * format_.channels);
    while (left > 0 && open_) {
        int n = static_cast<int>(std::min<int64_t>(left, kBlockFrames));
        // Clearing first means that samples the callback leaves unwritten are recorded as silence,
        // not as the previous block.
        std::fill(block_.begin(), block_.end(), 0.0f);
        pull_(block_.data(), n);
        output_.insert(output_.end(), block_.begin(), block_.begin() + static_cast<ptrdiff_t>(n) * format_.channels);
        left -= n;
    }
}

bool VirtualAudioInput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) {
    if (unavailable_) {
        error = "no sound input device";
        return false;
    }
    // Supplied material fixes the format, so `obtained` can differ from `wanted`. read_ is not
    // reset here, so a reopen continues where capture stopped.
    if (supplied_.empty() && !generate_) format_ = wanted;
    obtained = format_;
    push_ = std::move(push);
    carry_ = 0;
    open_ = true;
    fault_ = AudioFault::None;
    return true;
}

void VirtualAudioInput::close() {
    open_ = false;
    push_ = nullptr;
}

bool VirtualAudioInput::is_open() const { return open_; }

void VirtualAudioInput::supply(std::vector<float> frames, AudioFormat format) {
    supplied_ = std::move(frames);
    generate_ = nullptr;
    format_ = format;
    read_ = 0;
}

void VirtualAudioInput::supply(Generator generate, AudioFormat format) {
    supplied_.clear();
    generate_ = std::move(generate);
    format_ = format;
    read_ = 0;
}

void VirtualAudioInput::advance(uint64_t from_ms, uint64_t to_ms) {
    if (!open_ || fault_ != AudioFault::None) return;
    int64_t left = frames_covered(from_ms, to_ms, format_.rate, carry_);
    const size_t channels = static_cast<size_t>(format_.channels);
    block_.resize(kBlockFrames * channels);
    while (left > 0 && open_) {
        int n = static_cast<int>(std::min<int64_t>(left, kBlockFrames));
        size_t wanted = static_cast<size_t>(n) * channels;
        if (generate_) {
            // read_ counts samples, not frames: after 1024 samples in stereo the next first frame
            // is 512.
            generate_(static_cast<int64_t>(read_ / channels), block_.data(), n);
            read_ += wanted;
            push_(block_.data(), n);
            left -= n;
            continue;
        }
        // The inner min() keeps the unsigned subtraction from wrapping. With 700 mono samples
        // supplied, the second full block finds 188 left and the other 324 are filled with zeros.
        size_t available = std::min(wanted, supplied_.size() - std::min(read_, supplied_.size()));
        std::copy_n(supplied_.begin() + static_cast<ptrdiff_t>(read_), available, block_.begin());
        std::fill(block_.begin() + static_cast<ptrdiff_t>(available), block_.end(), 0.0f);
        read_ += available;
        push_(block_.data(), n);
        left -= n;
    }
}

}  // namespace platform::host::headless
