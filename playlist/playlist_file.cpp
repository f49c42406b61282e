#include "playlist/playlist_file.h"

#include "platform/commdlg.h"
#include "platform/custom_controls.h"
#include "platform/dos.h"
#include "platform/user.h"
#include "playlist/playlist_record.h"
#include "playlist/queue_list.h"
#include "shell/main_window.h"
#include "shell/file_dialog_record.h"
#include "shell/player_state.h"

namespace {

// One record serves both playlist dialogs for the whole run, so the filter the
// user chose last is where the next dialog starts.
OPENFILENAME playlistDialog;

const char playlistFilter[] = "Sonatine Playlist (*.pla)\0*.pla\0All Files (*.*)\0*.*\0";

void SetPlaylistCaption() {
    char caption[kPathSize + 20];
    AnsiLower(playlistPath);
    lstrcpy(caption, "Playlist Queue - ");
    lstrcat(caption, playlistPath);
    SetDlgItemText(hwndMain, IDC_QUEUECAPTION, caption);
}

BOOL RunPlaylistDialog(HWND owner, LPSTR fileBuffer, LPCSTR title, DWORD flags, BOOL save) {
    playlistDialog.hwndOwner = owner;
    playlistDialog.lpstrFile = fileBuffer;
    playlistDialog.lpstrTitle = title;
    playlistDialog.Flags = flags;
    return save ? GetSaveFileName(&playlistDialog) : GetOpenFileName(&playlistDialog);
}

// Records longer than a path are left out of the queue, since a cut path would
// name another file; the user is told once how many.
void ShowSkippedRecords(int skipped) {
    char text[128];
    if (skipped == 1) {
        lstrcpy(text, "1 entry of the playlist was not queued: its path is longer than 79 characters.");
    } else {
        wsprintf(text, "%d entries of the playlist were not queued: their paths are longer than 79 characters.",
                 skipped);
    }
    CtlMessageBox(hwndMain, text, "Error!", MB_ICONEXCLAMATION | MB_OK);
}

void ShowUnqueuedRecords(int unqueued) {
    char text[128];
    wsprintf(text, "The queue is full: %d %s of the playlist %s not queued.", unqueued,
             unqueued == 1 ? "entry" : "entries", unqueued == 1 ? "was" : "were");
    CtlMessageBox(hwndMain, text, "Error!", MB_ICONEXCLAMATION | MB_OK);
}

// Reads one line, the line end taken but not kept. False on a read error.
BOOL ReadPlaylistLine(DOSFILE* file, PlaylistLine* line) {
    StartPlaylistLine(line);
    int c = 0;
    do {
        c = dos_fgetc(file);
    } while (!AddPlaylistChar(line, c));
    return !(c == DOS_EOF && dos_ferror(file));
}

BOOL WriteQueue(DOSFILE* file) {
    const LRESULT count = SendMessage(hwndQueue, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // No entry is longer than a path; one that were would overrun the buffer.
        if (SendMessage(hwndQueue, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) > kPathSize - 1) continue;
        char entry[kPathSize];
        SendMessage(hwndQueue, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        if (dos_fputs(entry, file) == DOS_EOF || dos_fputc(0, file) == DOS_EOF || dos_fputc('\n', file) == DOS_EOF)
            return FALSE;
    }
    return TRUE;
}

}  // namespace

void InitPlaylistRecord() { playlistDialog = OPENFILENAME{}; }

void InitPlaylistFileDialog(HWND mainWindow) {
    FillFileDialogRecord(playlistDialog, mainWindow, playlistFilter, playlistPath, 0, "pla");
    playlistDialog.nFilterIndex = 0;
}

BOOL ChoosePlaylistToOpen(HWND owner, LPSTR fileBuffer) {
    return RunPlaylistDialog(owner, fileBuffer, "Open Playlist File", OFN_CREATEPROMPT, FALSE);
}

BOOL ChoosePlaylistToSave(HWND owner, LPSTR fileBuffer) {
    return RunPlaylistDialog(owner, fileBuffer, "Save Playlist File", OFN_OVERWRITEPROMPT, TRUE);
}

int LoadPlaylistFile(HWND) {
    DOSFILE* file = dos_fopen(playlistPath, "r");
    if (file == nullptr) return 0;

    PlaylistLine line;
    BOOL readOk = TRUE;
    int skipped = 0;
    int unqueued = 0;
    while ((readOk = ReadPlaylistLine(file, &line)) && !line.endOfFile) {
        if (line.tooLong) {
            ++skipped;
        } else if (line.length > 0) {
            // Once the queue is full the rest is only counted.
            const BOOL queued = unqueued == 0 && SendMessage(hwndQueue, LB_ADDSTRING, 0,
                                                             reinterpret_cast<LPARAM>(line.text)) != LB_ERRSPACE;
            if (!queued) ++unqueued;
        }
    }
    dos_fclose(file);
    // After a read error the entries read so far stay, but the queue belongs
    // to no file: a Save then asks for a name rather than overwrite the file
    // with what little of it was read.
    if (!readOk) {
        MarkQueueUntitled(hwndMain);
        return 0;
    }
    // Only part of the file is queued: saving it under the file's name would
    // lose the rest, whether the queue was full or records were too long.
    if (unqueued > 0 || skipped > 0) {
        MarkQueueUntitled(hwndMain);
    } else {
        SetPlaylistCaption();
    }
    if (skipped > 0) ShowSkippedRecords(skipped);
    if (unqueued > 0) ShowUnqueuedRecords(unqueued);
    return 1;
}

int SavePlaylistFile(HWND) {
    // The platform writes a file opened with "w" beside the old one, which it
    // replaces only once every write succeeded: a full disk leaves the old
    // file as it was.
    DOSFILE* file = dos_fopen(playlistPath, "w");
    if (file == nullptr) return 0;

    // A failed write leaves the stream in error, and its close then keeps the old file.
    const BOOL written = WriteQueue(file);
    const BOOL closed = dos_fclose(file) == 0;
    if (!written || !closed) return 0;
    SetPlaylistCaption();
    return 1;
}
