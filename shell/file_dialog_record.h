// The record of a common file dialog as the program fills it: the playlist
// dialogs and the Recorder's Save As each keep one for the whole run.
#pragma once

#include "platform/commdlg.h"

// Sets every field of `record` for a dialog owned by `owner` with the given
// filter, file buffer (of kPathSize bytes), title buffer size and default
// extension, and no title, flags or hook. The filter index is left as it is:
// the dialog keeps the user's last choice there.
void FillFileDialogRecord(OPENFILENAME& record, HWND owner, LPCSTR filter, LPSTR file, DWORD maxFileTitle,
                          LPCSTR defaultExtension);
