// Playlist files (*.pla): the one dialog record through which the user picks a
// playlist to open or a name to save under, and reading and writing the queue.
// A file holds one record per queue entry: the path, a zero byte and CR LF, with
// no header. Loading appends to the queue; saving writes beside the old file and
// replaces it only once the new one is whole. Both title the queue with the
// file's path in lower case.
//
// The commands around them (keeping the drive and directory, the error box) are
// the main window's; the queue's own operations are playlist/queue_list.h's.
#pragma once

#include "platform/types.h"

// The dialog record empty, as a run of the program finds it.
void InitPlaylistRecord();
void InitPlaylistFileDialog(HWND mainWindow);
BOOL ChoosePlaylistToOpen(HWND owner, LPSTR fileBuffer);
BOOL ChoosePlaylistToSave(HWND owner, LPSTR fileBuffer);
// 1 when done; 0 when the file cannot be opened, read or written whole.
int LoadPlaylistFile(HWND mainWindow);
int SavePlaylistFile(HWND mainWindow);
