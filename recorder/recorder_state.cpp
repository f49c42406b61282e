#include "recorder/recorder_state.h"

INT16 recording = 0;
INT16 testing = 0;
INT16 recorderPaused = 0;
INT16 modified = 0;
UINT recorderTimerId = 0;
FARPROC recorderTimerProc = nullptr;
char savePath[kPathSize] = "";
char fileTitle[kFileTitleSize] = "";
// The filter index lives on from one Recorder to the next: only zero-initialised.
OPENFILENAME waveFileDialog = {};
char lengthText[kTimeTextSize] = "";
char positionText[kTimeTextSize] = "";
INT16 tickErrorShown = 0;
