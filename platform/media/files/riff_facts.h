// What a wave file's RIFF chunks say that libsndfile does not police: the
// declared size of the data chunk (a file cut short claims more than it holds)
// and the fact chunk's frame count (the ADPCM decoders pad the last block).
// Read from the file's header with a bounded walk over the chunks.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::media {

struct RiffFacts {
    std::optional<uint32_t> data_size;
    std::optional<uint32_t> fact_frames;
    uint64_t data_available = 0;  // bytes after the data chunk's header

    // Reads the facts of the open file `fd` of `file_size` bytes; none when it is
    // not a RIFF WAVE file.
    static RiffFacts read(int fd, uint64_t file_size);
    // Whether the data chunk claims more bytes than the file holds.
    bool cut_short() const { return data_size && *data_size != 0xFFFFFFFFu && *data_size > data_available; }
};

}  // namespace platform::media
