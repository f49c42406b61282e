// The current drive and directory, kept around the playlist dialogs and the
// Recorder, which may change them.
#pragma once

#include "platform/types.h"

// savedDrive and savedDir := the current drive and directory.
void SaveDriveAndDirectory();
// Makes savedDrive current and changes to savedDir.
void RestoreDriveAndDirectory();
// The current directory as "c:\path" into buffer; false (buffer untouched) on failure.
BOOL GetCurrentDirectoryText(LPSTR buffer, int size);
