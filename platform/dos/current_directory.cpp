/*
 * Keeps the drive and the directories that relative DOS paths start from. Every public method but
 * text() first compares the drive table's generation with the one last seen and starts over when
 * it differs, so no directory outlives the table it belonged to. Changes go through the path
 * resolver and are stored only once the target proves usable.
 */
#include "platform/dos/current_directory.h"

#include "platform/dos/drives.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/paths.h"

#include <unistd.h>

#include <climits>

namespace platform::dos {

void CurrentDirectory::ensure_current() {
    if (generation_ != drive_table_generation()) start();
}

void CurrentDirectory::start() {
    // Recorded first: a call that comes back to this object while text() resolves a path below
    // finds the generation equal and does not start over.
    generation_ = drive_table_generation();
    for (auto& dir : dirs_) dir.clear();
    const auto& drives = all_drives();
    drive_ = find_drive(2) ? 2 : drives.empty() ? -1 : drives.front().number;

    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return;
    const std::string cwd = buffer;
    const Drive* d = drive_of_host_path(cwd, true);
    if (!d) return;
    std::vector<std::string> names;
    // With root /mnt/data, /mnt/data/music/live gives "music" and "live". The slash is skipped
    // only where there is one, because the root "/" already includes it.
    for (std::size_t start = d->root.size(); start < cwd.size();) {
        if (cwd[start] == '/') ++start;
        const std::size_t end = std::min(cwd.find('/', start), cwd.size());
        if (end > start) names.push_back(cwd.substr(start, end - start));
        start = end;
    }
    const int previous = drive_;
    drive_ = d->number;
    dirs_[drive_] = names;
    // A working directory DOS cannot name (too deep) is no start-up directory.
    std::string text;
    if (!this->text(drive_, text)) {
        dirs_[drive_].clear();
        drive_ = previous;
    }
}

int CurrentDirectory::drive() {
    ensure_current();
    return drive_;
}

const std::vector<std::string>& CurrentDirectory::directory(int drive) {
    ensure_current();
    static const std::vector<std::string> kRoot;
    return drive >= 0 && drive < 26 ? dirs_[drive] : kRoot;
}

bool CurrentDirectory::set_drive(int drive) {
    ensure_current();
    const Drive* d = find_drive(drive);
    if (!d || !is_usable_directory(d->root)) return false;
    // The remembered directory may have been removed since; clearing it leaves the drive at its
    // root.
    if (!is_usable_directory(host_path_of(drive, dirs_[drive]))) dirs_[drive].clear();
    drive_ = drive;
    return true;
}

bool CurrentDirectory::change_directory(std::string_view dos_path) {
    ensure_current();
    ResolvedPath path;
    if (!resolve_dos_path(dos_path, LastName::must_exist, path) || !path.directory) return false;
    if (!is_usable_directory(host_path_of(path.drive, path.host_names))) return false;
    dirs_[path.drive] = path.host_names;
    return true;
}

bool CurrentDirectory::change_drive_and_directory(std::string_view dos_path) {
    ensure_current();
    std::string_view rest;
    const int drive = split_drive(dos_path, rest);
    if (drive < 0) return change_directory(dos_path);
    const int previous = drive_;
    if (!set_drive(drive)) return false;
    // Only the drive needs putting back, as change_directory() stores nothing when it fails.
    if (rest.empty() || change_directory(dos_path)) return true;
    drive_ = previous;
    return false;
}

bool CurrentDirectory::text(int drive, std::string& out) {
    ResolvedPath path;
    // For drive 2 this is "C:.", the current directory of that drive.
    const std::string spec{static_cast<char>('A' + drive), ':', '.'};
    if (drive < 0 || drive >= 26 || !resolve_dos_path(spec, LastName::must_exist, path)) return false;
    out = dos_text_of(drive, path.dos_names);
    return true;
}

}  // namespace platform::dos
