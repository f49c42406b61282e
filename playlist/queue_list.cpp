#include "playlist/queue_list.h"

#include "browser/file_list.h"
#include "platform/user.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

// Adds one entry at the end; false, with a beep, when the queue is full.
BOOL AppendEntry(LPCSTR path) {
    if (SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(path)) == LB_ERRSPACE) {
        MessageBeep(0);
        return FALSE;
    }
    return TRUE;
}

// Whether every file of the list, joined to the prefix, stays within 79
// characters: a path is never cut, since it would name another file.
BOOL AllPathsFit(HWND files, LRESULT count, LPCSTR prefix) {
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessage(files, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0 || lstrlen(prefix) + length > kPathSize - 1) return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL AddToQueue(LPCSTR path) {
    if (!AppendEntry(path)) return FALSE;
    MarkQueueUntitled(hwndMain);
    return TRUE;
}

void QueueAllFiles() {
    HWND files = GetDlgItem(hwndMain, IDC_FILES);
    const LRESULT count = SendMessage(files, LB_GETCOUNT, 0, 0);
    char prefix[kPathSize];
    if (!BuildDirectoryPrefix(prefix) || !AllPathsFit(files, count, prefix)) {
        MessageBeep(0);
        return;
    }

    // One paint at the end, not one per entry of a long directory.
    SendMessage(hwndQueue, WM_SETREDRAW, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char path[kPathSize];
        lstrcpy(path, prefix);
        SendMessage(files, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(path + lstrlen(path)));
        if (!AppendEntry(path)) break;
    }
    SendMessage(hwndQueue, WM_SETREDRAW, 1, 0);
    InvalidateRect(hwndQueue, nullptr, TRUE);
    MarkQueueUntitled(hwndMain);
}

void RemoveQueueEntry() {
    const LRESULT selected = SendMessage(hwndQueue, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    SendMessage(hwndQueue, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
    MarkQueueUntitled(hwndMain);
}

void ClearQueue() {
    SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
    MarkQueueUntitled(hwndMain);
}

void MarkQueueUntitled(HWND window) {
    SetDlgItemText(window, IDC_QUEUECAPTION, "Playlist Queue - [untitled]");
    playlistPath[0] = '\0';
}
