// The Directories list of a file dialog as a tree: the drive's root and each
// directory on the way to the current one as open folders, one level deeper
// each, then the current directory's subdirectories as closed folders one level
// below it. It reads the current directory and its subdirectories through
// platform/dos; it does not draw (FilePictures does) nor fill the list.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::commdlg {

enum class FolderKind : WORD { on_path = 0, current = 1, below = 2 };

struct FolderItem {
    std::string text;  // "c:\" for the root, else a lower-case 8.3 name
    int level = 0;
    FolderKind kind = FolderKind::below;

    // The list item data: low word the level, high word the kind.
    DWORD data() const { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(level), static_cast<WORD>(kind))); }
};

class FolderTree {
public:
    // The tree of the current drive's current directory.
    static FolderTree of_current_directory();
    // A tree from a directory's text ("c:\music\old", any case) and its
    // subdirectories' names.
    FolderTree(const std::string& directory, const std::vector<std::string>& subdirectories);

    const std::vector<FolderItem>& items() const { return items_; }
    // The index of the current directory's item.
    int current() const { return current_; }
    // The DOS path that double-clicking item `index` goes to.
    std::string path_of(int index) const;

private:
    std::vector<FolderItem> items_;
    int current_ = 0;
};

}  // namespace platform::commdlg
