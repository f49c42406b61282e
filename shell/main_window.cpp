/*
 * WNDPROC takes each message of the main window, hands commands to OnCommand, and passes what
 * neither of them finishes to CtlDefDlgProc. The state they act on is the set of globals in
 * player_state.h, so playback flags changed by one command decide what the next one does.
 * InitMainWindow has to run before the commands are of use: it fills the lists, stores the control
 * handles and creates the brush that painting needs. Closing runs the other way: WM_CLOSE releases
 * the device and destroys the window, and OnDestroy then frees the resources and posts the quit
 * that ends the message loop.
 */
#include "shell/main_window.h"

#include <cstring>

#include "browser/browser_items.h"
#include "browser/directory_list.h"
#include "browser/drive_list.h"
#include "browser/file_list.h"
#include "dialogs/about_box.h"
#include "dialogs/delay_dialog.h"
#include "dialogs/help_file.h"
#include "platform/custom_controls.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/media.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "player/position.h"
#include "player/queue_sequencing.h"
#include "platform/shellapi.h"
#include "playlist/dropped_files.h"
#include "playlist/playlist_file.h"
#include "playlist/queue_list.h"
#include "shell/player_state.h"
#include "shell/working_directory.h"

void ShowPlaylistError(HWND hwnd) {
    CtlMessageBox(hwnd, "File cannot be opened!", "Error!", MB_ICONEXCLAMATION | MB_OK);
}

