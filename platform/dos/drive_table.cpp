#include "platform/dos/drive_table.h"

#include "platform/dos/codepage.h"
#include "platform/dos/short_names.h"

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

struct Mount {
    std::string device_number;  // "major:minor"
    std::string mount_point;
    std::string fs_type;
    std::string source;
};

// Mount points and sources in the mount table escape space, tab, newline and
// backslash as three octal digits.
std::string unescape_octal(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 3)), nullptr, 8));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<Mount> parse_mountinfo(std::string_view text) {
    std::vector<Mount> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        auto sep = std::find(f.begin(), f.end(), "-");
        if (f.size() < 6 || sep == f.end() || f.end() - sep < 3) continue;
        mounts.push_back({f[2], unescape_octal(f[4]), *(sep + 1), unescape_octal(*(sep + 2))});
    }
    return mounts;
}

bool is_pseudo_fs(const std::string& type) {
    static const std::set<std::string> kPseudo = {
        "proc",     "sysfs",    "cgroup",  "cgroup2",   "devpts",      "mqueue",    "debugfs",
        "tracefs",  "securityfs", "pstore", "bpf",      "autofs",      "fusectl",   "configfs",
        "hugetlbfs", "binfmt_misc", "devtmpfs", "nsfs", "rpc_pipefs", "efivarfs", "selinuxfs",
        "squashfs", "overlay",  "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse"};
    return kPseudo.count(type) != 0;
}

// The system's own trees hold no user files; removable media are mounted
// under /run/media, which is kept.
bool is_system_mount_point(const std::string& path) {
    auto under = [&](std::string_view root) {
        return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
    };
    if (under("/run/media")) return false;
    return under("/proc") || under("/sys") || under("/dev") || under("/run") || under("/snap");
}

DriveKind kind_of(const Mount& m, const MountProbe& probe) {
    static const std::set<std::string> kRemote = {"nfs",  "nfs4",      "cifs",      "smb3",         "smbfs",
                                                  "ncpfs", "9p",       "afs",       "ceph",         "glusterfs",
                                                  "fuse.sshfs", "fuse.rclone", "davfs", "fuse.davfs2"};
    if (m.fs_type == "iso9660" || m.fs_type == "udf" || m.source.rfind("/dev/sr", 0) == 0) return DriveKind::cdrom;
    if (kRemote.count(m.fs_type)) return DriveKind::remote;
    if (m.fs_type == "tmpfs" || m.fs_type == "ramfs") return DriveKind::ramdisk;
    if (probe.is_removable && probe.is_removable(m.device_number)) return DriveKind::removable;
    return DriveKind::fixed;
}

Drive drive_of_mount(const Mount& m, const MountProbe& probe) {
    Drive d;
    d.root = m.mount_point;
    d.kind = kind_of(m, probe);
    if (d.kind == DriveKind::remote) d.net_name = unc_name(m.source);
    if (m.source.rfind("/dev/", 0) == 0) {
        if (probe.label_of) d.label = dos_label(probe.label_of(m.source));
        // Only a FAT device has a first sector that DOS could make sense of.
        if (m.fs_type == "vfat" || m.fs_type == "msdos" || m.fs_type == "fat") d.device = m.source;
    }
    return d;
}

// The first free letter from `from`, or -1.
int free_letter(const std::array<bool, 26>& used, int from) {
    for (int i = from; i < 26; ++i) {
        if (!used[i]) return i;
    }
    return -1;
}

std::optional<DriveKind> parse_kind(std::string_view text) {
    static const std::map<std::string, DriveKind, std::less<>> kKinds = {
        {"removable", DriveKind::removable}, {"fixed", DriveKind::fixed},     {"remote", DriveKind::remote},
        {"cdrom", DriveKind::cdrom},         {"ramdisk", DriveKind::ramdisk}, {"", DriveKind::fixed}};
    auto it = kKinds.find(text);
    if (it == kKinds.end()) return std::nullopt;
    return it->second;
}

std::string trim_root(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

// Labels in /dev/disk/by-label escape unsafe bytes as \xHH.
std::string unescape_hex(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\\x" && i + 3 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string real_path(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

std::string read_first_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string dos_label(std::string_view host_label) {
    std::string label = dos_upper(utf8_to_ansi(host_label, '_'));
    if (label.size() > 11) label.resize(11);
    return label;
}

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

std::vector<Drive> drives_from_mounts(std::string_view mountinfo, const MountProbe& probe) {
    // A later mount on the same point hides the earlier one.
    std::map<std::string, Mount> by_point;
    for (auto& m : parse_mountinfo(mountinfo)) {
        if (m.mount_point != "/" && (is_pseudo_fs(m.fs_type) || is_system_mount_point(m.mount_point))) {
            by_point.erase(m.mount_point);
            continue;
        }
        by_point[m.mount_point] = m;
    }
    std::array<bool, 26> used{};
    used[0] = used[1] = true;  // A: and B: are kept for removable media
    std::vector<Drive> drives;
    auto place = [&](Drive d, int letter) {
        if (letter < 0) return;
        used[letter] = true;
        d.number = letter;
        drives.push_back(std::move(d));
    };
    if (auto root = by_point.find("/"); root != by_point.end()) place(drive_of_mount(root->second, probe), 2);
    std::vector<Drive> others;
    for (const auto& [point, m] : by_point) {  // sorted by mount point
        if (point == "/" || (probe.is_directory && !probe.is_directory(point))) continue;
        others.push_back(drive_of_mount(m, probe));
    }
    int removable_letter = 0;
    for (auto& d : others) {
        if (d.kind == DriveKind::removable && removable_letter < 2) place(std::move(d), removable_letter++);
    }
    for (auto& d : others) {
        if (!d.root.empty()) place(std::move(d), free_letter(used, 3));
    }
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) { return a.number < b.number; });
    return drives;
}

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
        if (letter < 0 || letter >= 26 || used[letter]) continue;
        // Fields are split at the first three colons; the network name keeps any after them.
        std::vector<std::string> f;
        std::string_view rest = entry.substr(2);
        for (int i = 0; i < 3; ++i) {
            const std::size_t colon = rest.find(':');
            f.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (colon == std::string_view::npos) break;
        }
        if (!rest.empty() || f.size() == 3) f.emplace_back(rest);
        const auto kind = parse_kind(f.size() > 1 ? f[1] : "");
        if (f[0].empty() || f[0][0] != '/' || !kind) continue;
        Drive d;
        d.number = letter;
        d.root = trim_root(f[0]);
        d.kind = *kind;
        if (f.size() > 2) d.label = dos_label(f[2]);
        if (f.size() > 3) d.net_name = f[3];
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
        if (value.empty()) value = read_first_line(base + "/../removable");  // a partition
        return value == "1";
    };
    probe.label_of = [](const std::string& device) {
        const std::string wanted = real_path(device);
        std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("/dev/disk/by-label"), closedir);
        if (!dir) return std::string();
        while (const dirent* e = readdir(dir.get())) {
            if (e->d_name[0] == '.') continue;
            if (real_path(std::string("/dev/disk/by-label/") + e->d_name) == wanted) return unescape_hex(e->d_name);
        }
        return std::string();
    };
    probe.is_directory = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    return probe;
}

}  // namespace platform::dos
