// The task's current drive and the current directory of every drive, as DOS
// keeps them. Directories are held as host names below the drive's root, so
// that a short name changing (a clashing file added) never moves them.
//
// At start (and after the drive table is reloaded) the current drive and its
// directory come from the process's working directory when that lies inside a
// drive; otherwise C:\ (or the first drive's root) is current. Every other
// drive starts at its root. The process's own working directory is never
// changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

class CurrentDirectory {
public:
    // The current drive (0 = A), or -1 when the table has no drive at all.
    int drive();
    // Makes a drive current; false when it does not exist or its root cannot be
    // entered. A remembered directory that has gone meanwhile falls back to the root.
    bool set_drive(int drive);
    // The host names from the drive's root down to its current directory.
    const std::vector<std::string>& directory(int drive);
    // DOS chdir: changes the current directory of the drive the path names
    // (the current drive when it names none); the current drive stays.
    bool change_directory(std::string_view dos_path);
    // Makes the drive the path names current and changes to the directory,
    // both or neither; "c:" alone changes only the drive.
    bool change_drive_and_directory(std::string_view dos_path);
    // "C:\MUSIC" (upper case, short names); false when the directory has gone
    // or its path would be longer than 79 characters.
    bool text(int drive, std::string& out);

private:
    void ensure_current();
    void start();
    unsigned generation_ = static_cast<unsigned>(-1);
    int drive_ = -1;
    std::vector<std::vector<std::string>> dirs_ = std::vector<std::vector<std::string>>(26);
};

// The task's current drive and directories.
CurrentDirectory& current_directory();

}  // namespace platform::dos
