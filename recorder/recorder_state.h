// RecorderState: the Recorder's module-level variables, one set for the whole
// run (there is never more than one Recorder window). The window procedure and
// the saving and display routines share them; the player's deviceId,
// lastMciError and savedCursor are in PlayerState.
//
// It holds no behaviour beyond the one test that several commands share.
#pragma once

#include "platform/commdlg.h"
#include "platform/types.h"
#include "shell/player_state.h"

constexpr int kFileTitleSize = 14;  // an 8.3 name and its zero byte
constexpr int kTimeTextSize = 25;

extern INT16 recording;       // set while a recording runs, paused or not
extern INT16 testing;         // set while the Test playback runs, paused or not
extern INT16 recorderPaused;  // the recording or the Test playback is paused
extern INT16 modified;        // the recording has changes that were not saved
extern UINT recorderTimerId;  // the last SetTimer result for timer 354; 0 = not created
extern FARPROC recorderTimerProc;
extern char savePath[kPathSize];  // where the recording was last saved; the Save As file buffer
extern char fileTitle[kFileTitleSize];
extern OPENFILENAME waveFileDialog;
extern char lengthText[kTimeTextSize];
extern char positionText[kTimeTextSize];
// Set while an error box opened by a display tick is open, so that the ticks
// that keep coming meanwhile do not open one box inside another.
extern INT16 tickErrorShown;

// Busy: a recording or a Test playback exists, paused or not.
inline bool RecorderBusy() { return recording || recorderPaused || testing; }
