/*
 * Keeps one saved drive and directory in the shared player state, so a second save before the
 * restore replaces the first.
 */
#include "shell/working_directory.h"

#include "platform/dos.h"
#include "shell/player_state.h"

void SaveDriveAndDirectory() {
    savedDrive = static_cast<WORD>(dos_getdrive() - 1);
    // Empty text marks a failed read, and the restore then skips the directory change.
    if (!dos_getcwd(savedDir, kPathSize)) savedDir[0] = '\0';
}

void RestoreDriveAndDirectory() {
    dos_setdrive(savedDrive + 1u);
    if (savedDir[0] != '\0') dos_chdir(savedDir);
}

BOOL GetCurrentDirectoryText(LPSTR buffer, int size) { return dos_getcwd(buffer, size) != nullptr; }
