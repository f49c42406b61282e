// A recording that Sonatine did not get to save or discard when it last ended
// (it was killed, or the machine stopped) comes back in the next Recorder: the
// media services hand it to the first new recording that is opened. The
// Recorder then treats it as a changed, unsaved recording and says so once.
#pragma once

#include "platform/types.h"

// Posted by WM_CREATE when it found a recovered recording, for what needs the
// controls (which come after WM_CREATE) and the Recorder on the screen.
constexpr UINT WM_RECOVEREDNOTICE = 0x0400 + 100;

// At WM_CREATE, once the device is open: when the new recording is not empty,
// marks it modified, formats its length and posts WM_RECOVEREDNOTICE.
void NoteRecoveredRecording(HWND hwnd);
// Shows the length in both fields, then the notice.
void ShowRecoveredNotice(HWND hwnd);
