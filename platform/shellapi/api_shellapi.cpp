// The shell API of platform/shellapi.h, forwarded into platform/shellapi.
#include "platform/shellapi.h"

#include "platform/shellapi/drop_table.h"
#include "platform/shellapi/media_session.h"
#include "platform/user/core/window_manager.h"

// An unknown window is ignored. Only this window's flag changes; DropTable looks for it upwards
// from the window under the drop.
void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (platform::user::Window* w = platform::user::find_window(hwnd)) w->accepts_files = accept != FALSE;
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
    return platform::shellapi::drops().query(drop, index, buffer, size);
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    // A null point is refused before it is dereferenced.
    return point && platform::shellapi::drops().point(drop, *point) ? TRUE : FALSE;
}

void DragFinish(HDROP drop) { platform::shellapi::drops().finish(drop); }

void RegisterMediaSession(HWND hwnd, const MEDIASESSION* session) {
    // attach keeps its own copy of the ids, so the caller's struct need not outlive the call.
    if (session) platform::shellapi::media_session().attach(hwnd, *session);
}
