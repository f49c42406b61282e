/*
 * Holds the storage for the Recorder's shared variables and empties it once at the start of a run.
 * The window's WM_CREATE handling sets the flags, the timer id and both name strings again for
 * each new Recorder.
 */
#include "recorder/recorder_state.h"

#include <algorithm>
#include <iterator>

#include "recorder/recorder_window.h"

INT16 recording;
INT16 testing;
INT16 recorderPaused;
INT16 modified;
UINT recorderTimerId;
FARPROC recorderTimerProc;
char savePath[kPathSize];
char fileTitle[kFileTitleSize];
// The filter index lives on from one Recorder to the next: set only as a run starts.
OPENFILENAME waveFileDialog;
char lengthText[kTimeTextSize];
char positionText[kTimeTextSize];
INT16 tickErrorShown;

void InitRecorderState() {
    recording = 0;
    testing = 0;
    recorderPaused = 0;
    modified = 0;
    recorderTimerId = 0;
    recorderTimerProc = nullptr;
    std::fill(std::begin(savePath), std::end(savePath), 0);
    std::fill(std::begin(fileTitle), std::end(fileTitle), 0);
    // Value initialisation makes the pointers null and the filter index 0.
    waveFileDialog = OPENFILENAME{};
    std::fill(std::begin(lengthText), std::end(lengthText), 0);
    std::fill(std::begin(positionText), std::end(positionText), 0);
    tickErrorShown = 0;
}
