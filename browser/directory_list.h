// The Directories list: the current path as a tree with its subdirectories, and
// directory changes by double-click.
#pragma once

#include "platform/types.h"

// FolderKind: 10 subdirectory, 11 directory on the path above, 12 current directory.
void FillDirectoryList(HWND list, HWND scratchList, LPSTR path);
void ChangeToClickedDirectory(HWND list);
