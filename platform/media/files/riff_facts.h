// What a wave file's RIFF chunks say that libsndfile does not police: the fact
// chunk's frame count (the ADPCM decoders pad the last block). Read from the
// file's header with a bounded walk over the chunks, as far as the data chunk.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::media {

struct RiffFacts {
    std::optional<uint32_t> fact_frames;

    // Reads the facts of the open file `fd` of `file_size` bytes; none when it is
    // not a RIFF WAVE file.
    static RiffFacts read(int fd, uint64_t file_size);
};

}  // namespace platform::media
