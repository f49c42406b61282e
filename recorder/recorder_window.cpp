/*
 * Runs the Recorder dialog as a small state machine around one MCI wave device. The window
 * procedure maps menu items and buttons to command functions; these call the media command, leave
 * its result in lastMciError and let Failed report it. The flags recording, testing and
 * recorderPaused hold the state, and the menu is grayed from them. The device is opened at
 * WM_CREATE and replaced by New, and deviceId must follow it, as the commands act on that id.
 * Commands that need a stop first send the Stop command, which has finished when SendMessage
 * returns.
 */
#include "recorder/recorder_window.h"

#include "mci/media_commands.h"
#include "platform/commdlg.h"
#include "platform/custom_controls.h"
#include "platform/kernel.h"
#include "platform/media.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "recorder/record_timer.h"
#include "recorder/recorder_saving.h"
#include "recorder/recorder_state.h"
#include "recorder/recovered_recording.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

// Display refresh periods in milliseconds: a little over one tick a second while recording, a
// little over two during a Test.
constexpr UINT kRecordingTickMs = 850;
constexpr UINT kTestingTickMs = 450;

void ShowStatus(HWND hwnd, LPCSTR text) { SetDlgItemText(hwnd, IDC_RECSTATUS, text); }

// Reports the last media result when it failed; true when it did.
bool Failed(HWND hwnd, LPCSTR caption) {
    // Reads the shared lastMciError, so it has to come before another media call overwrites the
    // result.
    if (lastMciError == 0) return false;
    ShowMciError(hwnd, caption, lastMciError);
    return true;
}

// The Stop command, run to its end before the caller goes on.
void SendStop(HWND hwnd) { SendMessage(hwnd, WM_COMMAND, IDM_RECSTOP, 0); }

void ShowMessage(HWND hwnd, LPCSTR text) { CtlMessageBox(hwnd, text, "Sonatine Recorder", MB_ICONEXCLAMATION | MB_OK); }

void StartDisplayTimer(HWND hwnd, UINT periodMs) {
    // Recording and Test use the same timer number, so one KillTimer call serves both. A result of
    // 0 is only reported: the recording or playback goes on without display ticks.
    recorderTimerId = SetTimer(hwnd, kRecorderTimer, periodMs, reinterpret_cast<TIMERPROC>(recorderTimerProc));
    if (recorderTimerId == 0) ShowMessage(hwnd, "Unable to create Timer!");
}

void SetPauseItem(HWND hwnd, LPCSTR text) {
    // ModifyMenu replaces the whole item, so the same id is given again to keep the command
    // attached to the new text.
    ModifyMenu(GetMenu(hwnd), IDM_RECPAUSE, MF_BYCOMMAND | MF_STRING, IDM_RECPAUSE, text);
}

// Resets the state, prepares the callback and the save dialog, then opens the device. If the open
// fails, the dialog is ended and the callback instance released here.
LRESULT OnCreate(HWND hwnd) {
    recording = 0;
    modified = 0;
    recorderPaused = 0;
    recorderTimerId = 0;
    testing = 0;
    savePath[0] = '\0';
    fileTitle[0] = '\0';
    recorderTimerProc =
        MakeProcInstance(reinterpret_cast<FARPROC>(RECORDTIMERPROC), GetWindowWord(hwnd, GWW_HINSTANCE));
    InitWaveFileDialog(hwnd);
    lastMciError = MciOpenNewRecording();
    if (Failed(hwnd, "Record Open Error!")) {
        EndDialog(hwnd, 0);
        FreeProcInstance(recorderTimerProc);
        return 0;
    }
    deviceId = mciOpenParms.wDeviceID;
    lastMciError = MciSetMilliseconds(deviceId);
    if (Failed(hwnd, "Set Time Error!")) return 0;
    lastMciError = MciCue(deviceId);
    // Comes after the open, because it examines the new recording, and after modified was cleared,
    // because it may set that flag again.
    NoteRecoveredRecording(hwnd);
    UpdateRecorderTitle(hwnd);
    SetCursor(savedCursor);
    return 1;
}

// The index is the popup's place in the menu bar: 0 is File, 1 is Recording. With a paused
// recording, for example, busy is true, so New, Save, Start, Cue and Test are grayed while Stop
// and Pause are enabled. Exit is left alone. The buttons are not touched here, which is why the
// commands test the flags themselves.
void EnableRecorderMenu(HMENU popup, WORD index) {
    const bool busy = RecorderBusy();
    const auto state = [](bool grayed) { return static_cast<UINT>(MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED)); };
    if (index == 0) {
        EnableMenuItem(popup, IDM_RECNEW, state(busy));
        EnableMenuItem(popup, IDM_RECSAVE, state(busy));
        EnableMenuItem(popup, IDM_RECSAVEAS, state(busy));
    } else if (index == 1) {
        EnableMenuItem(popup, IDM_RECSTART, state(busy));
        EnableMenuItem(popup, IDM_RECSTOP, state(!busy));
        EnableMenuItem(popup, IDM_RECCUE, state(busy));
        EnableMenuItem(popup, IDM_RECTEST, state(busy));
        EnableMenuItem(popup, IDM_RECPAUSE, state(!busy));
    }
}

