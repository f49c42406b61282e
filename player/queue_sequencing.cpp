#include "player/queue_sequencing.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "mci/media_commands.h"
#include "platform/custom_controls.h"
#include "platform/dos.h"
#include "platform/media.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

constexpr UINT kDelayTimerMs = 1000;
constexpr int kCaptionSize = 50;
constexpr int kCaptionNameSize = 9;       // eight characters of the name
constexpr int kCaptionExtensionSize = 5;  // the dot and three characters

char caption[kCaptionSize];

LONG QueueCount() { return static_cast<INT16>(SendMessage(hwndQueue, LB_GETCOUNT, 0, 0)); }

void SetPlayItem(LPCSTR text) {
    ModifyMenu(GetMenu(hwndMain), IDM_PLAY, MF_BYCOMMAND | MF_STRING | MF_ENABLED, IDM_PLAY, text);
}

// The menu while the queue plays: Play reads Stop, and Pause can be chosen.
void ShowQueuePlayingMenu() {
    SetPlayItem("&Stop");
    EnableMenuItem(GetMenu(hwndMain), IDM_PAUSE, MF_BYCOMMAND | MF_ENABLED);
}

// The menu while nothing plays.
void ShowIdleMenu() {
    SetPlayItem("&Play");
    ModifyMenu(GetMenu(hwndMain), IDM_PAUSE, MF_BYCOMMAND | MF_STRING | MF_GRAYED, IDM_PAUSE, "P&ause");
}

// "Sonatine - " and the entry's file name and extension, in capitals.
void ShowEntryCaption(LPCSTR path) {
    char name[DOS_MAX_FNAME];
    char extension[DOS_MAX_EXT];
    dos_splitpath(path, nullptr, nullptr, name, extension);
    name[kCaptionNameSize - 1] = '\0';
    extension[kCaptionExtensionSize - 1] = '\0';
    std::strcpy(caption, "Sonatine - ");
    std::strcat(caption, name);
    std::strcat(caption, extension);
    AnsiUpper(caption + std::strlen("Sonatine - "));
    SetWindowText(hwndMain, caption);
}

// A play that could not go on (its sound device went away, or its file could
// no longer be read) has failed as one refused at its start: the device's
// reason in the Play Error! box, then the halted queue, where Play starts the
// entry again. A reason that a tick's box already showed is not shown twice.
void OnPlaybackFailed() {
    if (deviceId == 0 || !playing) return;
    lastMciError = MciStatus(deviceId, MCI_STATUS_POSITION);
    if (lastMciError != 0) ShowMciError(hwndMain, "Play Error!", lastMciError);
    HaltQueuePlayback();
}

void ShowNoQueueError() {
    MessageBeep(MB_ICONEXCLAMATION);
    CtlMessageBox(hwndMain,
                  "No files have been queued.  Choose a file from the list of audio files and press the "
                  "\"Queue\" button.",
                  "Play Error", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

void InitQueueCaption() { std::fill(std::begin(caption), std::end(caption), 0); }

void StartQueuePlayback() {
    // Play during the pause between files starts afresh, so that the pause
    // cannot open a second device when it ends. A queue emptied meanwhile has
    // ended, as the pause would have found at its end.
    if (delayTimerActive) {
        if (QueueCount() <= 0) {
            EndQueuePlayback();
        } else {
            StopAndCloseDevice();
        }
    }
    if (QueueCount() <= 0) {
        ShowNoQueueError();
        return;
    }
    const LONG selection = static_cast<LONG>(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0));
    queueIndex = selection == LB_ERR ? -1 : selection - 1;
    SetDlgItemText(hwndMain, IDC_STATUS, "Playing");
    ShowQueuePlayingMenu();
    PlayNextInQueue();
}

void PlayNextInQueue() {
    const LONG count = QueueCount();
    if (count <= 0) {
        EndQueuePlayback();
        return;
    }
    if (queueIndex >= count - 1) {
        if (!continuousPlay && !randomPlay) {
            EndQueuePlayback();
            return;
        }
        queueIndex = -1;
    }
    ++queueIndex;
    SetDlgItemText(hwndMain, IDC_STATUS, "Playing");
    if (randomPlay) queueIndex = dos_rand() % count;

    char path[kPathSize] = "";
    SendMessage(hwndQueue, LB_SETCURSEL, static_cast<WPARAM>(queueIndex), 0);
    // An entry longer than any path stays unread: cut, it would name another file.
    const LONG length = static_cast<LONG>(SendMessage(hwndQueue, LB_GETTEXTLEN, static_cast<WPARAM>(queueIndex), 0));
    if (length < kPathSize)
        SendMessage(hwndQueue, LB_GETTEXT, static_cast<WPARAM>(queueIndex), reinterpret_cast<LPARAM>(path));
    ShowEntryCaption(path);
    const int started = length < kPathSize ? OpenAndPlayFile(path) : RefuseEntry(MCIERR_PATH_TOO_LONG);
    if (!started) HaltQueuePlayback();
}

void HaltQueuePlayback() {
    SetDlgItemText(hwndMain, IDC_STATUS, "Stopped");
    SetWindowText(hwndMain, "Sonatine");
    // Nothing plays, and the menu says so: Play starts again at the failed entry.
    ShowIdleMenu();
    queueIndex = -1;
    StopAndCloseDevice();
}

void OnPlaybackFinished() {
    if (deviceId == 0) return;
    StopAndCloseDevice();
    if (delaySeconds != 0) {
        delayElapsed = 0;
        delayTimerActive = static_cast<INT16>(
            SetTimer(hwndMain, kDelayTimer, kDelayTimerMs, reinterpret_cast<TIMERPROC>(delayTimerProcInstance)));
    } else {
        PlayNextInQueue();
    }
}

void EndQueuePlayback() {
    StopAndCloseDevice();
    SendMessage(hwndQueue, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowText(hwndMain, "Sonatine");
    ShowIdleMenu();
    SetDlgItemText(hwndMain, IDC_LENGTH, "0.00 sec.");
    SetDlgItemText(hwndMain, IDC_POSITION, "0.00 sec.");
    playing = 0;
    paused = 0;
}

void OnMciNotify(WPARAM notifyCode, LPARAM) {
    if (pendingPlayNotices > 0) --pendingPlayNotices;
    if (seekPending == 0 && notifyCode == MCI_NOTIFY_SUCCESSFUL) OnPlaybackFinished();
    seekPending = 0;
    if (notifyCode == MCI_NOTIFY_FAILURE) OnPlaybackFailed();
}

void SkipToNextEntry() {
    SendMessage(hwndMain, WM_COMMAND, IDC_STOP, 0);
    ShowQueuePlayingMenu();
    PlayNextInQueue();
}

void DELAYTIMERPROC(HWND hwnd, UINT, UINT, DWORD) {
    ++delayElapsed;
    if (delayElapsed >= static_cast<DWORD>(delaySeconds)) {
        KillTimer(hwnd, kDelayTimer);
        delayTimerActive = 0;
        PlayNextInQueue();
    }
}
