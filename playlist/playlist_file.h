// Playlist files (*.pla): the dialogs that choose them, reading and writing.
#pragma once

#include "platform/types.h"

void InitPlaylistFileDialog(HWND mainWindow);
BOOL ChoosePlaylistToOpen(HWND owner, LPSTR fileBuffer);
BOOL ChoosePlaylistToSave(HWND owner, LPSTR fileBuffer);
int LoadPlaylistFile(HWND mainWindow);
int SavePlaylistFile(HWND mainWindow);
