#include "browser/file_list.h"

#include <cstring>

#include "browser/directory_list.h"
#include "platform/dos.h"
#include "platform/user.h"
#include "playlist/queue_list.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "shell/working_directory.h"

namespace {

// Lists one of the fixed patterns of the filter; the listing call rewrites its
// text, so it gets a copy.
void ListFirstPattern(LPCSTR pattern) {
    char spec[kPathSize];
    lstrcpy(spec, pattern);
    DlgDirList(hwndMain, spec, IDC_FILES, IDC_DIRECTORY, DDL_READWRITE);
}

void AddPattern(LPCSTR pattern) {
    SendDlgItemMessage(hwndMain, IDC_FILES, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>(pattern));
}

// After the listing call has moved to another directory, the Directories list
// follows it.
void RebuildDirectoryList() {
    GetCurrentDirectoryText(currentDir, kPathSize);
    FillDirectoryList(GetDlgItem(hwndMain, IDC_DIRS), GetDlgItem(hwndMain, IDC_SCRATCH), currentDir);
}

void ShowFileSpec() { SetDlgItemText(hwndMain, IDC_FILENAME, fileSpec); }

// Only A to Z: the current directory's other characters are kept as they are.
void LowerAsciiLetters(LPSTR text) {
    for (; *text != '\0'; ++text) {
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
    }
}

// Step 4 of Queue: a pattern, perhaps with a directory in front of it.
void ListTypedPattern() {
    char typedPattern[kPathSize];
    lstrcpy(typedPattern, filenameText);
    if (!DlgDirList(hwndMain, filenameText, IDC_FILES, IDC_DIRECTORY, DDL_READWRITE)) {
        MessageBeep(0);
        return;
    }
    RebuildDirectoryList();
    lstrcpy(fileSpec, typedPattern);
    ShowFileSpec();
}

// Step 5.2 of Queue: the typed name is a file of the directory listed.
// A name typed with its drive ("c:\music\b.wav") or from the root ("\music\b.wav")
// already says where the file is: joined to the current directory it would
// name a file that cannot exist.
// A name with its drive but not from the root ("d:foo.wav") names a file of
// that drive's current directory now: queued in full, it stays that file
// whatever the drive's current directory is when it plays.
BOOL BuildDriveRelativePath(LPSTR path) {
    const char letter = typedName[0];
    const int drive = (letter >= 'a' ? letter - 'a' : letter - 'A') + 1;
    if (drive < 1 || drive > 26 || dos_getdcwd(drive, path, kPathSize) == nullptr) return FALSE;
    LowerAsciiLetters(path);
    if (!EndsWithPathSeparator(path) && !AppendToPath(path, "\\")) return FALSE;
    return AppendToPath(path, typedName + 2);
}

BOOL BuildTypedPath(LPSTR path) {
    if (typedName[0] != '\\' && !(typedName[0] != '\0' && typedName[1] == ':')) {
        return BuildDirectoryPrefix(path) && AppendToPath(path, typedName);
    }
    if (typedName[1] == ':' && typedName[2] != '\\') return BuildDriveRelativePath(path);
    path[0] = '\0';
    if (typedName[0] == '\\') {
        char drive[3] = {static_cast<char>('a' + dos_getdrive() - 1), ':', '\0'};
        lstrcpy(path, drive);
    }
    return AppendToPath(path, typedName);
}

void QueueTypedFile() {
    char path[kPathSize];
    lstrcpy(filenameText, typedName);
    if (!BuildTypedPath(path)) {
        MessageBeep(0);
        return;
    }
    AddToQueue(path);
}

BOOL NamesDirectory(LPCSTR name) {
    dos_find_t found;
    return dos_findfirst(name, DOS_A_SUBDIR | DOS_A_HIDDEN | DOS_A_SYSTEM, &found) == 0 &&
           (found.attrib & DOS_A_SUBDIR);
}

// Step 5 of Queue: a plain name is a directory to change to, or else a file.
// When the name and a long typed pattern together are too long to be tried as
// a directory, a name that is no directory is still a file to queue, if its
// path fits; a directory that cannot be listed with that pattern is refused
// as other over-long texts are.
void QueuePlainName() {
    if (!AppendToPath(filenameText, "\\") || !AppendToPath(filenameText, fileSpec)) {
        lstrcpy(filenameText, typedName);
        if (NamesDirectory(typedName)) {
            MessageBeep(0);
        } else {
            QueueTypedFile();
        }
        return;
    }
    if (DlgDirList(hwndMain, filenameText, IDC_FILES, IDC_DIRECTORY, DDL_READWRITE)) {
        RebuildDirectoryList();
        lstrcpy(fileSpec, filenameText);
        ShowFileSpec();
        return;
    }
    QueueTypedFile();
}

}  // namespace

