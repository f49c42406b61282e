#include "platform/dos/drives.h"

#include "platform/dos/drive_letter_file.h"
#include "platform/dos/drive_table.h"
#include "platform/kernel.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace platform::dos {

namespace {

// The drive table in use: loaded on first use, replaced by reload_drives.
struct DriveTableState {
    bool loaded = false;
    unsigned generation = 0;
    std::vector<Drive> drives;
};

DriveTableState& state() {
    static DriveTableState s;
    return s;
}

// The machine's table, with the letters the user's drives had before.
std::vector<Drive> load_table() {
    if (const char* spec = std::getenv("SONATINE_DRIVES")) return drives_from_spec(spec);
    std::ifstream in("/proc/self/mountinfo");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DriveLetterFile file(DriveLetterFile::default_path());
    DriveLetters letters = file.load();
    MountDrives found = drives_from_mounts(text, host_mount_probe(), letters);
    file.save(letters);
    for (const auto& root : found.unplaced) std::fprintf(stderr, "sonatine: no drive letter is left for %s\n", root.c_str());
    return std::move(found.drives);
}

}  // namespace

const std::vector<Drive>& all_drives() {
    auto& s = state();
    if (!s.loaded) {
        s.drives = load_table();
        s.loaded = true;
    }
    return s.drives;
}

const Drive* find_drive(int drive) {
    for (const auto& d : all_drives()) {
        if (d.number == drive) return &d;
    }
    return nullptr;
}

UINT drive_type(int drive) {
    const Drive* d = find_drive(drive);
    if (!d) return DRIVE_NO_ROOT_DIR;
    switch (d->kind) {
        case DriveKind::removable: return DRIVE_REMOVABLE;
        case DriveKind::fixed:
        case DriveKind::ramdisk: return DRIVE_FIXED;
        case DriveKind::remote:
        case DriveKind::cdrom: return DRIVE_REMOTE;
    }
    return DRIVE_UNKNOWN;
}

const Drive* drive_of_host_path(std::string_view host_path) {
    const Drive* best = nullptr;
    for (const auto& d : all_drives()) {
        const bool inside = d.root == "/" ? !host_path.empty() && host_path[0] == '/'
                                          : host_path.substr(0, d.root.size()) == d.root &&
                                                (host_path.size() == d.root.size() || host_path[d.root.size()] == '/');
        if (inside && (!best || d.root.size() > best->root.size())) best = &d;
    }
    return best;
}

int cdrom_drive_count() {
    int count = 0;
    for (const auto& d : all_drives()) count += d.kind == DriveKind::cdrom;
    return count;
}

bool is_cdrom_drive(int drive) {
    const Drive* d = find_drive(drive);
    return d && d->kind == DriveKind::cdrom;
}

void reload_drives() {
    auto& s = state();
    s.loaded = false;
    ++s.generation;
}

unsigned drive_table_generation() {
    all_drives();
    return state().generation;
}

}  // namespace platform::dos
