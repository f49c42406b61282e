/*
 * Turns the bytes of a MIDI file into one sorted event list and a tempo map, and converts between
 * ticks and milliseconds with that map. parse() strips a RIFF wrapper, parse_smf() checks the
 * header and walks the chunks, and parse_track() appends the events of one track. The events are
 * then sorted by tick, and only after that is the tempo map built, since it needs tempo changes in
 * time order. The time conversions need a successful parse first.
 */
#include "platform/media/midi_file.h"

#include <algorithm>
#include <cstring>

#include "platform/media/whole_file.h"

namespace platform::media {

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // 120 beats a minute
constexpr uint32_t kSmpteTempo = 1000000;   // SMPTE ticks count seconds, see parse_smf

// The top byte is widened to unsigned before the shift; as a promoted signed int, a value of 0x80
// or more would not fit.
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Reads a variable-length quantity of at most four bytes; false past the end.
bool read_vlq(const uint8_t*& p, const uint8_t* end, uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (p >= end)
            return false;
        uint8_t byte = *p++;
        // Each byte adds seven bits, high ones first: 0x81 0x48 gives (1 << 7) | 72 = 200. A
        // fourth byte that still has its top bit set makes the read fail.
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The MIDI data inside a RIFF "RMID" form: its "data" chunk. False when the
// bytes are a RIFF file without one.
bool unwrap_rmid(const uint8_t*& bytes, size_t& size)
{
    // Bytes that are not RIFF pass through untouched, and parse_smf() judges them.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0)
        return true;
    if (std::memcmp(bytes + 8, "RMID", 4) != 0)
        return false;
    size_t at = 12;
    while (at + 8 <= size) {
        uint32_t length = le32(bytes + at + 4);
        if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (length > size - at - 8)
                return false;
            bytes += at + 8;
            size = length;
            return true;
        }
        // RIFF chunks are padded to an even length: a chunk of 5 bytes moves `at` on by 8 + 5 + 1
        // = 14.
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return false;
}

int data_bytes(uint8_t status)
{
    // Program change and channel pressure carry one data byte, the other channel messages two.
    uint8_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

}  // namespace

MCIERROR MidiFile::read(const std::string& host_path, MidiFile& file)
{
    std::vector<uint8_t> bytes;
    if (MCIERROR error = read_whole_file(host_path, bytes))
        return error;
    return parse(bytes.data(), bytes.size(), file);
}

MCIERROR MidiFile::parse(const uint8_t* bytes, size_t size, MidiFile& file)
{
    // Clears what an earlier parse left. After an error the file may hold part of the events, so
    // it is not to be used.
    file = MidiFile();
    if (size == 0)
        return MCIERR_EMPTY_FILE;
    if (!unwrap_rmid(bytes, size))
        return MCIERR_INVALID_FILE;
    return file.parse_smf(bytes, size);
}

MCIERROR MidiFile::parse_smf(const uint8_t* bytes, size_t size)
{
    if (size < 14 || std::memcmp(bytes, "MThd", 4) != 0 || be32(bytes + 4) < 6 || be32(bytes + 4) > size - 8)
        return MCIERR_INVALID_FILE;
    uint16_t format = be16(bytes + 8);
    uint16_t tracks = be16(bytes + 10);
    uint16_t division = be16(bytes + 12);
    if (format > 2 || tracks == 0 || division == 0)
        return MCIERR_INVALID_FILE;
    if (division & 0x8000) {
        // SMPTE time: frames a second times ticks a frame; ticks then count
        // seconds at a fixed "tempo" of one second a quarter note.
        int fps = 256 - (division >> 8);
        // A division of 0xE728 gives 256 - 231 = 25 frames a second and 40 ticks a frame, so
        // division_ is 1000 ticks a second.
        int per_frame = division & 0xFF;
        if (per_frame == 0 || (fps != 24 && fps != 25 && fps != 29 && fps != 30))
            return MCIERR_INVALID_FILE;
        smpte_ = true;
        division_ = fps * per_frame;
    } else {
        division_ = division;
    }
    // The header's own length is used, so a header longer than six bytes is skipped whole.
    size_t at = 8 + be32(bytes + 4);
    uint16_t track = 0;
    while (track < tracks && at + 8 <= size) {
        uint32_t length = be32(bytes + at + 4);
        if (length > size - at - 8)
            return MCIERR_INVALID_FILE;
        // Chunks of another type are stepped over and do not count as tracks. Fewer tracks than
        // the header promises are accepted, as long as there is one.
        if (std::memcmp(bytes + at, "MTrk", 4) == 0)
            if (MCIERROR error = parse_track(bytes + at + 8, length, track++))
                return error;
        at += 8 + static_cast<size_t>(length);
    }
    if (track == 0)
        return MCIERR_INVALID_FILE;
    // Events were appended track by track, so a stable sort keeps events of the same tick in order
    // of track and place.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
    build_tempo_map();
    return 0;
}

MCIERROR MidiFile::parse_track(const uint8_t* data, size_t size, uint16_t track)
{
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    uint32_t tick = 0;
    uint8_t running = 0;
    while (p < end) {
        uint32_t delta;
        if (!read_vlq(p, end, delta) || p >= end)
            return MCIERR_INVALID_FILE;
        tick += delta;
        // Done before the event is looked at, so the wait before an end marker counts towards the
        // song's length.
        end_tick_ = std::max(end_tick_, tick);
        uint8_t status = *p;
        // With running status the byte at p is already data, so p stays: after 90 3C 40, the bytes
        // 00 3E 40 are a delta of 0 and another 0x90 message.
        if (status & 0x80)
            ++p;
        else if (running)
            status = running;
        else
            return MCIERR_INVALID_FILE;
        MidiEvent event;
        event.tick = tick;
        event.track = track;
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            running = 0;  // meta and system-exclusive events cancel running status
            uint8_t type = 0;
            if (status == 0xFF) {
                if (p >= end)
                    return MCIERR_INVALID_FILE;
                type = *p++;
            }
            uint32_t length;
            if (!read_vlq(p, end, length) || length > static_cast<size_t>(end - p))
                return MCIERR_INVALID_FILE;
            if (status == 0xFF && type == 0x2F)
                return 0;
            // In an SMPTE file a tick has a fixed length, so tempo events are passed over there.
            if (status == 0xFF && type == 0x51 && length == 3 && !smpte_) {
                event.kind = MidiEvent::Kind::Tempo;
                event.value = (uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
                // tick_of_ms() divides by the tempo, so zero must not get into the map.
                if (event.value == 0)
                    return MCIERR_INVALID_FILE;
                events_.push_back(event);
            } else if (status == 0xF0) {
                event.kind = MidiEvent::Kind::Sysex;
                // An offset and not a pointer, because sysex_ may move as it grows.
                event.value = static_cast<uint32_t>(sysex_.size());
                // The synthesizer takes the message without F0 and the closing F7.
                uint32_t body = (length > 0 && p[length - 1] == 0xF7) ? length - 1 : length;
                event.size = body;
                sysex_.insert(sysex_.end(), p, p + body);
                events_.push_back(event);
            }
            p += length;
            continue;
        }
        if (status >= 0xF0)
            return MCIERR_INVALID_FILE;
        running = status;
        int n = data_bytes(status);
        if (end - p < n || (p[0] & 0x80) || (n == 2 && (p[1] & 0x80)))
            return MCIERR_INVALID_FILE;
        event.status = status;
        event.data1 = p[0];
        event.data2 = n == 2 ? p[1] : 0;
        p += n;
        events_.push_back(event);
    }
    return 0;  // a track without its end marker ends with its last event
}

void MidiFile::build_tempo_map()
{
    // The point at tick 0 means that the searches below always find a point at or before what they
    // look for.
    tempo_map_.assign(1, TempoPoint{0, smpte_ ? kSmpteTempo : kDefaultTempo, 0});
    for (const MidiEvent& e : events_) {
        if (e.kind != MidiEvent::Kind::Tempo)
            continue;
        // Worked out before the new tempo goes in, so the time up to this tick is counted at the
        // old one.
        uint64_t scaled = scaled_us_of_tick(e.tick);
        // Of several tempos at one tick the last wins, and one at tick 0 replaces the default.
        if (tempo_map_.back().tick == e.tick)
            tempo_map_.back().tempo = e.value;
        else
            tempo_map_.push_back(TempoPoint{e.tick, e.value, scaled});
    }
}

const MidiFile::TempoPoint& MidiFile::point_at(uint32_t tick) const
{
    auto it = std::upper_bound(tempo_map_.begin(), tempo_map_.end(), tick,
                               [](uint32_t t, const TempoPoint& p) { return t < p.tick; });
    return *(it - 1);
}

uint64_t MidiFile::scaled_us_of_tick(uint32_t tick) const
{
    const TempoPoint& p = point_at(tick);
    // The division is left to the end, so nothing is rounded here: with a division of 480, 960
    // ticks at 500000 give 480000000, which ms_of_tick() divides by 480000 to get 1000 ms.
    return p.scaled_us + static_cast<uint64_t>(tick - p.tick) * p.tempo;
}

uint32_t MidiFile::tempo_at(uint32_t tick) const { return point_at(tick).tempo; }

uint32_t MidiFile::ms_of_tick(uint32_t tick) const
{
    // Milliseconds are 32-bit: a song of more than 49 days (a tiny division with
    // a slow tempo) ends there.
    uint64_t ms = scaled_us_of_tick(tick) / (static_cast<uint64_t>(division_) * 1000);
    return static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
}

uint32_t MidiFile::tick_of_ms(uint32_t ms) const
{
    uint64_t target = static_cast<uint64_t>(ms) * division_ * 1000;
    auto it = std::upper_bound(tempo_map_.begin(), tempo_map_.end(), target,
                               [](uint64_t t, const TempoPoint& p) { return t < p.scaled_us; });
    const TempoPoint& p = *(it - 1);
    // Rounds up to reach the first tick not before `ms`: for 1 ms at division 480 and tempo
    // 500000, the target 480000 gives tick 1, where rounding down would give 0.
    uint64_t ticks = (target - p.scaled_us + p.tempo - 1) / p.tempo;
    return static_cast<uint32_t>(std::min<uint64_t>(p.tick + ticks, UINT32_MAX));
}

}  // namespace platform::media
