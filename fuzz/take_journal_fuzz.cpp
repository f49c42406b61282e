// Fuzz target for the reader of a take's piece list, the journal that a
// recording keeps beside its scratch file and that the next start reads back
// after a crash: any text is refused, or gives pieces that lie inside the
// scratch file's sound and together hold no more than it does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/media/recording/take_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kScratchFrames = 1000000;
    int64_t used = 0;
    std::vector<platform::media::Piece> pieces;
    bool clamped = false;
    if (!platform::media::TakeJournal::parse({reinterpret_cast<const char*>(data), size}, kScratchFrames, used, pieces,
                                             clamped))
        return 0;
    if (used < 0 || used > kScratchFrames) std::abort();
    int64_t total = 0;
    for (const auto& piece : pieces) {
        if (piece.offset < 0 || piece.frames < 0 || piece.offset + piece.frames > used) std::abort();
        total += piece.frames;
    }
    if (total > used) std::abort();
    return 0;
}
