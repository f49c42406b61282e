// The piece list of a take, kept on disk beside its scratch file so that a take
// outlives the process that recorded it. Each write goes to a new file that is
// renamed over the old one, so whenever the process dies the journal on disk is
// a whole one, old or new. A journal read back is a claim: pieces are clamped
// to what the scratch file holds, and a malformed one reads as nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/piece_list.h"

namespace platform::media {

struct TakeJournal {
    int64_t used = 0;  // frames of the scratch file that hold sound, from its start
    std::vector<Piece> pieces;

    // Writes <base>.pieces; false when the disk refused.
    bool write(const std::string& base) const;
    // Reads <base>.pieces of a scratch file of scratch_frames frames; false when
    // there is none or it is not a journal.
    bool read(const std::string& base, int64_t scratch_frames);
};

}  // namespace platform::media