// What closing and the end of the session share: the Stop, the prompt and the
// close of the device. False when the user cancelled in the prompt.
bool StopAskAndCloseDevice(HWND hwnd) {
    if (recording || recorderPaused) SendStop(hwnd);
    // The prompt comes before the close, so that Cancel leaves the device open and the recording
    // in place.
    if (modified && ConfirmSaveChanges(hwnd, fileTitle) == IDCANCEL) return false;
    lastMciError = MciClose(deviceId);
    // The result of Failed is ignored on purpose: a close error is shown, but the window or the
    // session still ends.
    Failed(hwnd, "Close Error!");
    return true;
}

// After a Cancel nothing is torn down and the dialog stays open.
void OnClose(HWND hwnd) {
    if (!StopAskAndCloseDevice(hwnd)) return;
    deviceId = 0;
    FreeProcInstance(recorderTimerProc);
    EndDialog(hwnd, 0);
}

void StartCommand(HWND hwnd) {
    // A paused recording still has recording set, so Start does nothing then; Pause resumes it.
    if (recording) return;
    lastMciError = MciRecord(deviceId);
    if (Failed(hwnd, "Record Error!")) return;
    ShowStatus(hwnd, "Recording");
    StartDisplayTimer(hwnd, kRecordingTickMs);
    // The flags change only once the device has accepted the command. From here on closing or New
    // asks about saving, however short the recording.
    recording = 1;
    modified = 1;
}

void StopCommand(HWND hwnd) {
    // Makes a repeated Stop harmless, such as the one sent for a playback notice after the user
    // has already stopped the Test.
    if (!recording && !testing) return;
    KillTimer(hwnd, kRecorderTimer);
    lastMciError = MciStop(deviceId);
    // On failure the flags stay set, so the menu still offers Stop.
    if (Failed(hwnd, "Stop Error!")) return;
    ShowStatus(hwnd, "Stopped");
    if (recording) {
        recording = 0;
    } else {
        testing = 0;
    }
    if (recorderPaused) SetPauseItem(hwnd, "P&ause");
    recorderPaused = 0;
}

// One command toggles both ways. Pausing leaves recording or testing set and lays recorderPaused
// over it, so resuming knows which status to show: with recording 1 and recorderPaused 1 it shows
// "Recording" and clears only recorderPaused. A failed call returns before the menu text and the
// flag change, which keeps the two in step.
void PauseCommand(HWND hwnd) {
    if (!recording && !testing) return;
    if (!recorderPaused) {
        lastMciError = MciPause(deviceId, 0);
        if (Failed(hwnd, "Pause Error!")) return;
        ShowStatus(hwnd, "Paused");
        SetPauseItem(hwnd, "&Resume");
        recorderPaused = 1;
    } else {
        lastMciError = MciResume(deviceId, 0);
        if (Failed(hwnd, "Resume Error!")) return;
        ShowStatus(hwnd, recording ? "Recording" : "Playing");
        SetPauseItem(hwnd, "P&ause");
        recorderPaused = 0;
    }
}

// Cueing is no state of its own: it changes the status text but no flag.
void CueCommand(HWND hwnd) {
    if (recording || recorderPaused) return;
    lastMciError = MciCue(deviceId);
    if (Failed(hwnd, "Cue Error!")) return;
    ShowStatus(hwnd, "Wave Device Cued - Ready to Record");
}

void TestCommand(HWND hwnd) {
    // A paused Test is refused here too, since recorderPaused covers both kinds; it has to be
    // resumed or stopped first.
    if (recording || recorderPaused) return;
    // Choosing Test again during the playback acts as its Stop.
    if (testing) {
        testing = 0;
        KillTimer(hwnd, kRecorderTimer);
        lastMciError = MciStop(deviceId);
        if (Failed(hwnd, "Stop Error!")) return;
        ShowStatus(hwnd, "Stopped");
        return;
    }
    testing = 1;
    StartDisplayTimer(hwnd, kTestingTickMs);
    // This window gets MM_MCINOTIFY when the playback ends; the handler then sends Stop, which
    // kills the timer and clears testing.
    lastMciError = MciPlayFromStart(deviceId, hwnd);
    if (Failed(hwnd, "Play Error!")) return;
    ShowStatus(hwnd, "Playing");
}

