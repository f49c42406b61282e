/*
 * Keeps the drive table in the object behind loaded_drives() and answers lookups by number or host
 * path from it. all_drives() fills the table on the first call after a reload, so the other
 * lookups go through it before they touch module_drive, which is only as fresh as that call.
 * reload_drives() merely marks the table stale. The finders return pointers into the table, which
 * should not be held across a reload.
 */
#include "platform/dos/drives.h"

#include "platform/dos/dos_state.h"
#include "platform/dos/drive_letter_file.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/loaded_drives.h"
#include "platform/dos/paths.h"
#include "platform/kernel.h"
#include "platform/kernel/instance.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform::dos {

namespace {

std::string host_mount_table() {
    std::ifstream in("/proc/self/mountinfo");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

MountSource host_mounts() { return {host_mount_table, host_mount_probe()}; }

// The machine's table, with the letters the user's drives had before.
std::vector<Drive> load_table() {
    // A variable that is set but empty still counts, so the mounts are consulted only when it is
    // absent altogether.
    if (const char* spec = std::getenv("SONATINE_DRIVES")) return drives_from_spec(spec);
    const MountSource& source = loaded_drives().mounts;
    const DriveLetterFile file(DriveLetterFile::default_path());
    DriveLetters letters = file.load();
    MountDrives found = drives_from_mounts(source.mount_table(), source.probe, letters);
    // drives_from_mounts has added the letters of new mounts to `letters`; saving them is what
    // lets a later load give the same mount the same letter.
    file.save(letters);
    for (const auto& root : found.unplaced)
        std::fprintf(stderr, "sonatine: no drive letter is left for %s\n", root.c_str());
    return std::move(found.drives);
}

// The program's own folder, when no drive reaches it by a DOS path (it lies
// outside them all, or too deep), stands on a letter of its own that no list
// shows and GetDriveType does not tell: so the program's module always has a
// full DOS name, and its help file is found beside it.
std::optional<Drive> module_drive(const std::vector<Drive>& drives) {
    const std::string module = kernel::module_file_path();
    std::string dos;
    if (module.empty() || module[0] != '/' || host_to_dos_path(module, dos)) return std::nullopt;
    std::array<bool, 26> used{};
    for (const auto& d : drives) used[d.number] = true;
    // Goes from Z: (25) down to D: (3), so A:, B: and C: are never taken; with Z: in use the
    // folder gets Y:. If all of these are used, there is no module drive.
    for (int letter = 25; letter > 2; --letter) {
        if (used[letter]) continue;
        Drive d;
        d.number = letter;
        d.root = std::filesystem::path(module).parent_path().string();
        return d;
    }
    return std::nullopt;
}

const Drive* find_listed_drive(int drive) {
    for (const auto& d : all_drives()) {
        if (d.number == drive) return &d;
    }
    return nullptr;
}

}  // namespace

LoadedDrives::LoadedDrives() : mounts(host_mounts()) {}

const std::vector<Drive>& all_drives() {
    auto& s = loaded_drives();
    if (!s.loaded) {
        s.drives = load_table();
        s.module_drive.reset();
        s.loaded = true;
        // `loaded` is already set and the old module drive cleared, so a lookup made while
        // module_drive() works sees the new listed drives alone and does not start another load.
        s.module_drive = module_drive(s.drives);
    }
    return s.drives;
}

const Drive* find_drive(int drive) {
    if (const Drive* d = find_listed_drive(drive)) return d;
    const auto& module = loaded_drives().module_drive;
    return module && module->number == drive ? &*module : nullptr;
}

UINT drive_type(int drive) {
    const Drive* d = find_listed_drive(drive);
    if (!d) return DRIVE_NO_ROOT_DIR;
    switch (d->kind) {
        case DriveKind::removable:
            return DRIVE_REMOVABLE;
        case DriveKind::fixed:
        case DriveKind::ramdisk:
            return DRIVE_FIXED;
        case DriveKind::remote:
        case DriveKind::cdrom:
            return DRIVE_REMOTE;
    }
    return DRIVE_UNKNOWN;
}

const Drive* drive_of_host_path(std::string_view host_path, bool listed_only) {
    const Drive* best = nullptr;
    auto consider = [&](const Drive& d) {
        // The character after the root must be a slash or the end: /home/me holds /home/me/a but
        // not /home/melon. The root / is handled apart, as its slash is already part of it.
        const bool inside = d.root == "/" ? !host_path.empty() && host_path[0] == '/'
                                          : host_path.substr(0, d.root.size()) == d.root &&
                                                (host_path.size() == d.root.size() || host_path[d.root.size()] == '/');
        // Strictly longer, so between equal roots the first considered stays, and a listed drive
        // is preferred to the program's own.
        if (inside && (!best || d.root.size() > best->root.size())) best = &d;
    };
    for (const auto& d : all_drives()) consider(d);
    if (const auto& module = loaded_drives().module_drive; module && !listed_only) consider(*module);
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

void use_mount_source(MountSource source) {
    loaded_drives().mounts = source.mount_table ? std::move(source) : host_mounts();
}

void reload_drives() {
    auto& s = loaded_drives();
    s.loaded = false;
    ++s.generation;
}

unsigned drive_table_generation() {
    all_drives();
    return loaded_drives().generation;
}

}  // namespace platform::dos
