// Where FluidSynth's messages go. The synthesizer can log without limit (a
// "Ringbuffer full" for every note it drops, millions for one file), so the
// first few messages since the last report are kept and written to stderr,
// and the rest only counted; report() then says how many were left out.
//
// The synthesizer logs from whichever thread calls it, the audio thread
// included: taking a message never allocates, locks or waits.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace platform::media {

class SynthLog {
public:
    static constexpr size_t kKept = 8;
    static constexpr size_t kLength = 160;

    SynthLog();

    // Any thread: keeps or counts one message.
    void take(const char* message);
    // The messages kept and how many were left out since the last report.
    std::vector<std::string> kept() const;
    size_t left_out() const;
    // Loop thread: says on stderr how many were left out, and starts again.
    void report();

private:
    struct Slot {
        std::atomic<bool> ready{false};
        std::array<char, kLength> text{};
    };
    std::atomic<size_t> taken_{0};
    std::array<Slot, kKept> slots_;
};

// The one log of the process (FluidSynth's log function is process-wide),
// installed with FluidSynth on the first call.
SynthLog& synth_log();

}  // namespace platform::media
