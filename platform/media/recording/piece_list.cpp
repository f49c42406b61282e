/*
 * Keeps the playing order of a recording as ranges of its scratch file. insert() and visit() both
 * walk the pieces while adding up their lengths, since a piece does not store its own place in the
 * recording.
 */
#include "platform/media/recording/piece_list.h"

#include <algorithm>
#include <cstddef>

namespace platform::media {

PieceList::PieceList(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    std::erase_if(pieces_, [](const Piece& p) { return p.frames <= 0; });
}

int64_t PieceList::frames() const {
    int64_t total = 0;
    for (const Piece& p : pieces_) total += p.frames;
    return total;
}

size_t PieceList::insert(int64_t at, Piece piece) {
    int64_t start = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        // A position on a boundary goes before the piece that starts there, with no split.
        if (at <= start) {
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i), piece);
            return i;
        }
        if (at < start + p.frames) {
            // The tail is taken before p is shortened. Inserting {100, 20} at 30 into {0, 100}
            // leaves {0, 30}, {100, 20}, {30, 70} and returns 1.
            Piece tail{p.offset + (at - start), start + p.frames - at};
            p.frames = at - start;
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1, {piece, tail});
            return i + 1;
        }
        start += p.frames;
    }
    pieces_.push_back(piece);
    return pieces_.size() - 1;
}

void PieceList::visit(int64_t from, int64_t count, const std::function<void(int64_t, int64_t)>& visit) const {
    int64_t start = 0;
    for (const Piece& p : pieces_) {
        if (count <= 0) return;
        int64_t end = start + p.frames;
        if (from < end) {
            int64_t skip = std::max<int64_t>(0, from - start);
            int64_t n = std::min(p.frames - skip, count);
            // This calls the callback, whose name hides the method's. With those three pieces, 40
            // frames from 20 give (20, 10), (100, 20) and (30, 10).
            visit(p.offset + skip, n);
            from += n;
            count -= n;
        }
        start = end;
    }
}

}  // namespace platform::media
