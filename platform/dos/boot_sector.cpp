#include "platform/dos/boot_sector.h"

#include "platform/dos/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform::dos {

namespace {

void put16(uint8_t* p, unsigned v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

// A FAT16 boot sector of a RAM disk the size of the host file system.
void ram_disk_boot_sector(const Drive& d, uint8_t* s) {
    std::memset(s, 0, kSectorSize);
    const uint8_t jump[] = {0xEB, 0x3C, 0x90};
    std::memcpy(s, jump, sizeof jump);
    std::memcpy(s + 3, "RAMDISK ", 8);
    struct statvfs vfs {};
    uint64_t sectors = 0;
    // If statvfs fails, the count stays 0 and the sector is still produced, with a total size of
    // 0.
    if (statvfs(d.root.c_str(), &vfs) == 0) sectors = uint64_t(vfs.f_blocks) * vfs.f_frsize / kSectorSize;
    put16(s + 11, kSectorSize);  // bytes per sector
    s[13] = 64;                  // sectors per cluster
    put16(s + 14, 1);            // reserved sectors
    s[16] = 1;                   // number of FATs
    put16(s + 17, 512);          // root directory entries
    // This field has 16 bits. From 65536 sectors on it is 0 and the 32-bit total at offset 32
    // holds the count instead; only one of the two is filled.
    put16(s + 19, sectors < 0x10000 ? static_cast<unsigned>(sectors) : 0);
    s[21] = 0xF8;                                                                              // media descriptor
    // A FAT16 entry takes two bytes, so one FAT sector covers 256 clusters of 64 sectors. For
    // 1000000 sectors that gives 15625 clusters, 61 full FAT sectors and one more, 62.
    put16(s + 22, static_cast<unsigned>(std::min<uint64_t>(sectors / 64 / 256 + 1, 0xFFFF)));  // sectors per FAT
    put16(s + 24, 32);                                                                         // sectors per track
    put16(s + 26, 2);                                                                          // heads
    put32(s + 32, sectors < 0x10000 ? 0 : static_cast<uint32_t>(std::min<uint64_t>(sectors, 0xFFFFFFFF)));
    s[36] = 0x80;  // drive number
    s[38] = 0x29;  // extended boot signature
    // Mixing in the drive number gives each drive a different serial number that stays the same
    // from read to read.
    put32(s + 39, 0x12345678u ^ static_cast<uint32_t>(d.number));
    // The label field is 11 bytes without a terminator: padded with spaces, and cut if longer.
    std::memset(s + 43, ' ', 11);
    std::memcpy(s + 43, d.label.data(), std::min<std::size_t>(d.label.size(), 11));
    std::memcpy(s + 54, "FAT16   ", 8);
    s[510] = 0x55;
    s[511] = 0xAA;
}

// The source of a mount is only a name its maker gave: a FIFO there is not
// waited on, and only a disk (or an image file) is read.
bool read_device(const std::string& device, int count, long first, uint8_t* buffer) {
    struct stat st {};
    if (stat(device.c_str(), &st) != 0 || !(S_ISBLK(st.st_mode) || S_ISREG(st.st_mode))) return false;
    const int fd = open(device.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (fstat(fd, &st) != 0 || !(S_ISBLK(st.st_mode) || S_ISREG(st.st_mode))) {
        close(fd);
        return false;
    }
    const std::size_t bytes = std::size_t(count) * kSectorSize;
    const ssize_t got = pread(fd, buffer, bytes, off_t(first) * off_t(kSectorSize));
    close(fd);
    return got == static_cast<ssize_t>(bytes);
}

}  // namespace

bool read_sectors(int drive, int count, long first, uint8_t* buffer) {
    const Drive* d = find_drive(drive);
    if (!d || count <= 0 || first < 0 || !buffer) return false;
    if (d->kind == DriveKind::ramdisk) {
        // Only the boot sector exists for a RAM disk; a read of two sectors from 0 fails as a
        // whole.
        if (first != 0 || count != 1) return false;
        ram_disk_boot_sector(*d, buffer);
        return true;
    }
    return !d->device.empty() && read_device(d->device, count, first, buffer);
}

}  // namespace platform::dos
