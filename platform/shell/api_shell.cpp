// The shell API of platform/shell.h, forwarded into platform/shell.
#include "platform/shell.h"

#include "platform/shell/drop_table.h"
#include "platform/shell/media_session.h"
#include "platform/user/core/window_manager.h"

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    // Any nonzero accept sets the flag that a drop looks for on its way up the parents; an unknown
    // hwnd changes nothing.
    if (platform::user::Window* w = platform::user::find_window(hwnd)) w->accepts_files = accept != FALSE;
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
    return platform::shell::drop_table().query(drop, index, buffer, size);
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    // A null point gives FALSE before the table is asked, because the table fills it through a
    // reference.
    return point && platform::shell::drop_table().point(drop, *point) ? TRUE : FALSE;
}

void DragFinish(HDROP drop) { platform::shell::drop_table().finish(drop); }

void RegisterMediaSession(HWND hwnd, const MEDIASESSION* session) {
    // A null session attaches nothing.
    if (session) platform::shell::media_session().attach(hwnd, *session);
}