int EndsWithPathSeparator(LPCSTR text) {
    const int length = lstrlen(text);
    if (length == 0) return 0;
    return text[length - 1] == '\\' || text[length - 1] == ':';
}

int HasWildcard(LPCSTR text) { return std::strpbrk(text, "*?") != nullptr; }

int HasComma(LPCSTR text) { return std::strchr(text, ',') != nullptr; }

BOOL AppendToPath(LPSTR path, LPCSTR text) {
    if (lstrlen(path) + lstrlen(text) > kPathSize - 1) return FALSE;
    lstrcat(path, text);
    return TRUE;
}

BOOL BuildDirectoryPrefix(LPSTR prefix) {
    GetDlgItemText(hwndMain, IDC_DIRECTORY, prefix, kPathSize);
    if (std::strstr(prefix, "...") != nullptr) {
        if (!GetCurrentDirectoryText(prefix, kPathSize)) return FALSE;
        LowerAsciiLetters(prefix);
    }
    const int length = lstrlen(prefix);
    if (length == 0 || prefix[length - 1] != '\\') return AppendToPath(prefix, "\\");
    return TRUE;
}

int RefreshFileList() {
    ShowFileSpec();
    SendDlgItemMessage(hwndMain, IDC_FILES, LB_RESETCONTENT, 0, 0);
    switch (fileTypeFilter) {
        case 3:
            ListFirstPattern("*.wav");
            AddPattern("*.mid");
            AddPattern("*.rmi");
            break;
        case 1:
            ListFirstPattern("*.wav");
            break;
        case 2:
            ListFirstPattern("*.mid");
            AddPattern("*.rmi");
            break;
        default:
            break;
    }
    return 0;
}

void QueueFromFilenameField() {
    // The field is limited to 79 characters, but a longer text set into it
    // would be cut by the read and name another file: refuse it instead.
    if (GetWindowTextLength(GetDlgItem(hwndMain, IDC_FILENAME)) > kPathSize - 1) {
        MessageBeep(0);
        return;
    }
    GetDlgItemText(hwndMain, IDC_FILENAME, filenameText, kPathSize);
    lstrcpy(typedName, filenameText);

    if (EndsWithPathSeparator(filenameText)) {
        if (!AppendToPath(filenameText, fileSpec)) {
            MessageBeep(0);
            return;
        }
        if (DlgDirList(hwndMain, filenameText, 0, 0, DDL_READWRITE)) RebuildDirectoryList();
    }
    if (HasComma(filenameText)) {
        RefreshFileList();
    } else if (HasWildcard(filenameText)) {
        ListTypedPattern();
    } else {
        QueuePlainName();
    }
}

void OnFileListNotify(WORD notification) {
    if (notification != LBN_SELCHANGE && notification != LBN_DBLCLK) return;
    DlgDirSelect(hwndMain, filenameText, IDC_FILES);
    SetDlgItemText(hwndMain, IDC_FILENAME, filenameText);
    if (notification == LBN_DBLCLK) QueueFromFilenameField();
}

void ChooseTypeFilter(int buttonId) {
    switch (buttonId) {
        case IDC_WAVE:
            fileTypeFilter = 1;
            lstrcpy(fileSpec, "*.wav");
            break;
        case IDC_MIDI:
            fileTypeFilter = 2;
            lstrcpy(fileSpec, "*.mid, *.rmi");
            break;
        case IDC_BOTH:
            fileTypeFilter = 3;
            lstrcpy(fileSpec, "*.wav, *.mid, *.rmi");
            break;
        default:
            return;
    }
    ShowFileSpec();
    RefreshFileList();
}
