// What the Recorder window calls to keep a recording: the prompt before a changed
// recording is discarded, the save through the media services, the caption with
// the file's title, and the Save As dialog's record.
//
// It does not decide when to prompt or save: the window's commands do.
#pragma once

#include "platform/types.h"

// "The file <title> has changed.\nDo you want to save it?"; Yes runs the
// Recorder's Save command. IDYES, IDNO, or IDCANCEL (also when Yes saved nothing).
int ConfirmSaveChanges(HWND owner, LPCSTR title);
// Saves the recording to path (a DOS path): 1 when written, 0 when not (the
// recording stays modified).
int SaveRecording(HWND owner, LPCSTR path);
// "Sonatine Recorder - " and fileTitle, or "(untitled)".
void UpdateRecorderTitle(HWND owner);
// Fills waveFileDialog once per Recorder window; the filter index is left as
// the last dialog left it.
void InitWaveFileDialog(HWND owner);
