// The directories read lately, so that the many lookups and listings of one
// directory change (every step of every path, every pattern of a listing, the
// subdirectories) read the directory and compute its short names once.
//
// A directory read is used again only while the directory's own stamp (device,
// inode, change and modification times, size) is the one it had, and only when
// it had not been modified within kRacyWindowSeconds of the read: a change
// made in the same tick of the file system's clock as the read would leave the
// stamp as it was. A directory touched that recently is read afresh, and so
// is one on a network or FUSE file system, whose times may be cached, made up
// or the server's; but the listings made together (those of one directory
// change, within kSnapshotMs of the read by the host's clock) share one read
// while the stamp stays, and see the directory as a read at their start would:
// a 10,000-file folder that had just got a file was read five times a change.
//
// It does not watch directories: nothing runs until a name is looked up.
#pragma once

#include "platform/dos/host_directory.h"

#include <sys/stat.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace platform::dos {

class DirectoryCache {
public:
    // Every file system keeps times to two seconds at least (FAT), and a
    // network server's clock is seldom further out.
    static constexpr long kRacyWindowSeconds = 3;
    // A few directories, and not many huge ones: the listings of one change
    // need the directory and the ones on its path.
    static constexpr std::size_t kKeptDirectories = 8;
    static constexpr std::size_t kKeptEntries = 200000;
    static constexpr uint64_t kSnapshotMs = 100;

    // The directory at `host_path`, or null when it cannot be read.
    std::shared_ptr<const HostDirectory> read(const std::string& host_path);

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Kept {
        std::string host_path;
        Stamp stamp;
        std::shared_ptr<const HostDirectory> directory;
        bool settled = true;   // else kept only for the listings made together
        uint64_t read_ms = 0;  // the host's clock at the read
    };
    static bool stamp_of(const std::string& host_path, Stamp& stamp);

    std::list<Kept> kept_;  // most recently used first
    std::size_t kept_entries_ = 0;
};

// The task's directories read lately.
DirectoryCache& directories();

}  // namespace platform::dos
