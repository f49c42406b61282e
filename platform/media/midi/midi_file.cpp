#include "platform/media/midi/midi_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/media/files/whole_file.h"

namespace platform::media {

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // 120 beats a minute
constexpr uint32_t kSmpteTempo = 1000000;   // SMPTE ticks count seconds, see parse_smf
// A sysex event's index has 24 bits in its word.
constexpr size_t kMaxSysex = (1u << 24) - 1;

uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The MIDI data inside a RIFF "RMID" form: its "data" chunk. False when the
// bytes are a RIFF file without one.
bool unwrap_rmid(const uint8_t*& bytes, size_t& size) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0) return true;
    if (std::memcmp(bytes + 8, "RMID", 4) != 0) return false;
    size_t at = 12;
    while (at + 8 <= size) {
        uint32_t length = le32(bytes + at + 4);
        if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (length > size - at - 8) return false;
            bytes += at + 8;
            size = length;
            return true;
        }
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return false;
}

}  // namespace

MCIERROR MidiFile::read(const std::string& host_path, MidiFile& file) {
    try {
        std::vector<uint8_t> bytes;
        if (MCIERROR error = read_whole_file(host_path, bytes, kMaxBytes)) return error;
        return parse(bytes.data(), bytes.size(), file);
    } catch (const std::bad_alloc&) {
        file = MidiFile();
        return MCIERR_OUT_OF_MEMORY;
    } catch (const std::length_error&) {
        file = MidiFile();
        return MCIERR_OUT_OF_MEMORY;
    }
}

MCIERROR MidiFile::parse(const uint8_t* bytes, size_t size, MidiFile& file) {
    file = MidiFile();
    if (size == 0) return MCIERR_EMPTY_FILE;
    if (!unwrap_rmid(bytes, size)) return MCIERR_INVALID_FILE;
    MCIERROR error = file.parse_smf(bytes, size);
    if (error) file = MidiFile();
    return error;
}

MCIERROR MidiFile::parse_smf(const uint8_t* bytes, size_t size) {
    if (size < 14 || std::memcmp(bytes, "MThd", 4) != 0 || be32(bytes + 4) < 6 || be32(bytes + 4) > size - 8)
        return MCIERR_INVALID_FILE;
    uint16_t format = be16(bytes + 8);
    uint16_t tracks = be16(bytes + 10);
    uint16_t division = be16(bytes + 12);
    if (format > 2 || tracks == 0 || division == 0) return MCIERR_INVALID_FILE;
    if (division & 0x8000) {
        // SMPTE time: frames a second times ticks a frame; ticks then count
        // seconds at a fixed "tempo" of one second a quarter note.
        int fps = 256 - (division >> 8);
        int per_frame = division & 0xFF;
        if (per_frame == 0 || (fps != 24 && fps != 25 && fps != 29 && fps != 30)) return MCIERR_INVALID_FILE;
        smpte_ = true;
        division_ = fps * per_frame;
    } else {
        division_ = division;
    }
    // The track chunks the file really holds, at most as many as it says.
    std::vector<Chunk> chunks;
    size_t at = 8 + be32(bytes + 4);
    while (chunks.size() < tracks && at + 8 <= size) {
        uint32_t length = be32(bytes + at + 4);
        if (length > size - at - 8) return MCIERR_INVALID_FILE;
        if (std::memcmp(bytes + at, "MTrk", 4) == 0) chunks.push_back(Chunk{bytes + at + 8, length});
        at += 8 + static_cast<size_t>(length);
    }
    if (chunks.empty()) return MCIERR_INVALID_FILE;
    if (MCIERROR error = count(chunks)) return error;
    merge(chunks);
    build_tempo_map();
    return 0;
}

// Reads every track once to find it sound and to size the lists exactly.
MCIERROR MidiFile::count(const std::vector<Chunk>& tracks) {
    size_t events = 0, sysex = 0, sysex_bytes = 0;
    for (const Chunk& chunk : tracks) {
        MidiTrackReader reader(chunk.data, chunk.size, smpte_);
        MidiTrackReader::Item item;
        while (reader.next(item)) {
            ++events;
            if (item.kind == MidiTrackReader::Kind::Sysex) {
                ++sysex;
                sysex_bytes += item.size;
            }
        }
        if (reader.failed() || sysex > kMaxSysex) return MCIERR_INVALID_FILE;
        end_tick_ = std::max(end_tick_, reader.tick());
    }
    events_.reserve(events);
    if (tracks.size() > 1) tracks_.reserve(events);
    sysex_.reserve(sysex);
    sysex_bytes_.reserve(sysex_bytes);
    return 0;
}

