#include "playlist/playlist_file.h"

// Playlist files are not built yet: these entries do nothing.
void InitPlaylistFileDialog(HWND) {}
BOOL ChoosePlaylistToOpen(HWND, LPSTR) { return FALSE; }
BOOL ChoosePlaylistToSave(HWND, LPSTR) { return FALSE; }
int LoadPlaylistFile(HWND) { return 0; }
int SavePlaylistFile(HWND) { return 0; }
