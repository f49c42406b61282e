// Start-up and the message loop of the task.
#include "shell/start_up.h"

#include "platform/custom_controls.h"
#include "platform/dos.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "recorder/recorder_window.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "shell/program_state.h"

namespace {

void RegisterDialogClass(HINSTANCE instance, LPCSTR className, WNDPROCPTR proc, HICON icon) {
    WNDCLASS wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.cbClsExtra = 0;
    // The extra bytes are where the dialog manager keeps its data for each window; a class used
    // for dialogs must reserve them.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour can stand in for a brush handle when 1 is added, which keeps colour number 0
    // distinct from no brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = className;
    RegisterClass(&wc);
}

void DeleteSmallBitmaps() {
    for (HBITMAP& b : driveBitmaps) DeleteObject(b);
    for (HBITMAP& b : folderBitmaps) DeleteObject(b);
}

}  // namespace

HINSTANCE StartSonatine(HINSTANCE hInstance, HINSTANCE hPrevInstance) {
    HINSTANCE library = LoadLibrary("custctl.dll");
    // Values up to 32 are error codes, not handles. Start-up goes on after the message, and
    // EndSonatine uses the same limit to decide whether there is a library to free.
    if (library <= 32) MessageBox(0, "Unable to load Custom Controls", "System Error", MB_OK | MB_ICONHAND);

    if (hPrevInstance == 0) {
        RegisterDialogClass(hInstance, "custdlgMultiPlayer", WNDPROC, LoadIcon(hInstance, "Sonatine"));
        RegisterDialogClass(hInstance, "custdlgWaveRecorder", RECORDERWNDPROC, 0);
    }

    dos_srand(static_cast<unsigned>(dos_time() & 0xFFFF));
    hInst = hInstance;

    // Resources 2 to 6 hold the drive pictures and 10 to 12 the folder pictures; index 0 is
    // resource 2 or 10.
    for (int k = 0; k < 5; ++k) driveBitmaps[k] = LoadBitmap(hInstance, MAKEINTRESOURCE(k + 2));
    for (int k = 0; k < 3; ++k) folderBitmaps[k] = LoadBitmap(hInstance, MAKEINTRESOURCE(k + 10));

    hwndMain = CtlCreateDialog(hInstance, "MultiPlayer", 0, nullptr);
    if (hwndMain == 0) {
        // Without its window the loop would wait for ever: stop in order instead.
        // A window made and destroyed again on the way has posted the quit, which
        // would close the box before it is seen.
        MSG quit;
        PeekMessage(&quit, 0, WM_QUIT, WM_QUIT, PM_REMOVE);
        MessageBox(0, "Unable to create the main window", "System Error", MB_OK | MB_ICONHAND);
        DeleteSmallBitmaps();
        return library;
    }
    // Posted rather than sent, so InitMainWindow runs from the message loop, when hwndMain is
    // already assigned.
    PostMessage(hwndMain, WM_INITMAINWINDOW, 0, 0);
    return library;
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // A message the dialog keyboard handling has used, such as Tab, must not be dispatched a
        // second time.
        if (!IsDialogMessage(hwndMain, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

void EndSonatine(HINSTANCE library) {
    if (library > 32) FreeLibrary(library);
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int) {
    // Must come before StartSonatine: run later, it would wipe the handles stored there.
    InitProgramState();
    HINSTANCE library = StartSonatine(hInstance, hPrevInstance);
    if (hwndMain == 0) {
        EndSonatine(library);
        return 1;
    }
    const int exitCode = RunMessageLoop();
    EndSonatine(library);
    return exitCode;
}