// Merges the tracks into one list by tick, then track: a heap of the tracks
// keyed by their next event, so the work is the events times the log of the tracks.
void MidiFile::merge(const std::vector<Chunk>& tracks) {
    struct Head {
        MidiTrackReader reader;
        MidiTrackReader::Item item;
    };
    std::vector<Head> heads;
    heads.reserve(tracks.size());
    std::vector<uint16_t> heap;
    heap.reserve(tracks.size());
    for (const Chunk& chunk : tracks) {
        heads.push_back(Head{MidiTrackReader(chunk.data, chunk.size, smpte_), {}});
        if (heads.back().reader.next(heads.back().item)) heap.push_back(static_cast<uint16_t>(heads.size() - 1));
    }
    // std::make_heap keeps the greatest first: "greater" puts the earliest event there.
    auto later = [&](uint16_t a, uint16_t b) {
        uint32_t ta = heads[a].item.tick, tb = heads[b].item.tick;
        return ta != tb ? ta > tb : a > b;
    };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        uint16_t track = heap.back();
        add(heads[track].item, track);
        if (heads[track].reader.next(heads[track].item))
            std::push_heap(heap.begin(), heap.end(), later);
        else
            heap.pop_back();
    }
}

void MidiFile::add(const MidiTrackReader::Item& item, uint16_t track) {
    MidiEvent event;
    event.tick = item.tick;
    switch (item.kind) {
        case MidiTrackReader::Kind::Channel:
            event.word = item.value;
            break;
        case MidiTrackReader::Kind::Tempo:
            event.word = MidiEvent::kTempo | (item.value << 8);
            break;
        case MidiTrackReader::Kind::Sysex:
            event.word = MidiEvent::kSysex | (static_cast<uint32_t>(sysex_.size()) << 8);
            sysex_.push_back(Sysex{static_cast<uint32_t>(sysex_bytes_.size()), item.size});
            sysex_bytes_.insert(sysex_bytes_.end(), item.bytes, item.bytes + item.size);
            break;
    }
    events_.push_back(event);
    // count() gave tracks_ room only when the file has several tracks.
    if (tracks_.capacity()) tracks_.push_back(track);
}

void MidiFile::build_tempo_map() {
    tempo_map_.assign(1, TempoPoint{0, smpte_ ? kSmpteTempo : kDefaultTempo, 0});
    for (const MidiEvent& e : events_) {
        if (e.status() != MidiEvent::kTempo) continue;
        uint64_t scaled = scaled_us_of_tick(e.tick);
        if (tempo_map_.back().tick == e.tick)
            tempo_map_.back().tempo = e.value();
        else
            tempo_map_.push_back(TempoPoint{e.tick, e.value(), scaled});
    }
}

const MidiFile::TempoPoint& MidiFile::point_at(uint32_t tick) const {
    auto it = std::upper_bound(tempo_map_.begin(), tempo_map_.end(), tick,
                               [](uint32_t t, const TempoPoint& p) { return t < p.tick; });
    return *(it - 1);
}

uint64_t MidiFile::scaled_us_of_tick(uint32_t tick) const {
    const TempoPoint& p = point_at(tick);
    return p.scaled_us + static_cast<uint64_t>(tick - p.tick) * p.tempo;
}

uint32_t MidiFile::tempo_at(uint32_t tick) const { return point_at(tick).tempo; }

uint32_t MidiFile::ms_of_tick(uint32_t tick) const {
    // Milliseconds are 32-bit: a song of more than 49 days (a tiny division with
    // a slow tempo) ends there.
    uint64_t ms = scaled_us_of_tick(tick) / (static_cast<uint64_t>(division_) * 1000);
    return static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
}

uint32_t MidiFile::tick_of_ms(uint32_t ms) const {
    uint64_t target = static_cast<uint64_t>(ms) * division_ * 1000;
    auto it = std::upper_bound(tempo_map_.begin(), tempo_map_.end(), target,
                               [](uint64_t t, const TempoPoint& p) { return t < p.scaled_us; });
    const TempoPoint& p = *(it - 1);
    uint64_t ticks = (target - p.scaled_us + p.tempo - 1) / p.tempo;
    return static_cast<uint32_t>(std::min<uint64_t>(p.tick + ticks, UINT32_MAX));
}

}  // namespace platform::media
