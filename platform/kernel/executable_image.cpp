/*
 * Finds out which build is running and where its code lies in memory. The constructor, run once
 * through self(), examines the file, walks the program headers for code ranges and the build note,
 * and sets known_ last; nothing here changes the object afterwards. Both conversions count from
 * anchor_ and check known_ first, so without a successful scan they refuse every address and
 * offset.
 */
#include "platform/kernel/executable_image.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>

#include <cstring>

namespace platform::kernel {

namespace {

// The fixed point of the executable that offsets are counted from. Any function
// of the executable would do; this one is never called.
[[gnu::noinline, gnu::used]] void anchor_function() { asm volatile(""); }

struct Scan {
    std::vector<std::pair<uintptr_t, uintptr_t>> code;
    std::string build_id;
};

std::string hex(const unsigned char* bytes, size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

// The build identifier in one note segment, if it holds one.
std::string build_id_in(const unsigned char* notes, size_t size) {
    size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= size) {
        ElfW(Nhdr) header;
        // Copied out because the bytes at this position need not be aligned for the header type.
        std::memcpy(&header, notes + at, sizeof header);
        const size_t name_at = at + sizeof header;
        // Name and descriptor are each padded to a multiple of 4. A 12-byte header at 0 with sizes
        // 4 and 20 gives name_at 12, desc_at 16 and next 36.
        const size_t desc_at = name_at + ((header.n_namesz + 3) & ~3u);
        const size_t next = desc_at + ((header.n_descsz + 3) & ~3u);
        // A note that would run past the segment ends the search before its name or descriptor is
        // read.
        if (next > size) break;
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(notes + name_at, "GNU", 4) == 0)
            return hex(notes + desc_at, header.n_descsz);
        at = next;
    }
    return {};
}

// The first object that the loader reports is the executable itself.
int scan_executable(struct dl_phdr_info* info, size_t, void* data) {
    auto* scan = static_cast<Scan*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        const uintptr_t begin = info->dlpi_addr + p.p_vaddr;
        if (p.p_type == PT_LOAD && (p.p_flags & PF_X)) scan->code.emplace_back(begin, begin + p.p_memsz);
        if (p.p_type == PT_NOTE && scan->build_id.empty())
            scan->build_id = build_id_in(reinterpret_cast<const unsigned char*>(begin), p.p_memsz);
    }
    // A non-zero result stops dl_iterate_phdr, so no shared library adds its ranges to the Scan.
    return 1;
}

}  // namespace

const ExecutableImage& ExecutableImage::self() {
    static const ExecutableImage image;
    return image;
}

ExecutableImage::ExecutableImage() {
    struct stat st {};
    if (stat("/proc/self/exe", &st) != 0) return;
    Scan scan;
    dl_iterate_phdr(scan_executable, &scan);
    code_ = std::move(scan.code);
    anchor_ = reinterpret_cast<uintptr_t>(&anchor_function);
    identity_ = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
                 static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, scan.build_id};
    // in_code searches code_, so the ranges must be stored before this check.
    known_ = in_code(anchor_);
}

bool ExecutableImage::in_code(uintptr_t address) const {
    for (const auto& [begin, end] : code_)
        if (address >= begin && address < end) return true;
    return false;
}

bool ExecutableImage::to_offset(const void* address, int64_t& offset) const {
    const auto a = reinterpret_cast<uintptr_t>(address);
    if (!known_ || !in_code(a)) return false;
    // An address below the anchor gives a negative offset: anchor 0x5000 and address 0x4ff0 give
    // -16, which from_offset turns back into 0x4ff0 by wrapping addition.
    offset = static_cast<int64_t>(a - anchor_);
    return true;
}

const void* ExecutableImage::from_offset(int64_t offset) const {
    if (!known_) return nullptr;
    const uintptr_t a = anchor_ + static_cast<uintptr_t>(offset);
    return in_code(a) ? reinterpret_cast<const void*>(a) : nullptr;
}

}  // namespace platform::kernel
