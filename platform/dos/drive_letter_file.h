// The file that keeps the drive letters of one user from run to run:
// $XDG_STATE_HOME/sonatine/drives, or ~/.local/state/sonatine/drives. It is
// replaced whole by a rename, so that a crash leaves the old file or the new
// one, never half of one. A file that cannot be read as a book of letters (a
// FIFO or a device at its name among them, which are not waited for) is
// set aside (renamed with ".damaged") with one line on stderr and the letters
// start again; a state directory that cannot be written only costs the
// letters their memory, never the start.
#pragma once

#include "platform/dos/drive_letters.h"

#include <string>

namespace platform::dos {

class DriveLetterFile {
public:
    // The file of the user running the program; empty when neither
    // XDG_STATE_HOME nor HOME says where that is.
    static std::string default_path();

    explicit DriveLetterFile(std::string path) : path_(std::move(path)) {}

    DriveLetters load() const;
    // Writes the book when its text differs from what load() read.
    void save(const DriveLetters& letters) const;

private:
    std::string path_;
    mutable std::string loaded_text_;
};

}  // namespace platform::dos
