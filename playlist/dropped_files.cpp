#include "playlist/dropped_files.h"

#include "browser/file_list.h"
#include "platform/dos.h"
#include "platform/media.h"
#include "platform/user.h"
#include "playlist/playlist_file.h"
#include "playlist/queue_list.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

constexpr UINT kAllFiles = 0xFFFF;
constexpr int kDeviceNameSize = 32;

BOOL HasExtension(LPCSTR path, LPCSTR extension) {
    char ext[DOS_MAX_EXT];
    dos_splitpath(path, nullptr, nullptr, nullptr, ext);
    return lstrcmpi(ext, extension) == 0;
}

// What the media services play: an extension that the profile's
// [mci extensions] section gives a device.
BOOL IsPlayable(LPCSTR name) {
    char ext[DOS_MAX_EXT];
    dos_splitpath(name, nullptr, nullptr, nullptr, ext);
    if (ext[0] != '.' || ext[1] == '\0') return FALSE;
    char device[kDeviceNameSize];
    return GetProfileString("mci extensions", ext + 1, "", device, sizeof device) > 0;
}

// A directory, a drive's root ("d:\", which has no entry of its own) among them.
BOOL IsDirectory(LPCSTR path) {
    dos_find_t found;
    if (EndsWithPathSeparator(path)) {
        char pattern[kPathSize];
        lstrcpy(pattern, path);
        return AppendToPath(pattern, "*.*") &&
               dos_findfirst(pattern, DOS_A_SUBDIR | DOS_A_HIDDEN | DOS_A_SYSTEM, &found) != DOS_ENOENT_PATH;
    }
    return dos_findfirst(path, DOS_A_SUBDIR | DOS_A_HIDDEN | DOS_A_SYSTEM, &found) == 0 &&
           (found.attrib & DOS_A_SUBDIR);
}

// The directory joined to a name with one backslash; FALSE when the path
// would pass 79 characters.
BOOL JoinToDirectory(LPSTR path, LPCSTR directory, LPCSTR name) {
    lstrcpy(path, directory);
    return (EndsWithPathSeparator(path) || AppendToPath(path, "\\")) && AppendToPath(path, name);
}

// The directory's playable files in the order of the sorted scratch list, the
// order a file manager shows them in; one whose path would pass 79 characters
// is refused.
void QueueDirectory(HWND mainWindow, LPCSTR directory) {
    char pattern[kPathSize];
    if (!JoinToDirectory(pattern, directory, "*.*")) {
        MessageBeep(0);
        return;
    }
    const HWND scratchList = GetDlgItem(mainWindow, IDC_SCRATCH);
    SendMessage(scratchList, LB_RESETCONTENT, 0, 0);
    SendMessage(scratchList, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>(pattern));
    const int count = static_cast<int>(SendMessage(scratchList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char name[kPathSize];
        char path[kPathSize];
        SendMessage(scratchList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
        if (!IsPlayable(name)) continue;
        if (!JoinToDirectory(path, directory, name)) {
            MessageBeep(0);
        } else if (!AddToQueue(path)) {
            break;
        }
    }
    SendMessage(scratchList, LB_RESETCONTENT, 0, 0);
}

void LoadDroppedPlaylist(HWND mainWindow, LPCSTR path) {
    lstrcpy(playlistPath, path);
    if (!LoadPlaylistFile(mainWindow)) ShowPlaylistError(mainWindow);
}

void TakeDroppedFile(HWND mainWindow, LPCSTR path) {
    if (IsDirectory(path)) {
        QueueDirectory(mainWindow, path);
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
