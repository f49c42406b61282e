// A recording that Sonatine did not get to save or discard when it last ended
// (it was killed, or the machine stopped) comes back in the next Recorder: the
// media services hand it to the first new recording that is opened. The
// Recorder then treats it as a changed, unsaved recording and says so once.
#pragma once

#include "platform/types.h"

// Posted by WM_CREATE when it found a recovered recording; shows the notice
// once the Recorder is on the screen.
constexpr UINT WM_RECOVEREDNOTICE = 0x0400 + 100;

// At WM_CREATE, once the device is open: when the new recording is not empty,
// marks it modified, shows its length and posts WM_RECOVEREDNOTICE.
void NoteRecoveredRecording(HWND hwnd);
// The notice itself.
void ShowRecoveredNotice(HWND hwnd);
