// The kernel's API: the program's instance and module, libraries, procedure
// instances for callbacks, resources, and the drive type. Thin forwarders into
// platform/kernel.
#pragma once

#include "platform/types.h"

// Libraries. A handle of 32 or less is a failure code.
HINSTANCE LoadLibrary(LPCSTR name);
void FreeLibrary(HINSTANCE library);

// Procedure instances: a callable address for a callback, released with
// FreeProcInstance.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

// The module's file name as a DOS path (the program's own file in a drive of
// the drive table).
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// Resources of an instance; names are strings (case ignored) or MAKEINTRESOURCE numbers.
constexpr int RT_CURSOR = 1;
constexpr int RT_BITMAP = 2;
constexpr int RT_ICON = 3;
constexpr int RT_MENU = 4;
constexpr int RT_DIALOG = 5;

// Drive kinds of GetDriveType (drive 0 = A).
constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
UINT GetDriveType(int drive);

// The program's entry point, called by the platform's start-up once the host is
// up and the task's instance holds the program's resources.
int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
