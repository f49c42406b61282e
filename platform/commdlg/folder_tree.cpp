/*
 * Builds the Directories tree as a flat vector and turns an index in it back into a DOS path. The
 * order carries the structure: root, then the directories down to the current one, then its
 * subdirectories. Up to current_ an item's index equals its level, and path_of relies on that.
 */
#include "platform/commdlg/folder_tree.h"

#include "platform/dos/current_directory.h"
#include "platform/dos/listing.h"
#include "platform/kernel/codepage.h"
#include "platform/user.h"

namespace platform::commdlg {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return text;
}

// The subdirectories of the current directory, without "..".
std::vector<std::string> current_subdirectories() {
    std::vector<std::string> names;
    for (const dos::ListedEntry& listed : dos::list_entries("*.*", DDL_DIRECTORY | DDL_EXCLUSIVE)) {
        const std::string& entry = listed.text;
        // Directories are listed in brackets, so "[old]" yields "old"; entries without brackets,
        // or with nothing between them, are dropped.
        if (entry.size() < 3 || entry.front() != '[' || entry == "[..]") continue;
        names.push_back(entry.substr(1, entry.size() - 2));
    }
    return names;
}

}  // namespace

FolderTree FolderTree::of_current_directory() {
    auto& cwd = dos::current_directory();
    std::string text;
    // If the directory's text cannot be had, the tree shows the drive's root.
    if (!cwd.text(cwd.drive(), text)) text = std::string(1, static_cast<char>('A' + cwd.drive())) + ":\\";
    return FolderTree(text, current_subdirectories());
}

FolderTree::FolderTree(const std::string& directory, const std::vector<std::string>& subdirectories) {
    const std::string dir = lower(directory);
    // The text must begin with a drive root such as "c:\"; these three characters keep their
    // backslash.
    items_.push_back({dir.substr(0, 3), 0, FolderKind::on_path});
    std::size_t start = 3;
    // For "c:\music\old" this adds "music" at level 1 and "old" at level 2, so current_ becomes 2
    // and subdirectories get level 3. For "c:\" the loop does not run and current_ is 0.
    while (start < dir.size()) {
        std::size_t end = dir.find('\\', start);
        if (end == std::string::npos) end = dir.size();
        items_.push_back({dir.substr(start, end - start), static_cast<int>(items_.size()), FolderKind::on_path});
        start = end + 1;
    }
    current_ = static_cast<int>(items_.size()) - 1;
    items_[current_].kind = FolderKind::current;
    for (const std::string& name : subdirectories) items_.push_back({lower(name), current_ + 1, FolderKind::below});
}

// The index must be that of an existing item. The root already ends in a backslash, so no
// separator follows it: "c:\" and "music" give "c:\music", and a deeper "old" adds "\old".
std::string FolderTree::path_of(int index) const {
    const int last = index <= current_ ? index : current_;
    std::string path = items_[0].text;
    for (int i = 1; i <= last; ++i) path += (i > 1 ? "\\" : "") + items_[i].text;
    if (index > current_) path += (current_ > 0 ? "\\" : "") + items_[index].text;
    return path;
}

}  // namespace platform::commdlg
