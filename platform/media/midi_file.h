// Standard MIDI files (format 0 and 1, and format 2 read as one song) and
// RIFF-wrapped MIDI (.rmi, the "data" chunk of a RIFF "RMID" form), parsed into
// one list of timed events and the file's tempo map. Times of the song come from
// that map, exactly: a tick's time is kept as a rational number of microseconds,
// so lengths do not drift across tempo changes.
//
// It does not play anything (the sequencer stream does) and keeps no text or
// other meta events but tempo and the end of each track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media.h"

namespace platform::media {

struct MidiEvent {
    enum class Kind : uint8_t { Channel, Tempo, Sysex };
    uint32_t tick = 0;
    uint16_t track = 0;
    Kind kind = Kind::Channel;
    uint8_t status = 0;  // Channel: the status byte
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t value = 0;  // Tempo: microseconds per quarter note; Sysex: offset in sysex()
    uint32_t size = 0;   // Sysex: bytes (without F0)
};

class MidiFile {
public:
    // 0, MCIERR_EMPTY_FILE, MCIERR_FILE_NOT_FOUND or MCIERR_INVALID_FILE.
    static MCIERROR read(const std::string& host_path, MidiFile& file);
    static MCIERROR parse(const uint8_t* bytes, size_t size, MidiFile& file);

    // Ordered by tick, then track, then place in the track.
    const std::vector<MidiEvent>& events() const { return events_; }
    const std::vector<uint8_t>& sysex() const { return sysex_; }
    // Quarter-note ticks (SMPTE files: ticks per second as a negative-free value, see smpte()).
    int division() const { return division_; }
    bool smpte() const { return smpte_; }
    // The tick of the last event of the song (the latest end of a track).
    uint32_t end_tick() const { return end_tick_; }

    // Microseconds per quarter note at a tick.
    uint32_t tempo_at(uint32_t tick) const;
    // Milliseconds from the start to `tick`, rounded down.
    uint32_t ms_of_tick(uint32_t tick) const;
    // The first tick at or after `ms`.
    uint32_t tick_of_ms(uint32_t ms) const;
    uint32_t length_ms() const { return ms_of_tick(end_tick_); }

private:
    struct TempoPoint {
        uint32_t tick;
        uint32_t tempo;
        uint64_t scaled_us;  // microseconds times division() up to tick
    };

    MCIERROR parse_smf(const uint8_t* bytes, size_t size);
    MCIERROR parse_track(const uint8_t* data, size_t size, uint16_t track);
    void build_tempo_map();
    uint64_t scaled_us_of_tick(uint32_t tick) const;
    const TempoPoint& point_at(uint32_t tick) const;

    int division_ = 96;
    bool smpte_ = false;
    uint32_t end_tick_ = 0;
    std::vector<MidiEvent> events_;
    std::vector<uint8_t> sysex_;
    std::vector<TempoPoint> tempo_map_;
};

}  // namespace platform::media
