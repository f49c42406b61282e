// Fuzz target for the readers of the media services: every input is read as a
// MIDI file (plain or RIFF-wrapped), as a wave file and as a take's journal.
// None may crash, hang or read out of bounds; a MIDI file that parses must give
// consistent times, and a journal's pieces must lie in its scratch file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/media/midi_file.h"
#include "platform/media/take_journal.h"
#include "platform/media/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::media::MidiFile song;
    if (platform::media::MidiFile::parse(data, size, song) == 0) {
        uint32_t length = song.length_ms();
        // A time's tick leads back to that time, however the tempo map is made.
        if (song.ms_of_tick(song.tick_of_ms(length)) != length)
            std::abort();
        for (const auto& event : song.events())
            if (event.tick > song.end_tick())
                std::abort();
    }
    platform::media::WaveData wave;
    if (platform::media::WaveFile::read_memory(data, size, wave) == 0 &&
        wave.samples.size() % static_cast<size_t>(wave.channels) != 0)
        std::abort();
    constexpr int64_t kScratchFrames = 1000000;
    int64_t used = 0;
    std::vector<platform::media::Piece> pieces;
    if (platform::media::TakeJournal::parse({reinterpret_cast<const char*>(data), size}, kScratchFrames, used,
                                            pieces)) {
        if (used < 0 || used > kScratchFrames)
            std::abort();
        for (const auto& piece : pieces)
            if (piece.offset < 0 || piece.frames < 0 || piece.offset + piece.frames > used)
                std::abort();
    }
    return 0;
}
