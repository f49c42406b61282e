/*
 * Builds the list of DOS drives, either from the kernel's mount table or from a written
 * specification. For mounts, the table is parsed, system mounts are filtered out, and each
 * remaining mount or desktop share gets a kind, names and a lasting key; DriveLetters then turns
 * the keys into letters. What has to be asked of the host goes through the functions of a
 * MountProbe, and host_mount_probe() supplies those that read /sys and /dev. Both ways of building
 * give drives sorted by number, with no more than one specification entry for a letter.
 */
#include "platform/dos/drive_table.h"

#include "platform/dos/desktop_shares.h"
#include "platform/dos/escapes.h"
#include "platform/dos/short_names.h"
#include "platform/kernel/codepage.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace platform::dos {

namespace {

// More shares than drive letters are of no use; a folder of more is not a
// desktop's share folder.
constexpr std::size_t kMostShares = 64;

}  // namespace

// Reads lines such as "36 25 8:1 / /mnt/data rw shared:1 - ext4 /dev/sda1 rw". The number of
// optional fields before the lone "-" varies, so the type and the source are counted from that
// separator. Lines with too few fields on either side are skipped.
std::vector<MountEntry> parse_mount_table(std::string_view text) {
    std::vector<MountEntry> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        auto sep = std::find(f.begin(), f.end(), "-");
        if (f.size() < 6 || sep == f.end() || sep - f.begin() < 6 || f.end() - sep < 3) continue;
        // Unescaping comes after the split: a space in a mount point is written \040 and would
        // otherwise break the field in two.
        mounts.push_back({f[2], unescape_octal(f[4]), *(sep + 1), unescape_octal(*(sep + 2))});
        if (mounts.back().mount_point.empty() || mounts.back().mount_point[0] != '/') mounts.pop_back();
    }
    return mounts;
}

