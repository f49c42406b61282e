// Standard MIDI files (format 0 and 1, and format 2 read as one song) and
// RIFF-wrapped MIDI (.rmi, the "data" chunk of a RIFF "RMID" form), parsed into
// one time-ordered list of events, the tracks merged once at open, and the
// file's tempo map. Times of the song come from that map, exactly: a tick's
// time is kept as a rational number of microseconds, so lengths do not drift
// across tempo changes.
//
// Events are 8 bytes each, plus 2 for the track when the file has more than
// one; the list is sized from a first pass over the tracks, so nothing is
// allocated from a count the file claims. It does not play anything (the
// sequencer stream does) and keeps no text or other meta events but tempo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/media/midi/midi_track_reader.h"

namespace platform::media {

struct MidiEvent {
    // The status of the events that are not channel messages.
    static constexpr uint8_t kTempo = 0xFF;
    static constexpr uint8_t kSysex = 0xF0;

    uint32_t tick = 0;
    // The status in the low byte. Above it, a channel message's data bytes;
    // a tempo's microseconds per quarter note; a sysex's index in sysex().
    uint32_t word = 0;

    uint8_t status() const { return word & 0xFF; }
    uint8_t data1() const { return (word >> 8) & 0xFF; }
    uint8_t data2() const { return (word >> 16) & 0xFF; }
    uint32_t value() const { return word >> 8; }
};

class MidiFile {
public:
    // Larger files are refused (MCIERR_OUT_OF_MEMORY): the events of one take
    // up to five times its size.
    static constexpr uintmax_t kMaxBytes = 64u << 20;

    // 0, MCIERR_EMPTY_FILE, an error of open_media_file (whole_file.h),
    // MCIERR_INVALID_FILE or MCIERR_OUT_OF_MEMORY; never throws.
    static MCIERROR read(const std::string& host_path, MidiFile& file);
    static MCIERROR parse(const uint8_t* bytes, size_t size, MidiFile& file);

    struct Sysex {
        uint32_t offset;  // in sysex_bytes()
        uint32_t size;    // without F0 and the closing F7
    };

    // Ordered by tick, then track, then place in the track.
    const std::vector<MidiEvent>& events() const { return events_; }
    // The track of events()[i], counted from 0.
    uint16_t track_of(size_t i) const { return tracks_.empty() ? 0 : tracks_[i]; }
    bool one_track() const { return tracks_.empty(); }
    const Sysex& sysex(uint32_t index) const { return sysex_[index]; }
    const uint8_t* sysex_bytes() const { return sysex_bytes_.data(); }
    // Quarter-note ticks (SMPTE files: ticks per second, see smpte()).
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
    struct Chunk {
        const uint8_t* data;
        size_t size;
    };

    MCIERROR parse_smf(const uint8_t* bytes, size_t size);
    MCIERROR count(const std::vector<Chunk>& tracks);
    void merge(const std::vector<Chunk>& tracks);
    void add(const MidiTrackReader::Item& item, uint16_t track);
    void build_tempo_map();
    uint64_t scaled_us_of_tick(uint32_t tick) const;
    const TempoPoint& point_at(uint32_t tick) const;

    int division_ = 96;
    bool smpte_ = false;
    uint32_t end_tick_ = 0;
    std::vector<MidiEvent> events_;
    std::vector<uint16_t> tracks_;  // empty for a file of one track
    std::vector<Sysex> sysex_;
    std::vector<uint8_t> sysex_bytes_;
    std::vector<TempoPoint> tempo_map_;
};

}  // namespace platform::media
