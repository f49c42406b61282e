// This process's executable, as a file and as code in memory: its identity (the
// file's device, inode, size and modification time, and the build's identifier
// note) tells whether two processes run the same build, and the range of its code
// turns procedure addresses into offsets from a fixed anchor and back, so that one
// process can name a procedure to another running the same build. It does not look
// at shared libraries: only the executable's own code is ever named.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::kernel {

struct ExecutableIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t mtime_ns = 0;
    std::string build_id;  // lower-case hex; empty when the build carries none

    bool operator==(const ExecutableIdentity&) const = default;
};

class ExecutableImage {
public:
    // The running executable, read once.
    static const ExecutableImage& self();

    // False when /proc/self/exe could not be examined: nothing can then be shared.
    bool known() const { return known_; }
    const ExecutableIdentity& identity() const { return identity_; }
    // The offset of a code address from the anchor; false when the address is not
    // inside this executable's code.
    bool to_offset(const void* address, int64_t& offset) const;
    // The code address at `offset` from the anchor; null when that falls outside
    // this executable's code.
    const void* from_offset(int64_t offset) const;

private:
    ExecutableImage();
    bool in_code(uintptr_t address) const;

    bool known_ = false;
    ExecutableIdentity identity_;
    uintptr_t anchor_ = 0;
    std::vector<std::pair<uintptr_t, uintptr_t>> code_;  // [begin, end) of each executable segment
};

}  // namespace platform::kernel