namespace {

bool is_pseudo_fs(const std::string& type) {
    static const std::set<std::string> kPseudo = {
        "proc",      "sysfs",       "cgroup",      "cgroup2",    "devpts",       "mqueue",   "debugfs",
        "tracefs",   "securityfs",  "pstore",      "bpf",        "autofs",       "fusectl",  "configfs",
        "hugetlbfs", "binfmt_misc", "devtmpfs",    "nsfs",       "rpc_pipefs",   "efivarfs", "selinuxfs",
        "squashfs",  "overlay",     "fuse.portal", "fuse.lxcfs", "fuse.snapfuse"};
    return kPseudo.count(type) != 0;
}

// The character after the root must be a slash, so /run covers /run/user but not /runner. The root
// is given without a trailing slash.
bool is_under(std::string_view path, std::string_view root) {
    return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

// The system's own trees hold no user files, and a container's mounts belong
// to the container; removable media are mounted under /run/media, which is kept.
bool is_system_mount_point(const std::string& path) {
    // Tested before the list, where /run would cover it.
    if (is_under(path, "/run/media")) return false;
    for (std::string_view root : {"/proc", "/sys", "/dev", "/run", "/snap", "/var/lib/docker", "/var/lib/containers",
                                  "/var/lib/kubelet", "/var/lib/lxc", "/var/lib/lxd", "/var/snap/lxd"}) {
        if (is_under(path, root)) return true;
    }
    return false;
}

DriveKind kind_of(const MountEntry& m, const MountProbe& probe) {
    static const std::set<std::string> kRemote = {"nfs",        "nfs4",        "cifs",  "smb3",       "smbfs",
                                                  "ncpfs",      "9p",          "afs",   "ceph",       "glusterfs",
                                                  "fuse.sshfs", "fuse.rclone", "davfs", "fuse.davfs2"};
    // The order decides: a disc in a USB drive is a cdrom, although the probe might call its
    // device removable.
    if (m.fs_type == "iso9660" || m.fs_type == "udf" || m.source.rfind("/dev/sr", 0) == 0) return DriveKind::cdrom;
    if (kRemote.count(m.fs_type)) return DriveKind::remote;
    if (m.fs_type == "tmpfs" || m.fs_type == "ramfs") return DriveKind::ramdisk;
    if (probe.is_removable && probe.is_removable(m.device_number)) return DriveKind::removable;
    return DriveKind::fixed;
}

// What a mount is known by from run to run: its file system's UUID, its
// network source, or else its mount point.
std::string mount_key(const MountEntry& m, const MountProbe& probe) {
    // A UUID stays the same when the file system is mounted elsewhere, so it is preferred to the
    // mount point. A device without one falls through to the keys below. The prefixes keep the
    // three sorts of key from being mistaken for one another.
    if (m.source.rfind("/dev/", 0) == 0 && probe.uuid_of) {
        if (const std::string uuid = probe.uuid_of(m.source); !uuid.empty()) return "uuid:" + uuid;
    }
    if (kind_of(m, probe) == DriveKind::remote) return "net:" + unc_name(m.source);
    return "path:" + m.mount_point;
}

Drive drive_of_mount(const MountEntry& m, const MountProbe& probe) {
    Drive d;
    d.root = m.mount_point;
    d.kind = kind_of(m, probe);
    if (d.kind == DriveKind::remote) d.net_name = dos_net_name(unc_name(m.source));
    if (m.source.rfind("/dev/", 0) == 0) {
        if (probe.label_of) d.label = dos_label(probe.label_of(m.source));
        // Only a FAT device has a first sector that DOS could make sense of.
        if (m.fs_type == "vfat" || m.fs_type == "msdos" || m.fs_type == "fat") d.device = m.source;
    }
    return d;
}

std::optional<DriveKind> parse_kind(std::string_view text) {
    static const std::map<std::string, DriveKind, std::less<>> kKinds = {
        {"removable", DriveKind::removable}, {"fixed", DriveKind::fixed},     {"remote", DriveKind::remote},
        {"cdrom", DriveKind::cdrom},         {"ramdisk", DriveKind::ramdisk}, {"", DriveKind::fixed}};
    auto it = kKinds.find(text);
    // An unknown word is told apart from an empty one, which means fixed; drives_from_spec() drops
    // the entry.
    if (it == kKinds.end()) return std::nullopt;
    return it->second;
}

std::string trim_root(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // "/mnt/cd//" becomes "/mnt/cd", while "/" stays as it is.
    return root;
}

std::string real_path(const std::string& path) {
    char buffer[PATH_MAX];
    // A path that cannot be resolved comes back unchanged, so callers can still compare it as
    // text.
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

// The name of the link in `directory` (/dev/disk/by-label, by-uuid) that
// leads to a device, its escapes undone; empty when there is none.
std::string link_to(const std::string& device, const std::string& directory) {
    // The entries are links to device nodes, and the device may itself be given through a link, so
    // both sides are resolved before they are compared.
    const std::string wanted = real_path(device);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir) return std::string();
    while (const dirent* e = readdir(dir.get())) {
        if (e->d_name[0] == '.') continue;
        if (real_path(directory + "/" + e->d_name) == wanted) return unescape_hex(e->d_name);
    }
    return std::string();
}

std::string read_first_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string dos_label(std::string_view host_label) {
    std::string label = dos_upper(kernel::utf8_to_ansi(host_label, '_'));
    // Cut after the conversion, so that the 11 counts bytes of the ANSI text and not of UTF-8.
    if (label.size() > 11) label.resize(11);
    return label;
}

// Brings the usual spellings of a network source to one form: "//nas/music/" gives \\nas\music,
// "user@nas:/srv/music" gives \\nas\srv\music, and a bare "nas" gives \\nas. The user name is
// dropped only in the form with a colon.
std::string unc_name(std::string_view source) {
    std::string server, path;
    if (source.rfind("//", 0) == 0 || source.rfind("\\\\", 0) == 0) {
        const std::string_view rest = source.substr(2);
        const std::size_t slash = rest.find_first_of("/\\");
        server = rest.substr(0, slash);
        if (slash != std::string_view::npos) path = rest.substr(slash + 1);
    } else if (const std::size_t colon = source.find(':'); colon != std::string_view::npos) {
        server = source.substr(0, colon);
        path = source.substr(colon + 1);
        if (const std::size_t at = server.rfind('@'); at != std::string::npos) server.erase(0, at + 1);
    } else {
        server = source;
    }
    while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.erase(0, 1);
    while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    std::replace(path.begin(), path.end(), '/', '\\');
    return "\\\\" + server + (path.empty() ? "" : "\\" + path);
}

std::string dos_net_name(std::string_view host_unc) { return kernel::utf8_to_ansi(host_unc, '_'); }

MountDrives drives_from_mounts(std::string_view mountinfo, const MountProbe& probe, DriveLetters& letters) {
    // A later mount on the same point hides the earlier one.
    std::map<std::string, MountEntry> by_point;
    for (auto& m : parse_mount_table(mountinfo)) {
        // The root is wanted whatever its type: in a container it is often an overlay, which
        // is_pseudo_fs() would refuse.
        const bool wanted = m.mount_point == "/" || is_desktop_share_mount(m) ||
                            (!is_pseudo_fs(m.fs_type) && !is_system_mount_point(m.mount_point));
        if (!wanted) {
            // An unwanted mount hides what was mounted there before just as a wanted one does, so
            // the earlier entry goes too.
            by_point.erase(m.mount_point);
            continue;
        }
        by_point[m.mount_point] = m;
    }
    MountDrives result;
    if (auto root = by_point.find("/"); root != by_point.end()) {
        result.drives.push_back(drive_of_mount(root->second, probe));
        // 2 is C:, which DriveLetters does not hand out.
        result.drives.back().number = 2;
    }
    // Every other drive, in order of mount point, with the key it is known by.
    std::vector<Drive> others;
    // Filled in step with `others`: the same index means the same drive in both, and in the
    // letters assigned below.
    std::vector<DriveLetters::Wanted> wanted;
    std::set<std::string> keys;
    auto add = [&](Drive d, std::string key) {
        // Keys must differ for each drive to get its own letter. With one share mounted at /mnt/a
        // and /mnt/b, the first keeps its "net:" key and the second becomes "path:/mnt/b".
        if (keys.count(key)) key = "path:" + d.root;  // the same share mounted twice
        keys.insert(key);
        wanted.push_back({key, d.kind == DriveKind::removable});
        others.push_back(std::move(d));
    };
    for (const auto& [point, m] : by_point) {
        if (point == "/") continue;
        if (is_desktop_share_mount(m)) {
            for (auto& share : desktop_shares(m, probe)) {
                Drive d;
                d.root = share.root;
                d.kind = share.device ? DriveKind::removable : DriveKind::remote;
                d.net_name = dos_net_name(share.unc);
                add(std::move(d), share.device ? "path:" + share.root : "net:" + share.unc);
            }
            continue;
        }
        // A single file can be a mount point too, as /etc/hosts often is in a container; it cannot
        // be the root of a drive.
        if (probe.is_directory && !probe.is_directory(point)) continue;
        Drive d = drive_of_mount(m, probe);
        add(std::move(d), mount_key(m, probe));
    }
    // All mounts are passed in one call, so that the book knows which are present before it gives
    // away the letter of one that is gone.
    const std::vector<int> assigned = letters.assign(wanted);
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (assigned[i] < 0) {
            result.unplaced.push_back(others[i].root);
            continue;
        }
        others[i].number = assigned[i];
        result.drives.push_back(std::move(others[i]));
    }
    // Letters remembered from earlier runs need not follow the order of mount points.
    std::sort(result.drives.begin(), result.drives.end(),
              [](const Drive& a, const Drive& b) { return a.number < b.number; });
    return result;
}

// Entries have the form letter=root:kind:label:network name, separated by semicolons, with
// everything after the root optional. A malformed entry is skipped and the others still count.
std::vector<Drive> drives_from_spec(std::string_view spec) {
    std::vector<Drive> drives;
    std::array<bool, 26> used{};
    std::size_t start = 0;
    while (start <= spec.size()) {
        std::size_t end = spec.find(';', start);
        if (end == std::string_view::npos) end = spec.size();
        const std::string_view entry = spec.substr(start, end - start);
        start = end + 1;
        if (entry.size() < 3 || entry[1] != '=') continue;
        const int letter = std::toupper(static_cast<unsigned char>(entry[0])) - 'A';
        // The first valid entry for a letter wins. The letter is marked as used only at the end of
        // the loop, so a rejected entry does not block a later one.
        if (letter < 0 || letter >= 26 || used[letter]) continue;
        // Fields are split at the first three colons; the network name keeps any after them.
        std::vector<std::string> f;
        std::string_view rest = entry.substr(2);
        // "D=/mnt/nas:remote:MUSIC:\\nas\music" gives the root, the kind and the label here and
        // leaves \\nas\music in `rest`. Without a further colon the loop ends early with `rest`
        // empty.
        for (int i = 0; i < 3; ++i) {
            const std::size_t colon = rest.find(':');
            f.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (colon == std::string_view::npos) break;
        }
        if (!rest.empty() || f.size() == 3) f.emplace_back(rest);
        const auto kind = parse_kind(f.size() > 1 ? f[1] : "");
        // f[0] is there even for a short entry, as the first pass of the loop always adds a field.
        if (f[0].empty() || f[0][0] != '/' || !kind) continue;
        Drive d;
        d.number = letter;
        d.root = trim_root(f[0]);
        d.kind = *kind;
        if (f.size() > 2) d.label = dos_label(f[2]);
        if (f.size() > 3) d.net_name = dos_net_name(f[3]);
        used[letter] = true;
        drives.push_back(std::move(d));
    }
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) { return a.number < b.number; });
    return drives;
}

