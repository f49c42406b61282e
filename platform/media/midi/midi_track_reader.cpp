#include "platform/media/midi/midi_track_reader.h"

#include <cstdint>

namespace platform::media {

namespace {

int data_bytes(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

}  // namespace

MidiTrackReader::MidiTrackReader(const uint8_t* data, size_t size, bool smpte)
    : p_(data), end_(data + size), smpte_(smpte) {}

bool MidiTrackReader::fail() {
    failed_ = done_ = true;
    return false;
}

// A variable-length quantity of at most four bytes.
bool MidiTrackReader::read_vlq(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (p_ >= end_) return false;
        uint8_t byte = *p_++;
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

bool MidiTrackReader::next(Item& item) {
    while (!done_ && p_ < end_) {
        uint32_t delta;
        if (!read_vlq(delta) || p_ >= end_) return fail();
        tick_ += delta;
        // Ticks are 32-bit: a track longer than that is not a song anyone wrote.
        if (tick_ > UINT32_MAX) return fail();
        item.tick = static_cast<uint32_t>(tick_);
        uint8_t status = *p_;
        if (status & 0x80)
            ++p_;
        else if (running_)
            status = running_;
        else
            return fail();
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            running_ = 0;  // meta and system-exclusive events cancel running status
            if (read_special(status, item)) return true;
            if (failed_) return false;
            continue;
        }
        if (status >= 0xF0) return fail();
        running_ = status;
        int n = data_bytes(status);
        if (end_ - p_ < n || (p_[0] & 0x80) || (n == 2 && (p_[1] & 0x80))) return fail();
        item.kind = Kind::Channel;
        item.value = status | (uint32_t(p_[0]) << 8) | (n == 2 ? uint32_t(p_[1]) << 16 : 0);
        p_ += n;
        return true;
    }
    return false;  // a track without its end marker ends with its last event
}

bool MidiTrackReader::read_special(uint8_t status, Item& item) {
    uint8_t type = 0;
    if (status == 0xFF) {
        if (p_ >= end_) return fail();
        type = *p_++;
    }
    uint32_t length;
    if (!read_vlq(length) || length > static_cast<size_t>(end_ - p_)) return fail();
    const uint8_t* body = p_;
    p_ += length;
    if (status == 0xFF && type == 0x2F) {
        done_ = true;
        return false;
    }
    if (status == 0xFF && type == 0x51 && length == 3 && !smpte_) {
        item.kind = Kind::Tempo;
        item.value = (uint32_t(body[0]) << 16) | (body[1] << 8) | body[2];
        return item.value != 0 || fail();
    }
    if (status == 0xF0) {
        item.kind = Kind::Sysex;
        item.bytes = body;
        // The synthesizer takes the message without F0 and the closing F7.
        item.size = (length > 0 && body[length - 1] == 0xF7) ? length - 1 : length;
        return true;
    }
    return false;
}

}  // namespace platform::media
