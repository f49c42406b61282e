// The Drives combo box: every drive once, in letter order, with the picture of
// its kind and, for hard disks and RAM disks, the volume label or, for network
// drives, the network name; and drive changes by choosing an item.
//
// Item data: low word the drive index (0 = A), high word the DriveKind. The
// items are drawn by browser/browser_items.h.
#pragma once

#include "platform/types.h"

// DriveKind: 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM disk (0, 1: none).
constexpr WORD kDriveRemovable = 2;
constexpr WORD kDriveFixed = 3;
constexpr WORD kDriveRemote = 4;
constexpr WORD kDriveCdrom = 5;
constexpr WORD kDriveRamDisk = 6;

INT16 GetDriveKind(WORD drive);
// Whether the first sector of a fixed drive describes a RAM disk: the media
// descriptor (offset 21) is 0xF8 and there is one FAT (offset 16).
BOOL IsRamDiskBootSector(const BYTE* sector);
void FillDriveCombo(HWND combo, HWND scratchList);
void ChangeToSelectedDrive(HWND combo);