MountProbe host_mount_probe() {
    MountProbe probe;
    probe.is_removable = [](const std::string& number) {
        const std::string base = "/sys/dev/block/" + number;
        std::string value = read_first_line(base + "/removable");
        // A partition has no such file of its own. /sys/dev/block/8:1 is a link into the disk's
        // directory, so ".." leads from the partition to the disk.
        if (value.empty()) value = read_first_line(base + "/../removable");  // a partition
        // Many USB disks and card readers say they are not removable; being on
        // a USB bus says they are.
        return value == "1" || real_path(base).find("/usb") != std::string::npos;
    };
    probe.label_of = [](const std::string& device) { return link_to(device, "/dev/disk/by-label"); };
    probe.uuid_of = [](const std::string& device) { return link_to(device, "/dev/disk/by-uuid"); };
    probe.subdirectories = [](const std::string& path) {
        std::vector<std::string> names;
        std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
        // A folder that cannot be opened gives an empty list, and one with very many entries is
        // read no further than the limit.
        while (dir && names.size() < kMostShares) {
            const dirent* e = readdir(dir.get());
            if (!e) break;
            // Some file systems do not report a type, so an unknown one is let through, and the
            // list can hold names that are not directories.
            if (e->d_name[0] != '.' && (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN)) names.emplace_back(e->d_name);
        }
        return names;
    };
    probe.is_directory = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    return probe;
}

}  // namespace platform::dos