namespace {

// The controls through which the desktop's media keys and media controls drive
// the window, as its buttons do.
void RegisterWithDesktop(HWND hwnd) {
    // From here on a file drop reaches WNDPROC as WM_DROPFILES.
    DragAcceptFiles(hwnd, TRUE);
    MEDIASESSION session = {};
    session.idPlay = IDC_PLAY;
    session.idPause = IDC_PAUSE;
    session.idStop = IDC_STOP;
    session.idNext = IDC_SKIP;
    session.idExit = IDC_EXIT;
    session.idLoop = IDC_CONTINUOUS;
    session.idShuffle = IDC_RANDOM;
    session.idStatus = IDC_STATUS;
    session.idQueue = IDC_QUEUELIST;
    session.idPosition = IDC_SCROLL;
    session.idDelayTimer = kDelayTimer;
    RegisterMediaSession(hwnd, &session);
}

// The load runs only when a playlist was chosen, so leaving the dialog without a choice shows no
// error. The drive and directory are restored last, on each path through the function.
void OpenPlaylistCommand(HWND hwnd) {
    SaveDriveAndDirectory();
    if (ChoosePlaylistToOpen(hwnd, playlistPath) && !LoadPlaylistFile(hwnd)) ShowPlaylistError(hwnd);
    RestoreDriveAndDirectory();
}

void SavePlaylistAsCommand(HWND hwnd) {
    SaveDriveAndDirectory();
    if (ChoosePlaylistToSave(hwnd, playlistPath) && !SavePlaylistFile(hwnd)) ShowPlaylistError(hwnd);
    RestoreDriveAndDirectory();
}

void SavePlaylistCommand(HWND hwnd) {
    // InitMainWindow empties playlistPath, so the first Save of a run without a named playlist
    // asks for a name; later ones write straight to the stored path.
    if (playlistPath[0] == '\0') {
        SavePlaylistAsCommand(hwnd);
    } else if (!SavePlaylistFile(hwnd)) {
        ShowPlaylistError(hwnd);
    }
}

void RecordCommand(HWND hwnd) {
    // SendMessage returns only after OnCommand has handled the stop, so the tests below see the
    // flags as the stop left them. A posted message would arrive too late.
    if (playing || paused) SendMessage(hwnd, WM_COMMAND, IDC_STOP, 0);
    // The pause between files ends with the queue, so the window no longer
    // shows the finished entry as if it were going on.
    if (delayTimerActive) EndQueuePlayback();
    StopAndCloseDevice();
    // The Recorder's device would take the place of one whose close failed,
    // which would then stay open with nothing to close it.
    if (!CloseLingeringDevice()) return;
    SaveDriveAndDirectory();
    savedCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    CtlDialogBox(hInst, "Recorder", hwnd, nullptr);
    RestoreDriveAndDirectory();
    // The refresh comes after the restore, since the Recorder may have left another drive or
    // directory current.
    RefreshFileList();
}

void ShowHelp(HWND hwnd, UINT command) {
    // OnDestroy reads this flag and sends HELP_QUIT only if help was asked for during the run. The
    // path goes with HELP_INDEX alone; help on using help belongs to no file of the program.
    helpUsed = 1;
    WinHelp(hwnd, command == HELP_INDEX ? helpFilePath : nullptr, command, 0);
}

// The commands of the main window; the ones that answer for themselves return
// through `result`, the others give 0.
bool OnCommand(HWND hwnd, WPARAM id, LPARAM lParam, LRESULT& result) {
    const WORD notification = HIWORD(lParam);
    result = 0;
    switch (id) {
        case IDC_PLAY:
            if (!paused && !playing) StartQueuePlayback();
            return true;
        // Unlike the button, the menu item works as a switch: it stops when `playing` is set and
        // starts the queue otherwise.
        case IDM_PLAY:
            if (playing) {
                SendMessage(hwnd, WM_COMMAND, IDC_STOP, 0);
            } else {
                StartQueuePlayback();
            }
            return true;
        case IDC_STOP:
            if (playing) EndQueuePlayback();
            return true;
        case IDC_PAUSE:
        case IDM_PAUSE:
            if (playing || paused) TogglePause();
            return true;
        case IDC_SKIP:
            if (playing || paused) SkipToNextEntry();
            return true;
        case IDC_QUEUE:
        case IDM_QUEUE:
            QueueFromFilenameField();
            return true;
        case IDC_QUEUEALL:
        case IDM_QUEUEALL:
            QueueAllFiles();
            return true;
        case IDC_REMOVE:
        case IDM_REMOVE:
            RemoveQueueEntry();
            return true;
        case IDC_CLEAR:
        case IDM_REMOVEALL:
            ClearQueue();
            return true;
        case IDC_OPEN:
        case IDM_OPEN:
            OpenPlaylistCommand(hwnd);
            return true;
        case IDC_SAVE:
        case IDM_SAVE:
            SavePlaylistCommand(hwnd);
            return true;
        case IDM_SAVEAS:
            SavePlaylistAsCommand(hwnd);
            return true;
        case IDC_RECORD:
        case IDM_RECORD:
            RecordCommand(hwnd);
            return true;
        case IDM_DELAY:
            ShowDelayDialog(hwnd);
            return true;
        case IDM_INDEX:
            ShowHelp(hwnd, HELP_INDEX);
            return true;
        case IDM_USINGHELP:
            ShowHelp(hwnd, HELP_HELPONHELP);
            return true;
        case IDM_ABOUT:
            CtlDialogBox(hInst, "ABOUT_DLG", hwnd, reinterpret_cast<DLGPROC>(aboutProcInstance));
            return true;
        case IDC_EXIT:
        case IDM_EXIT:
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return true;
        case IDC_FILES:
            OnFileListNotify(notification);
            return true;
        case IDC_DIRS:
            // Only a double click changes the directory, but each notification still goes to the
            // default procedure, whose answer becomes the result. The same holds for the drive
            // list below.
            if (notification == LBN_DBLCLK) ChangeToClickedDirectory(static_cast<HWND>(LOWORD(lParam)));
            result = CtlDefDlgProc(hwnd, WM_COMMAND, id, lParam);
            return true;
        case IDC_DRIVES:
            if (notification == CBN_SELCHANGE) ChangeToSelectedDrive(static_cast<HWND>(LOWORD(lParam)));
            result = CtlDefDlgProc(hwnd, WM_COMMAND, id, lParam);
            return true;
        case IDC_CONTINUOUS:
            // Flips between 0 and 1: 1 - 0 = 1, then 1 - 1 = 0. This relies on the variable
            // holding nothing else, which InitMainWindow's 0 establishes.
            continuousPlay = 1 - continuousPlay;
            return true;
        case IDC_RANDOM:
            randomPlay = 1 - randomPlay;
            return true;
        case IDC_WAVE:
        case IDC_MIDI:
        case IDC_BOTH:
            ChooseTypeFilter(id);
            return true;
        default:
            return false;
    }
}

void EnableMenuItems(LPARAM lParam) {
    // The casts to LONG keep LB_ERR, which is -1, negative, so a failed count is taken as an empty
    // list.
    const bool queueEmpty = static_cast<LONG>(SendMessage(hwndQueue, LB_GETCOUNT, 0, 0)) <= 0;
    const bool queueSelection = static_cast<LONG>(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0)) != LB_ERR;
    const bool filesEmpty = static_cast<LONG>(SendDlgItemMessage(hwndMain, IDC_FILES, LB_GETCOUNT, 0, 0)) <= 0;
    const bool fileSelection = static_cast<LONG>(SendDlgItemMessage(hwndMain, IDC_FILES, LB_GETCURSEL, 0, 0)) != LB_ERR;
    const auto state = [](bool grayed) { return static_cast<UINT>(MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED)); };

    HMENU menu = GetMenu(hwndMain);
    // The whole of `lParam` is compared, not just its low word with the popup's position. For the
    // system menu the high word is set, so its position 0 arrives as 65536 and matches neither
    // branch.
    const LONG position = static_cast<LONG>(lParam);
    if (position == 0) {
        EnableMenuItem(menu, IDM_SAVE, state(queueEmpty));
        EnableMenuItem(menu, IDM_SAVEAS, state(queueEmpty));
    } else if (position == 1) {
        EnableMenuItem(menu, IDM_PLAY, state(queueEmpty));
        EnableMenuItem(menu, IDM_REMOVEALL, state(queueEmpty));
        EnableMenuItem(menu, IDM_REMOVE, state(!queueSelection));
        EnableMenuItem(menu, IDM_QUEUEALL, state(filesEmpty));
        EnableMenuItem(menu, IDM_QUEUE, state(!fileSelection));
    }
}

LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam) {
    const WORD kind = HIWORD(lParam);
    if (kind != CTLCOLOR_EDIT && kind != CTLCOLOR_LISTBOX) return 0;
    HDC hdc = static_cast<HDC>(wParam);
    SetTextColor(hdc, RGB(0, 0, 255));
    SetBkColor(hdc, RGB(255, 255, 255));
    // The brush is lent, not given: it has to outlive the painting, so it is created once in
    // InitMainWindow and deleted in OnDestroy. Its white equals the text background set above, so
    // characters leave no boxes of another colour.
    return whiteBrush;
}

void OnDestroy() {
    for (HBITMAP& b : driveBitmaps) DeleteObject(b);
    for (HBITMAP& b : folderBitmaps) DeleteObject(b);
    FreeProcInstance(aboutProcInstance);
    FreeProcInstance(delayTimerProcInstance);
    DeleteObject(whiteBrush);
    if (helpUsed) WinHelp(hwndMain, helpFilePath, HELP_QUIT, 0);
    // The 0 travels in WM_QUIT and becomes the exit code that RunMessageLoop returns.
    PostQuitMessage(0);
}

}  // namespace

void InitMainWindow(HWND hwnd) {
    // The call clears the buttons from the first identifier to the second, so the three type
    // buttons must keep consecutive numbers, now 193 to 195.
    CheckRadioButton(hwnd, IDC_WAVE, IDC_BOTH, IDC_BOTH);
    aboutProcInstance = MakeProcInstance(reinterpret_cast<FARPROC>(ABOUTDLGPROC), hInst);
    delayTimerProcInstance = MakeProcInstance(reinterpret_cast<FARPROC>(DELAYTIMERPROC), hInst);
    std::strcpy(fileSpec, "*.wav, *.mid, *.rmi");
    std::strcpy(filenameText, fileSpec);
    SetFocus(GetDlgItem(hwnd, IDC_PLAY));
    FillDriveCombo(GetDlgItem(hwnd, IDC_DRIVES), GetDlgItem(hwnd, IDC_SCRATCH));
    // currentDir must be filled before the next call, which builds the directory list from it.
    GetCurrentDirectoryText(currentDir, kPathSize);
    FillDirectoryList(GetDlgItem(hwnd, IDC_DIRS), GetDlgItem(hwnd, IDC_SCRATCH), currentDir);
    fileTypeFilter = 3;
    delaySeconds = 0;
    RefreshFileList();
    SetDlgItemText(hwnd, IDC_FILENAME, fileSpec);
    // A typed name becomes a path of at most 79 characters: longer text is
    // stopped at entry rather than cut when it is read.
    SendDlgItemMessage(hwnd, IDC_FILENAME, EM_LIMITTEXT, kPathSize - 1, 0);
    continuousPlay = 0;
    randomPlay = 0;
    hwndQueue = GetDlgItem(hwnd, IDC_QUEUELIST);
    hwndScroll = GetDlgItem(hwnd, IDC_SCROLL);
    whiteBrush = CreateSolidBrush(RGB(255, 255, 255));
    playlistPath[0] = '\0';
    InitPlaylistFileDialog(hwnd);
    HWND drives = GetDlgItem(hwnd, IDC_DRIVES);
    InvalidateRect(drives, nullptr, TRUE);
    // Paints the drive combo at once instead of when the queue runs empty.
    UpdateWindow(drives);
    BuildHelpFilePath(helpFilePath, kHelpPathSize);
    // Comes last, so that a drop or a media command finds the lists, handles and defaults in
    // place.
    RegisterWithDesktop(hwnd);
}

// A case that breaks still gets the default processing below; one that returns has given the final
// answer.
LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITMAINWINDOW:
            InitMainWindow(hwnd);
            return 1;
        case WM_MEASUREITEM:
            MeasureBrowserItem(hwnd, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
            break;
        case WM_DRAWITEM:
            // For this message `wParam` is the control's identifier, so the flag tells the drive
            // combo from the directory list.
            DrawBrowserItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), wParam == IDC_DRIVES);
            return 1;
        case MM_MCINOTIFY:
            OnMciNotify(wParam, lParam);
            return 0;
        case WM_TIMER:
            // The timer's identifier is not looked at: each WM_TIMER that gets here counts as a
            // tick of the position timer.
            OnPositionTimer();
            return 0;
        case WM_DROPFILES:
            QueueDroppedFiles(hwnd, static_cast<HDROP>(wParam));
            return 0;
        case WM_HSCROLL:
            if (playing || paused) OnPositionScroll(wParam, LOWORD(lParam));
            return 0;
        case WM_COMMAND: {
            LRESULT result = 0;
            if (OnCommand(hwnd, wParam, lParam, result)) return result;
            break;
        }
        case WM_INITMENUPOPUP:
            EnableMenuItems(lParam);
            break;
        case WM_CTLCOLOR:
            return OnCtlColor(wParam, lParam);
        case WM_CLOSE:
            // The device is closed while the window still exists. DestroyWindow sends WM_DESTROY
            // before it returns, so OnDestroy runs inside the next call.
            StopAndCloseDevice();
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            break;
    }
    return CtlDefDlgProc(hwnd, message, wParam, lParam);
}
