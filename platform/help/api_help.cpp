// WinHelp: a thin forwarder into the help engine.
#include "platform/help/help_engine.h"
#include "platform/user.h"

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD data) {
    return platform::help::HelpEngine::command(hwnd, helpFile, command, data);
}
