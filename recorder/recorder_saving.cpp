/*
 * Saves the recording on the open MCI device and shows the outcome in the Recorder's status field
 * and caption. The prompt does not save by itself: it sends the window its Save command and goes
 * by the result.
 */
#include "recorder/recorder_saving.h"

#include "mci/media_commands.h"
#include "platform/custom_controls.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "recorder/recorder_state.h"
#include "recorder/recorder_window.h"
#include "shell/file_dialog_record.h"
#include "shell/player_state.h"

namespace {

constexpr LPCSTR kUntitled = "(untitled)";

LPCSTR TitleOrUntitled(LPCSTR title) { return title[0] != '\0' ? title : kUntitled; }

// Both ways out of SaveRecording pass through here, so the wait cursor is undone after a failure
// too.
void FinishSave(HWND owner, LPCSTR status) {
    SetDlgItemText(owner, IDC_RECSTATUS, status);
    SetCursor(savedCursor);
}

}  // namespace

int ConfirmSaveChanges(HWND owner, LPCSTR title) {
    char text[78];
    wsprintf(text, "The file %s has changed.\nDo you want to save it?", TitleOrUntitled(title));
    const int answer = CtlMessageBox(owner, text, "Sonatine Recorder", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES) return answer;
    // Nothing written (the dialog cancelled or the save failed) keeps the recording.
    return SendMessage(owner, WM_COMMAND, IDM_RECSAVE, 0) == 0 ? IDCANCEL : IDYES;
}

// The caption is rebuilt from fileTitle, not from path, so fileTitle must already hold the new
// title when this is called.
int SaveRecording(HWND owner, LPCSTR path) {
    savedCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    SetDlgItemText(owner, IDC_RECSTATUS, "Saving...");
    lastMciError = MciSaveFile(deviceId, path);
    if (lastMciError != 0) {
        ShowMciError(owner, "Save Error!", lastMciError);
        FinishSave(owner, "Wave File NOT Saved!");
        return 0;
    }
    modified = 0;
    UpdateRecorderTitle(owner);
    FinishSave(owner, "Ready");
    return 1;
}

void UpdateRecorderTitle(HWND owner) {
    char caption[48];
    wsprintf(caption, "Sonatine Recorder - %s", TitleOrUntitled(fileTitle));
    SetWindowText(owner, caption);
}

void InitWaveFileDialog(HWND owner) {
    // The filter is a run of zero-terminated pairs ended by an empty string: the last \0 and the
    // literal's own terminator supply that end.
    FillFileDialogRecord(waveFileDialog, owner, "Wave Files (*.WAV)\0*.wav\0All Files (*.*)\0*.*\0", nullptr,
                         kFileTitleSize, "wav");
}
