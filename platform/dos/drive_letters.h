// Which drive letter each mount has had, so that a mount keeps its letter
// across runs and across other mounts coming and going. A mount is known by a
// key (its device's UUID, its network source, or else its mount point). A key
// seen before gets its letter back; a new one takes the lowest free letter
// (A: or B: first for removable media, D: onwards otherwise). The letter of a
// mount that is gone stays reserved; only when no letter is free at all is the
// one of the mount gone longest given to a newcomer. C: is the root file
// system's and is not kept here.
//
// Pure: it neither reads nor writes the file it is kept in
// (platform/dos/drive_letter_file.h does).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

class DriveLetters {
public:
    struct Wanted {
        std::string key;
        bool removable = false;
    };

    // The book from the text of its file; nullopt when the text is damaged.
    static std::optional<DriveLetters> parse(std::string_view text);
    std::string text() const;

    // The letter (0 = A:) of each mount present in this run, in the order
    // given, or -1 for one that finds no letter. Marks them all as seen now.
    std::vector<int> assign(const std::vector<Wanted>& mounts);

private:
    struct Entry {
        int letter = 0;
        unsigned long last_run = 0;  // the run that last saw the mount
        std::string key;
    };
    Entry* find(std::string_view key);
    int free_letter(bool removable) const;
    int oldest_gone() const;

    unsigned long run_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace platform::dos