void NewCommand(HWND hwnd) {
    if (RecorderBusy()) SendStop(hwnd);
    // Asked while fileTitle still names the old recording and its device is still open, so that it
    // can be saved or kept.
    if (modified && ConfirmSaveChanges(hwnd, fileTitle) == IDCANCEL) return;
    modified = 0;
    ShowStatus(hwnd, "Resetting");
    lastMciError = MciClose(deviceId);
    if (Failed(hwnd, "Close Error!")) return;
    lastMciError = MciOpenNewRecording();
    if (Failed(hwnd, "Open Error!")) return;
    deviceId = mciOpenParms.wDeviceID;
    // With an empty path the next Save goes through Save As instead of writing over the previous
    // file.
    savePath[0] = '\0';
    fileTitle[0] = '\0';
    SetDlgItemText(hwnd, IDC_RECPOSITION, "0.00");
    SetDlgItemText(hwnd, IDC_RECLENGTH, "0.00");
    UpdateRecorderTitle(hwnd);
    ShowStatus(hwnd, "Ready");
    recording = 0;
    recorderPaused = 0;
}

// 1 when written, 0 when not (the dialog cancelled or the save failed).
LRESULT SaveAsCommand(HWND hwnd) {
    if (RecorderBusy()) SendStop(hwnd);
    waveFileDialog.hwndOwner = hwnd;
    // The dialog writes straight into the shared buffers, so the chosen path is also the one that
    // a later Save uses without asking.
    waveFileDialog.lpstrFile = savePath;
    waveFileDialog.lpstrFileTitle = fileTitle;
    // Assigned anew each time because the dialog also returns information in Flags.
    waveFileDialog.Flags = OFN_OVERWRITEPROMPT;
    if (!GetSaveFileName(&waveFileDialog)) return 0;
    return SaveRecording(hwnd, savePath);
}

// 1 also when there was nothing to save, so that the prompt goes on.
LRESULT SaveCommand(HWND hwnd) {
    if (!modified) {
        ShowMessage(hwnd, "No changes to save!");
        return 1;
    }
    if (RecorderBusy()) SendStop(hwnd);
    // Once a path is known the file is written without a dialog.
    if (savePath[0] != '\0') return SaveRecording(hwnd, savePath);
    return SaveAsCommand(hwnd);
}

// The commands answer 0, except Save and Save As, whose answer the prompt reads.
bool OnCommand(HWND hwnd, WPARAM id, LRESULT& result) {
    // A false return means that the id is not one of the Recorder's, and the message goes on to
    // the default procedure.
    result = 0;
    switch (id) {
        case IDC_EXIT:
        case IDM_RECEXIT:
            // Exit takes the same road as the system menu's Close, including the save prompt.
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return true;
        case IDC_PAUSE:
        case IDM_RECPAUSE:
            PauseCommand(hwnd);
            return true;
        case IDM_RECNEW:
            NewCommand(hwnd);
            return true;
        case IDM_RECSAVE:
            result = SaveCommand(hwnd);
            return true;
        case IDM_RECSAVEAS:
            result = SaveAsCommand(hwnd);
            return true;
        case IDM_RECSTART:
        case IDC_RECSTART:
            StartCommand(hwnd);
            return true;
        case IDM_RECSTOP:
        case IDC_RECSTOP:
            StopCommand(hwnd);
            return true;
        case IDM_RECCUE:
            CueCommand(hwnd);
            return true;
        case IDM_RECTEST:
        case IDC_RECTEST:
            TestCommand(hwnd);
            return true;
        default:
            return false;
    }
}

}  // namespace

LRESULT RECORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(hwnd);
        case WM_INITMENUPOPUP:
            EnableRecorderMenu(static_cast<HMENU>(wParam), LOWORD(lParam));
            break;
        case WM_CLOSE:
            OnClose(hwnd);
            return 0;
        case WM_QUERYENDSESSION:
            // A zero answer, given after Cancel, keeps the session from ending.
            return StopAskAndCloseDevice(hwnd) ? 1 : 0;
        case WM_COMMAND: {
            LRESULT result = 0;
            if (OnCommand(hwnd, wParam, result)) return result;
            break;
        }
        case WM_RECOVEREDNOTICE:
            ShowRecoveredNotice(hwnd);
            return 0;
        case MM_MCINOTIFY:
            // Only the Test playback asks for a notice; whatever ended it, it is over.
            SendMessage(hwnd, WM_COMMAND, IDC_RECSTOP, 0);
            // Set here as well, since StopCommand returns early without a status text when the
            // playback was already stopped.
            ShowStatus(hwnd, "Stopped");
            return 0;
        default:
            break;
    }
    return CtlDefDlgProc(hwnd, message, wParam, lParam);
}
