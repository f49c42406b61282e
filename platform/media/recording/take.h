// A recording kept on disk: an append-only scratch file, the list of its pieces
// that makes the recording, and the journal that keeps that list beside it. A
// take is the wave device's recording from the first record to the close; the
// close deletes it (a saved take has been copied out, a discarded one is gone).
//
// Threads: while a take records, the writer thread alone calls append(); the
// loop thread may read frames() meanwhile and does everything else when no
// append runs. The journal follows the sound within half a second, so a process
// killed while recording loses at most that and what the capture ring held.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/media.h"
#include "platform/media/recording/piece_list.h"
#include "platform/media/recording/scratch_file.h"
#include "platform/media/recording/take_journal.h"

namespace platform::media {

class Take {
public:
    ~Take();

    // A new, empty take in `folder`; 0 or MCIERR_NO_RECORDING_ROOM.
    static MCIERROR create(const std::string& folder, std::unique_ptr<Take>& out);
    // A take left in `folder` by a run that ended without saving or discarding
    // it, now locked by this one; null when there is none. Left-overs with no
    // sound are deleted on the way. A journal that claims more sound than its
    // scratch file holds is cut to what it does, and one that cannot be read
    // has its take set aside (renamed with ".damaged"); either is said once
    // on stderr.
    static std::unique_ptr<Take> recover(const std::string& folder);

    // Loop thread: opens a piece at frame `at` that append() grows; 0 or
    // MCIERR_NO_RECORDING_ROOM when the disk has no room for it.
    MCIERROR begin(int64_t at);
    // Loop thread: the open piece is done.
    void end();
    // Writer thread: adds sound to the open piece; 0 or MCIERR_DISK_FULL.
    MCIERROR append(const int16_t* samples, size_t count);

    // Writes the journal now (a pause, which may last).
    void journal();

    int64_t frames() const;
    // Frames [from, from + count) of the recording; false when the disk failed.
    bool read(int64_t from, size_t count, int16_t* out) const;

private:
    explicit Take(std::unique_ptr<ScratchFile> scratch);
    bool checkpoint();
    void set_aside();

    std::unique_ptr<ScratchFile> scratch_;
    TakeJournal journal_;
    mutable std::mutex mutex_;
    PieceList pieces_;
    std::optional<size_t> open_;
    int64_t used_ = 0;       // frames of sound in the scratch file
    int64_t reserved_ = 0;   // frames of room the scratch file has
    int64_t journaled_ = 0;  // used_ when the journal was last written
    int64_t synced_ = 0;     // used_ when the sound was last flushed to the disk
    bool kept_ = false;      // set aside as damaged: its files stay
};

}  // namespace platform::media
