#include "playlist/dropped_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/file_list.h"
#include "platform/dos.h"
#include "platform/user.h"
#include "playlist/playlist_file.h"
#include "playlist/queue_list.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

constexpr UINT kAllFiles = 0xFFFF;

BOOL HasExtension(LPCSTR path, LPCSTR extension) {
    char ext[DOS_MAX_EXT];
    dos_splitpath(path, nullptr, nullptr, nullptr, ext);
    return lstrcmpi(ext, extension) == 0;
}

// What the media services play: wave audio in any format it reads, and MIDI.
BOOL IsPlayable(LPCSTR name) {
    for (LPCSTR extension : {".wav", ".fla", ".ogg", ".opu", ".mp3", ".mid", ".rmi"})
        if (HasExtension(name, extension)) return TRUE;
    return FALSE;
}

BOOL IsDirectory(LPCSTR path) {
    dos_find_t found;
    return dos_findfirst(path, DOS_A_SUBDIR | DOS_A_HIDDEN | DOS_A_SYSTEM, &found) == 0 &&
           (found.attrib & DOS_A_SUBDIR);
}

// The directory's playable files in name order, each joined to the directory;
// one whose path would pass 79 characters is refused.
void QueueDirectory(LPCSTR directory) {
    char pattern[kPathSize];
    lstrcpy(pattern, directory);
    if (!AppendToPath(pattern, "\\*.*")) {
        MessageBeep(0);
        return;
    }
    std::vector<std::string> names;
    dos_find_t found;
    for (int status = dos_findfirst(pattern, DOS_A_NORMAL | DOS_A_RDONLY | DOS_A_ARCH, &found); status == 0;
         status = dos_findnext(&found)) {
        if (!(found.attrib & DOS_A_SUBDIR) && IsPlayable(found.name)) names.emplace_back(AnsiLower(found.name));
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        char path[kPathSize];
        lstrcpy(path, directory);
        if (AppendToPath(path, "\\") && AppendToPath(path, name.c_str())) {
            if (!AddToQueue(path)) return;
        } else {
            MessageBeep(0);
        }
    }
}

void LoadDroppedPlaylist(HWND mainWindow, LPCSTR path) {
    lstrcpy(playlistPath, path);
    if (!LoadPlaylistFile(mainWindow)) ShowPlaylistError(mainWindow);
}

void TakeDroppedFile(HWND mainWindow, LPCSTR path) {
    if (IsDirectory(path)) {
        QueueDirectory(path);
    } else if (HasExtension(path, ".pla")) {
        LoadDroppedPlaylist(mainWindow, path);
    } else {
        AddToQueue(path);
    }
}

}  // namespace

void QueueDroppedFiles(HWND mainWindow, HDROP drop) {
    const UINT count = DragQueryFile(drop, kAllFiles, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char path[kPathSize];
        const UINT length = DragQueryFile(drop, i, nullptr, 0);
        if (length == 0 || length >= kPathSize) {
            MessageBeep(0);
            continue;
        }
        DragQueryFile(drop, i, path, kPathSize);
        TakeDroppedFile(mainWindow, path);
    }
    DragFinish(drop);
}
