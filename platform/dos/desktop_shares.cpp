/*
 * Turns the folder names under a desktop's FUSE mount into a list of shares with their folders and
 * UNC names. desktop_shares() picks the reader by file system type: kio_fuse_shares() walks two
 * levels, protocol and then server, while gvfs folders lie one level down and are parsed from
 * their names by gvfs_share(). Both readers build UNC names with unc_of(), and the result is
 * sorted by folder. Folder names come through the probe's subdirectories call, so no directory is
 * opened here.
 */
#include "platform/dos/desktop_shares.h"

#include "platform/dos/escapes.h"

#include <algorithm>
#include <map>

namespace platform::dos {

namespace {

// "a=1,b=2" as a map, the values unescaped.
std::map<std::string, std::string, std::less<>> key_values(std::string_view text) {
    std::map<std::string, std::string, std::less<>> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // The text is split before values are unescaped, so an escaped comma or equals sign inside
        // a value cannot split it. A pair without '=' is dropped, and a repeated key keeps its
        // last value.
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            out[std::string(pair.substr(0, equals))] = unescape_percent(pair.substr(equals + 1));
    }
    return out;
}

// The host of a URL authority: "me@nas:2222" is "nas".
std::string authority_host(std::string_view authority) {
    // The last '@' ends the user part, so a user name that contains one itself is still cut off
    // whole.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host has colons of its own, so it ends at the ']' and not at the first
    // colon.
    if (!authority.empty() && authority.front() == '[')
        return std::string(authority.substr(1, authority.find(']') - 1));
    return std::string(authority.substr(0, authority.find(':')));
}

// Empty parts are skipped, so leading, doubled and trailing slashes leave no trace: "nas" with
// "/a//b/" gives "\\nas\a\b", and an empty path gives "\\nas" alone.
std::string unc_of(std::string_view server, std::string_view path) {
    std::string unc = "\\\\" + std::string(server);
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) unc += "\\" + std::string(path.substr(start, end - start));
        start = end + 1;
    }
    return unc;
}

// Only the folders kio-fuse makes itself are read: below a server's folder
// every listing is a request to the server, which start-up must not wait for.
// So a server is one drive, its shares the folders of its root.
std::vector<DesktopShare> kio_fuse_shares(const std::string& root, const MountProbe& probe) {
    std::vector<DesktopShare> shares;
    for (const auto& protocol : probe.subdirectories(root)) {
        const std::string protocol_dir = root + "/" + protocol;
        for (const auto& authority : probe.subdirectories(protocol_dir)) {
            const std::string host = authority_host(authority);
            // An authority such as "me@" has no host and would give a UNC name without a server.
            if (!host.empty()) shares.push_back({protocol_dir + "/" + authority, unc_of(host, ""), false});
        }
    }
    return shares;
}

}  // namespace

bool is_desktop_share_mount(const MountEntry& mount) {
    return mount.fs_type == "fuse.gvfsd-fuse" || mount.fs_type == "fuse.kio-fuse";
}

bool gvfs_share(std::string_view name, DesktopShare& share) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view type = name.substr(0, colon);
    const auto values = key_values(name.substr(colon + 1));
    auto value = [&values](std::string_view key) {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    share.device = type == "mtp" || type == "gphoto2" || type == "afc";
    const std::string host = value("host").empty() ? value("server") : value("host");
    // This test comes before the device case, so a phone's folder needs a host as well. On false,
    // share.device has already been written, so the caller must not use the share.
    if (host.empty()) return false;
    if (share.device) {
        share.unc.clear();
        return true;
    }
    // The first of the three keys with a value names the path: "smb-share:server=nas,share=music"
    // gives "\\nas\music". With none of them the UNC name is the server alone.
    std::string path = value("share");
    if (path.empty()) path = value("volume");
    if (path.empty()) path = value("prefix");
    share.unc = unc_of(host, path);
    return true;
}

std::vector<DesktopShare> desktop_shares(const MountEntry& mount, const MountProbe& probe) {
    if (!probe.subdirectories) return {};
    std::vector<DesktopShare> shares;
    if (mount.fs_type == "fuse.kio-fuse") {
        shares = kio_fuse_shares(mount.mount_point, probe);
    } else {
        for (const auto& name : probe.subdirectories(mount.mount_point)) {
            DesktopShare share;
            if (!gvfs_share(name, share)) continue;
            share.root = mount.mount_point + "/" + name;
            shares.push_back(std::move(share));
        }
    }
    // In a fixed order, so that new shares take their letters the same way whatever the folder's order.
    std::sort(shares.begin(), shares.end(),
              [](const DesktopShare& a, const DesktopShare& b) { return a.root < b.root; });
    return shares;
}

}  // namespace platform::dos
