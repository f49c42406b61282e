// The absolute disk read as far as a Linux host can give it: a RAM disk's first
// sector is a boot sector made up here, whose parameter block describes a RAM
// disk (media descriptor 0xF8, one FAT); a FAT device that the user may read
// gives its real sectors; everything else fails.
//
// It does not write, and it reads no device of a file system other than FAT.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::dos {

constexpr std::size_t kSectorSize = 512;

// Reads `count` sectors from `first` of drive `drive` (0 = A:) into `buffer`
// (count * 512 bytes); false on failure, leaving the buffer unspecified.
bool read_sectors(int drive, int count, long first, uint8_t* buffer);

}  // namespace platform::dos
