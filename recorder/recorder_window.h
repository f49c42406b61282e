// The Recorder window: records a new wave file, pauses and resumes it, cues the
// device, plays the recording back ("Test") and saves it. RECORDERWNDPROC is the
// procedure of the class "custdlgWaveRecorder", which the template "Recorder"
// names; the main window's Record command runs it as a modal dialog.
//
// It does not format the display, build the save prompt or write the file:
// recorder_saving.h and record_timer.h do.
#pragma once

#include "platform/types.h"

// The Recorder's controls and menu items. Its Pause (110) and Exit (104)
// buttons share the main window's identifiers and faces.
enum : int {
    IDC_RECSTART = 301,
    IDC_RECSTOP = 302,
    IDC_RECTEST = 303,
    IDC_RECSTATUS = 350,
    IDC_RECLENGTH = 351,
    IDC_RECPOSITION = 352,
    IDM_RECNEW = 211,
    IDM_RECSAVE = 212,
    IDM_RECSAVEAS = 213,
    IDM_RECEXIT = 214,
    IDM_RECSTART = 220,
    IDM_RECSTOP = 221,
    IDM_RECPAUSE = 222,
    IDM_RECCUE = 223,
    IDM_RECTEST = 224,
};

constexpr UINT kRecorderTimer = 354;

LRESULT RECORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Sets the Recorder's module-level variables (recorder_state.h) as a run of the
// program starts with them: WinMain does it first.
void InitRecorderState();
