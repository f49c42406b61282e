// Fuzz target for the MIDI reader: every input is read as a MIDI file, plain or
// RIFF-wrapped. It may not crash, hang or read out of bounds, and a file that
// parses must give consistent times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/media/midi/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::media::MidiFile song;
    if (platform::media::MidiFile::parse(data, size, song) != 0) return 0;
    const uint32_t length = song.length_ms();
    // A time's tick leads back to that time, however the tempo map is made.
    if (song.ms_of_tick(song.tick_of_ms(length)) != length) std::abort();
    // The merged list is in time order and within the song.
    uint32_t previous = 0;
    for (const auto& event : song.events()) {
        if (event.tick > song.end_tick() || event.tick < previous) std::abort();
        previous = event.tick;
    }
    return 0;
}
