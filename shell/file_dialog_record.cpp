/*
 * Fills a file dialog record for one caller and clears what an earlier use left in it, except the
 * filter index, which is not touched.
 */
#include "shell/file_dialog_record.h"

#include "shell/player_state.h"

void FillFileDialogRecord(OPENFILENAME& record, HWND owner, LPCSTR filter, LPSTR file, DWORD maxFileTitle,
                          LPCSTR defaultExtension) {
    record.lStructSize = sizeof(OPENFILENAME);
    record.hwndOwner = owner;
    record.hInstance = 0;
    record.lpstrFilter = filter;
    record.lpstrCustomFilter = nullptr;
    record.nMaxCustFilter = 0;
    record.lpstrFile = file;
    // The caller's file buffer must therefore hold at least kPathSize bytes.
    record.nMaxFile = kPathSize;
    // No title is returned unless the caller sets a buffer afterwards, as Save As does.
    record.lpstrFileTitle = nullptr;
    record.nMaxFileTitle = maxFileTitle;
    record.lpstrInitialDir = nullptr;
    record.lpstrTitle = nullptr;
    record.Flags = 0;
    record.nFileOffset = 0;
    record.nFileExtension = 0;
    record.lpstrDefExt = defaultExtension;
    record.lCustData = 0;
    record.lpfnHook = nullptr;
    record.lpTemplateName = nullptr;
}
