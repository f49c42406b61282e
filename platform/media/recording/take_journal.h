// The piece list of a take, kept on disk beside its scratch file so that a take
// outlives the process that recorded it. Each write goes to a new temporary
// file (platform/host's FileReplacement) that is renamed over the old one, so
// whenever the process dies the journal on disk is a whole one, old or new; a
// write allocates nothing once the first is done, as it happens twice a second
// for hours. A journal read back is a claim: the pieces together are clamped to
// what the scratch file holds, and a malformed one reads as nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/file_replacement.h"
#include "platform/media/recording/piece_list.h"

namespace platform::media {

class TakeJournal {
public:
    // The journal <base>.pieces.
    explicit TakeJournal(const std::string& base);

    // `used`: the frames of the scratch file that hold sound, from its start.
    // False when the disk refused.
    bool write(int64_t used, const std::vector<Piece>& pieces);
    // For a scratch file of scratch_frames frames; false when there is no
    // journal or it is not one. `clamped` tells that it claimed more sound
    // than the scratch file holds, and was cut to what it does.
    bool read(int64_t scratch_frames, int64_t& used, std::vector<Piece>& pieces, bool& clamped) const;
    // The same for a journal's text.
    static bool parse(std::string_view text, int64_t scratch_frames, int64_t& used, std::vector<Piece>& pieces,
                      bool& clamped);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string text_;
    kernel::FileReplacement replacement_;
};

}  // namespace platform::media
