/*
 * Turns a path into list items and turns a clicked item back into a directory change. A refill
 * strips and lowers the path, stores it as the list's window text, adds its components and then
 * the subdirectories, which a scratch list collects first. A click reads the item's kind and, for
 * a directory higher up, rebuilds its full path from that window text, so the text and the items
 * have to be set together. After a successful change the list is filled again from the new current
 * directory.
 */
#include "browser/directory_list.h"

#include <cstring>

#include "browser/file_list.h"
#include "platform/dos.h"
#include "platform/user.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "shell/working_directory.h"

namespace {

// Room for the longest path, "\*.*" and the zero byte.
constexpr int kPatternSize = kPathSize + 4;

// A negative index means the item could not be added, so there is nothing to attach the data to.
void SetItemData(HWND list, LRESULT index, WORD level, WORD kind) {
    if (index >= 0) SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index), MAKELONG(level, kind));
}

// A path item's level is its place in the list.
LRESULT AddPathItem(HWND list, LPCSTR text, WORD kind) {
    const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SetItemData(list, index, static_cast<WORD>(index), kind);
    return index;
}

// Adds one item per component of the path, from the root down, and returns the
// index of the last one. Each component is cut out by a zero written over the
// separator that ends it; the separator is put back once the item is added.
LRESULT AddPathItems(HWND list, LPSTR path) {
    char* separator = std::strchr(path, '\\');
    // FillDirectoryList cuts a root such as "c:\" down to "c:", which leaves no separator. The
    // backslash is put back in the caller's own buffer, and the root is the only path item.
    if (separator == nullptr) {
        AppendToPath(path, "\\");
        return AddPathItem(list, path, kFolderCurrent);
    }
    char* start = separator + 1;
    const char kept = *start;
    *start = '\0';
    LRESULT last = AddPathItem(list, path, kept == '\0' ? kFolderCurrent : kFolderAbove);
    *start = kept;
    // For "c:\music\jazz" the root "c:\" is already item 0; the loop adds "music" as 1 and "jazz"
    // as 2, the current directory, and 2 is returned.
    while (*start != '\0') {
        char* end = std::strchr(start, '\\');
        if (end != nullptr) *end = '\0';
        last = AddPathItem(list, start, end == nullptr ? kFolderCurrent : kFolderAbove);
        if (end == nullptr) break;
        *end = '\\';
        start = end + 1;
    }
    return last;
}

void AddSubdirectories(HWND list, HWND scratchList, LPCSTR pattern, WORD level) {
    SendMessage(scratchList, LB_DIR, DDL_EXCLUSIVE | DDL_DIRECTORY, reinterpret_cast<LPARAM>(pattern));
    const LRESULT count = SendMessage(scratchList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char entry[kPathSize];
        if (SendMessage(scratchList, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= kPathSize) continue;
        SendMessage(scratchList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        const int length = lstrlen(entry);
        // Directories arrive in brackets, as "[music]". The test drops "[.]" and "[..]" and
        // anything too short to hold a name; then the closing bracket is cut and the text is added
        // from its second character.
        if (length < 3 || entry[1] == '.') continue;
        entry[length - 1] = '\0';
        const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry + 1));
        SetItemData(list, index, level, kFolderSubdirectory);
    }
}

// The path of the item at `index` above the current directory: the list's
// window text cut after its first index + 1 components.
void PathOfItemAbove(HWND list, int index, LPSTR path) {
    GetWindowText(list, path, kPathSize);
    char* cut = path;
    // With "c:\music\jazz\live" and index 1, the cut falls on the second separator and leaves
    // "c:\music". If there are too few separators the path stays whole.
    for (int separators = 0; (cut = std::strchr(cut, '\\')) != nullptr; ++cut) {
        if (++separators == index + 1) {
            *cut = '\0';
            return;
        }
    }
}

}  // namespace

void FillDirectoryList(HWND list, HWND scratchList, LPSTR path) {
    if (list == 0 || path == nullptr) return;
    const int length = lstrlen(path);
    if (length > 0 && path[length - 1] == '\\') path[length - 1] = '\0';

    SendMessage(list, WM_SETREDRAW, 0, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(scratchList, LB_RESETCONTENT, 0, 0);
    AnsiLower(path);
    SetWindowText(list, path);
    char pattern[kPatternSize];
    // Built before AddPathItems runs, because that call can append a backslash to a root path, and
    // the pattern would then hold two.
    wsprintf(pattern, "%s\\*.*", path);

    const LRESULT last = AddPathItems(list, path);
    const int itemCount = static_cast<int>(last) + 1;
    // The subdirectories share one level, one deeper than the current directory: with three path
    // items, at levels 0 to 2, they get level 3.
    AddSubdirectories(list, scratchList, pattern, static_cast<WORD>(itemCount));

    // Drawing was switched off while the items changed. Switching it on does not repaint what was
    // missed, so the whole list is invalidated as well.
    SendMessage(list, WM_SETREDRAW, 1, 0);
    InvalidateRect(list, nullptr, TRUE);
    int minPos = 0;
    int maxPos = 0;
    GetScrollRange(list, SB_VERT, &minPos, &maxPos);
    // A range of 0 to 0 means that the items all fit. Otherwise the list scrolls to the current
    // directory's parent: with four path items the top becomes index 2 and the current directory,
    // index 3, comes second.
    if (minPos != 0 || maxPos != 0) {
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(itemCount > 2 ? itemCount - 2 : 0), 0);
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(itemCount - 1), 0);
}

void ChangeToClickedDirectory(HWND list) {
    const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return;
    const DWORD data = static_cast<DWORD>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    const WORD kind = HIWORD(data);
    if (kind == kFolderCurrent) return;
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= kPathSize) return;

    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(currentDir));
    // A subdirectory's bare name works relative to the current directory, and item 0 already holds
    // the full root. Only the items between need their path rebuilt.
    if (kind == kFolderAbove && index > 0) PathOfItemAbove(list, static_cast<int>(index), currentDir);
    if (dos_chdir(currentDir) == 0) {
        GetCurrentDirectoryText(currentDir, kPathSize);
        FillDirectoryList(list, GetDlgItem(hwndMain, IDC_SCRATCH), currentDir);
    }
    SetDlgItemText(hwndMain, IDC_DIRECTORY, currentDir);
    RefreshFileList();
}
