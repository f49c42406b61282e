// Reads one track chunk of a standard MIDI file element by element: the
// channel, tempo and system-exclusive events a player needs, with their ticks.
// Other meta events and F7 escapes are read past (their deltas still count),
// and the end-of-track event ends the track. It keeps nothing but its place, so
// a file's tracks can be read twice (once to count, once to merge) without a
// copy of their events.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::media {

class MidiTrackReader {
public:
    enum class Kind : uint8_t { Channel, Tempo, Sysex };
    struct Item {
        uint32_t tick = 0;
        Kind kind = Kind::Channel;
        // Channel: status | data1 << 8 | data2 << 16; Tempo: microseconds per quarter note.
        uint32_t value = 0;
        // Sysex: the message without F0 and the closing F7.
        const uint8_t* bytes = nullptr;
        uint32_t size = 0;
    };

    // `smpte`: the file counts time in SMPTE frames, where tempo events mean nothing.
    MidiTrackReader(const uint8_t* data, size_t size, bool smpte);

    // The next event; false at the end of the track or where it is malformed
    // (then failed() tells).
    bool next(Item& item);
    bool failed() const { return failed_; }
    // The tick of the last element read, events read past included.
    uint32_t tick() const { return static_cast<uint32_t>(tick_); }

private:
    bool fail();
    bool read_vlq(uint32_t& value);
    // Handles a meta or system-exclusive element; true when it gave an event.
    bool read_special(uint8_t status, Item& item);

    const uint8_t* p_;
    const uint8_t* end_;
    bool smpte_;
    uint64_t tick_ = 0;
    uint8_t running_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace platform::media
