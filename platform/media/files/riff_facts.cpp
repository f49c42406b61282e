/*
 * Walks the chunk headers from byte 12 by their sizes, keeping the fact chunk's first value and
 * stopping at the data chunk, a failed read or the chunk limit.
 */
#include "platform/media/files/riff_facts.h"

#include <unistd.h>

#include <cstring>

namespace platform::media {

namespace {

// A header with more chunks than this before its data is not a wave file anyone made.
constexpr int kMaxChunks = 256;

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

bool read_at(int fd, uint64_t at, unsigned char* out, size_t size) {
    return pread(fd, out, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
}

}  // namespace

RiffFacts RiffFacts::read(int fd, uint64_t file_size) {
    RiffFacts facts;
    unsigned char head[12];
    if (!read_at(fd, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return facts;
    uint64_t at = 12;
    for (int chunk = 0; chunk < kMaxChunks && at + 8 <= file_size; ++chunk) {
        unsigned char header[12];
        // The file's last chunk may have fewer than four bytes of body, so only its 8-byte header
        // is read.
        size_t wanted = at + 12 <= file_size ? 12 : 8;
        if (!read_at(fd, at, header, wanted)) break;
        uint32_t size = le32(header + 4);
        if (std::memcmp(header, "fact", 4) == 0 && size >= 4 && wanted == 12) facts.fact_frames = le32(header + 8);
        if (std::memcmp(header, "data", 4) == 0) break;
        // Chunk bodies are padded to even length: one of size 5 takes 14 bytes with its header.
        // The 64-bit sum keeps a huge size from wrapping back into the file.
        at += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    return facts;
}

}  // namespace platform::media
