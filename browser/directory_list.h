// The Directories list: the current path as a small tree (the root, each
// directory on the way down, the current directory) followed by the current
// directory's subdirectories, and directory changes by double-click.
//
// Item data: low word the level, high word the FolderKind. The items are drawn
// by browser/browser_items.h; the Audio Files list is refilled through
// browser/file_list.h.
#pragma once

#include "platform/types.h"

// FolderKind: 10 subdirectory, 11 directory on the path above, 12 current directory.
constexpr WORD kFolderSubdirectory = 10;
constexpr WORD kFolderAbove = 11;
constexpr WORD kFolderCurrent = 12;

// Rebuilds the list for `path`, which it leaves in lower case, without a
// trailing "\" unless it is a drive's root.
void FillDirectoryList(HWND list, HWND scratchList, LPSTR path);
void ChangeToClickedDirectory(HWND list);
