#include "player/device_control.h"

#include "mci/media_commands.h"
#include "platform/custom_controls.h"
#include "platform/media.h"
#include "platform/user.h"
#include "player/time_fields.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

INT16 pendingPlayNotices;

namespace {

constexpr UINT kPositionTimerMs = 250;

void ReportError(LPCSTR caption) { ShowMciError(hwndMain, caption, lastMciError); }

void SetPauseItem(LPCSTR text) {
    ModifyMenu(GetMenu(hwndMain), IDM_PAUSE, MF_BYCOMMAND | MF_STRING | MF_ENABLED, IDM_PAUSE, text);
}

void Pause() {
    lastMciError = MciPause(deviceId, MCI_WAIT);
    if (lastMciError != 0) {
        ReportError("Pause Error!");
        return;
    }
    SetDlgItemText(hwndMain, IDC_STATUS, "Paused");
    SetPauseItem("&Resume");
    paused = 1;
}

// A device that cannot resume plays on from where it paused; so does one whose
// paused play a seek has ended, since nothing is left there to resume and the
// end of the file must still be noticed.
void Resume() {
    lastMciError = MciResume(deviceId, MCI_WAIT);
    bool resumed = lastMciError == 0 && pendingPlayNotices > 0;
    if (!resumed) {
        const DWORD playError = PlayWithNotice();
        resumed = playError == 0;
        if (!resumed && lastMciError == 0) lastMciError = playError;
    }
    if (!resumed) {
        ReportError("Resume Error!");
        return;
    }
    SetDlgItemText(hwndMain, IDC_STATUS, "Playing");
    SetPauseItem("P&ause");
    paused = 0;
}

}  // namespace

BOOL CloseLingeringDevice() {
    if (deviceId == 0) return TRUE;
    lastMciError = MciClose(deviceId);
    if (lastMciError != 0) {
        ReportError("Device Close Error!");
        return FALSE;
    }
    deviceId = 0;
    return TRUE;
}

void ShowMciError(HWND owner, LPCSTR caption, DWORD errorCode) {
    char text[128];
    MessageBeep(MB_ICONEXCLAMATION);
    LPCSTR shown = mciGetErrorString(errorCode, text, sizeof text) ? text : "Unknown Error";
    CtlMessageBox(owner, shown, caption, MB_ICONEXCLAMATION | MB_OK);
}

DWORD PlayWithNotice() {
    const DWORD error = MciPlayToEnd(deviceId, hwndMain);
    if (error == 0) ++pendingPlayNotices;
    return error;
}

int RefuseEntry(DWORD errorCode) {
    lastMciError = errorCode;
    ReportError("Open Error!");
    return 0;
}

int OpenAndPlayFile(LPCSTR path) {
    if (!CloseLingeringDevice()) return 0;
    lastMciError = MciOpenFile(path);
    if (lastMciError != 0) {
        ReportError("Open Error!");
        return 0;
    }
    deviceId = mciOpenParms.wDeviceID;
    lastMciError = MciSetMilliseconds(deviceId);
    if (lastMciError != 0) ReportError("Set Time Error!");
    lastMciError = PlayWithNotice();
    if (lastMciError != 0) {
        ReportError("Play Error!");
        return 0;
    }
    playing = 1;
    positionTimerActive = static_cast<INT16>(SetTimer(hwndMain, kPositionTimer, kPositionTimerMs, nullptr));
    return 1;
}

void TogglePause() {
    if (paused) {
        Resume();
    } else {
        Pause();
    }
}

void StopAndCloseDevice() {
    if (delayTimerActive) delayTimerActive = KillTimer(hwndMain, kDelayTimer) ? 0 : 1;
    if (deviceId == 0) return;
    if (positionTimerActive) positionTimerActive = KillTimer(hwndMain, kPositionTimer) ? 0 : 1;

    // A step that fails is reported and the device is still closed: a device
    // left open would be lost to the next open, and a play with its ticks
    // stopped would leave Play refused and every Stop failing again.
    lastMciError = MciStatus(deviceId, MCI_STATUS_POSITION);
    if (lastMciError != 0) {
        ReportError("Get Position Error!");
    } else {
        ShowPositionSeconds(SecondsOf(mciStatusParms.dwReturn));
    }
    SetDlgItemText(hwndMain, IDC_STATUS, "Stopped");
    lastMciError = MciStop(deviceId);
    if (lastMciError != 0) ReportError("Stop Error!");
    lastMciError = MciClose(deviceId);
    if (lastMciError != 0) {
        // Nothing plays any more; the next open closes the device first.
        ReportError("Device Close Error!");
        playing = 0;
        return;
    }
    SetScrollPos(hwndScroll, SB_CTL, 0, TRUE);
    playing = 0;
    deviceId = 0;
    lengthMs = 0;
}
