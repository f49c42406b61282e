/*
 * Collects FluidSynth's log messages in a fixed set of slots. The counter taken_ hands each
 * message a number, the text is copied into the slot of that number, and the slot's ready flag
 * then lets kept() read it. Numbers past the last slot are only counted, until report() starts
 * again.
 */
#include "platform/media/midi/synth_log.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstring>

namespace platform::media {

namespace {

void take_message(int, const char* message, void* log) { static_cast<SynthLog*>(log)->take(message); }

}  // namespace

SynthLog::SynthLog() {
    // Debug messages stay with FluidSynth's own function, which drops them.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO})
        fluid_set_log_function(level, take_message, this);
}

void SynthLog::take(const char* message) {
    size_t at = taken_.fetch_add(1, std::memory_order_relaxed);
    if (at >= kKept) return;
    Slot& slot = slots_[at];
    std::strncpy(slot.text.data(), message ? message : "", kLength - 1);
    slot.text[kLength - 1] = '\0';
    // Set only after the text is complete: the release pairs with the acquire in kept(), so a
    // reader that sees the flag sees the whole text.
    slot.ready.store(true, std::memory_order_release);
    std::fprintf(stderr, "fluidsynth: %s\n", slot.text.data());
}

std::vector<std::string> SynthLog::kept() const {
    std::vector<std::string> texts;
    for (const Slot& slot : slots_)
        if (slot.ready.load(std::memory_order_acquire)) texts.emplace_back(slot.text.data());
    return texts;
}

size_t SynthLog::left_out() const {
    size_t taken = taken_.load(std::memory_order_relaxed);
    return taken > kKept ? taken - kKept : 0;
}

void SynthLog::report() {
    if (size_t more = left_out()) std::fprintf(stderr, "fluidsynth: %zu more messages not shown\n", more);
    // The flags go down before the counter, because slots are handed out again once it is back at
    // 0.
    for (Slot& slot : slots_) slot.ready.store(false, std::memory_order_relaxed);
    taken_.store(0, std::memory_order_release);
}

SynthLog& synth_log() {
    static SynthLog log;
    return log;
}

}  // namespace platform::media
