#include "browser/drive_list.h"

// The drive list is not built yet: these entries do nothing.
INT16 GetDriveKind(WORD) { return 0; }
void FillDriveCombo(HWND, HWND) {}
void ChangeToSelectedDrive(HWND) {}
