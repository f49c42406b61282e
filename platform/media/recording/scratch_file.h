// The scratch file of one take: 16-bit mono samples, appended by the writer
// thread and read back by save and playback (positioned reads and writes, so
// the two never share a file offset). The file is locked for as long as it is
// open, so two running copies of the program never use the same take, and a
// take whose lock can be taken belongs to a run that ended.
//
// Room is reserved ahead of the writing (the file's size runs ahead of its
// sound), so a full disk shows when a take starts, not a second later; how
// much of the file is sound is the take's journal's to say.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media.h"

namespace platform::media {

class ScratchFile {
public:
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // A new, locked scratch file in `folder` (made if missing); 0 or
    // MCIERR_NO_RECORDING_ROOM.
    static MCIERROR create(const std::string& folder, std::unique_ptr<ScratchFile>& out);
    // The file at `path`, locked; null when it is in use or cannot be opened.
    static std::unique_ptr<ScratchFile> claim(const std::string& path);

    // The path without its extension; the journal is named after it.
    const std::string& base() const { return base_; }
    // Frames the file's size covers (sound and reserved room).
    int64_t size_frames() const;
    // Makes the file hold at least `frames` frames; false when the disk refuses.
    bool reserve(int64_t frames);
    bool write(int64_t frame, const int16_t* samples, size_t count);
    bool read(int64_t frame, int16_t* samples, size_t count) const;
    // Flushes what was written to the disk.
    bool sync();
    // Deletes the file and its journal.
    void remove();

private:
    ScratchFile(int fd, std::string base) : fd_(fd), base_(std::move(base)) {}

    int fd_;
    std::string base_;
};

}  // namespace platform::media
