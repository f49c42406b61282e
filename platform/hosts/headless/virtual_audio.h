// The headless host's sound devices: an output that consumes frames as the
// virtual clock moves and keeps them for tests, and an input that supplies frames
// a test gave it. The virtual clock calls advance() as it moves, in order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/host.h"

namespace platform::host::headless {

class VirtualAudioOutput : public AudioOutput {
public:
    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) override;
    void close() override;
    bool is_open() const override;
    void set_paused(bool paused) override { paused_ = paused; }
    bool paced() const override { return false; }
    AudioFault fault() const override { return fault_; }

    // Pulls the frames that the time from from_ms to to_ms covers (fractions
    // carried), unless paused.
    void advance(uint64_t from_ms, uint64_t to_ms);
    // Every frame pulled since the device was created, interleaved, as pulled.
    const std::vector<float>& output() const { return output_; }
    AudioFormat format() const { return format_; }
    void clear_output() { output_.clear(); }
    // Makes the next open fail, as on a machine with no sound device.
    void set_unavailable(bool unavailable) { unavailable_ = unavailable; }
    // Makes the open output stop on its own: Lost as a headset pulled out while
    // it plays, Unavailable as a device that a host opening in the background
    // could not open after all. Nothing more is pulled; the next open clears it.
    void fail(AudioFault fault) { fault_ = fault; }
    int opens() const { return opens_; }

private:
    AudioPull pull_;
    AudioFormat format_;
    bool open_ = false;
    bool paused_ = true;
    bool unavailable_ = false;
    AudioFault fault_ = AudioFault::None;
    int opens_ = 0;
    double carry_ = 0;
    std::vector<float> output_;
    std::vector<float> block_;
};

class VirtualAudioInput : public AudioInput {
public:
    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) override;
    void close() override;
    bool is_open() const override;
    AudioFault fault() const override { return fault_; }

    void advance(uint64_t from_ms, uint64_t to_ms);
    // Makes the open input stop on its own, as the output's fail() does: what
    // was pushed before stays pushed.
    void fail(AudioFault fault) { fault_ = fault; }
    // Frames to capture, in `format`; silence after their end.
    void supply(std::vector<float> frames, AudioFormat format);
    // Fills `frames` frames of input from frame `first` on.
    using Generator = std::function<void(int64_t first, float* out, int frames)>;
    // Frames made as they are captured, for inputs too long to hold.
    void supply(Generator generate, AudioFormat format);
    void set_unavailable(bool unavailable) { unavailable_ = unavailable; }

private:
    AudioPush push_;
    AudioFormat format_;
    bool open_ = false;
    bool unavailable_ = false;
    AudioFault fault_ = AudioFault::None;
    double carry_ = 0;
    size_t read_ = 0;
    std::vector<float> supplied_;
    Generator generate_;
    std::vector<float> block_;
};

}  // namespace platform::host::headless
