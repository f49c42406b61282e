// Driving the one media device that plays the current queue entry: open and
// play with notice, pause and resume, stop and close; and the one way every
// media failure is reported.
//
// It does not choose the entry or act on the end of a play: queue sequencing
// does.
#pragma once

#include "platform/types.h"

// Notified plays of the main window whose notice has not arrived yet: every
// notified command gets exactly one notice, so this tells whether one can
// still come.
extern INT16 pendingPlayNotices;

void ShowMciError(HWND owner, LPCSTR caption, DWORD errorCode);
int OpenAndPlayFile(LPCSTR path);
// Refuses an entry that cannot be opened at all, with the open's box for the
// code given; returns 0 as a failed open does.
int RefuseEntry(DWORD errorCode);
void TogglePause();
void StopAndCloseDevice();
// A device whose close failed is still open: it is closed before another
// opens, the player's or the Recorder's, so that only one is ever open and none
// is lost. FALSE, after its box, when it still cannot be.
BOOL CloseLingeringDevice();
// Plays the open device from its current position to the end with notice to
// the main window, counting the notice; the media services' result.
DWORD PlayWithNotice();
