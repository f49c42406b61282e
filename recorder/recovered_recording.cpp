/*
 * Handles a recovered recording in two steps: the first reads the length and prepares the shared
 * texts while the window is being created, and the second copies them to the controls once the
 * posted message arrives.
 */
#include "recorder/recovered_recording.h"

#include <cstring>

#include "mci/media_commands.h"
#include "platform/custom_controls.h"
#include "platform/user.h"
#include "recorder/record_timer.h"
#include "recorder/recorder_state.h"
#include "recorder/recorder_window.h"
#include "shell/player_state.h"

void NoteRecoveredRecording(HWND hwnd) {
    lastMciError = MciStatus(deviceId, MCI_STATUS_LENGTH);
    if (lastMciError != 0 || mciStatusParms.dwReturn == 0) return;
    modified = 1;
    // Dividing by 1000.0 keeps the fraction: a dwReturn of 2500 is formatted from 2.5.
    FormatSeconds(lengthText, static_cast<float>(static_cast<LONG>(mciStatusParms.dwReturn) / 1000.0));
    std::strcpy(positionText, lengthText);
    PostMessage(hwnd, WM_RECOVEREDNOTICE, 0, 0);
}

void ShowRecoveredNotice(HWND hwnd) {
    SetDlgItemText(hwnd, IDC_RECLENGTH, lengthText);
    SetDlgItemText(hwnd, IDC_RECPOSITION, positionText);
    CtlMessageBox(hwnd,
                  "A recording that was not saved when Sonatine last ended has been recovered.\n"
                  "Save it to keep it, or choose New to discard it.",
                  "Sonatine Recorder", MB_ICONINFORMATION | MB_OK);
}
