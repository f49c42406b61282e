// A recording as a list of pieces of its scratch file, in playing order. The
// scratch only ever grows at its end, so recording into the middle of a take
// splits the piece under the position and puts a new piece between the halves:
// no sound is copied, however long the take.
//
// It knows nothing of files or threads; the take that owns it does.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::media {

struct Piece {
    int64_t offset = 0;  // first frame in the scratch file
    int64_t frames = 0;
    bool operator==(const Piece&) const = default;
};

class PieceList {
public:
    PieceList() = default;
    explicit PieceList(std::vector<Piece> pieces);

    int64_t frames() const;
    // Puts `piece` at frame `at` of the recording (clamped to its end), splitting
    // the piece that covers it; returns the new piece's index.
    size_t insert(int64_t at, Piece piece);
    void set_frames(size_t index, int64_t frames) { pieces_[index].frames = frames; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // Calls visit(scratch offset, frames) for each stretch of the scratch file
    // that holds frames [from, from + count) of the recording, in order.
    void visit(int64_t from, int64_t count, const std::function<void(int64_t, int64_t)>& visit) const;

private:
    std::vector<Piece> pieces_;
};

}  // namespace platform::media
