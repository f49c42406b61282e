// The Drives combo box: every drive with its kind and label, and drive changes.
#pragma once

#include "platform/types.h"

// DriveKind: 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM disk (0, 1: none).
INT16 GetDriveKind(WORD drive);
void FillDriveCombo(HWND combo, HWND scratchList);
void ChangeToSelectedDrive(HWND combo);
