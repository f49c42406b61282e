// The media-control commands as the program sends them, one procedure per row of
// the program's use of them, over the module-level parameter records that the
// player and the Recorder share. Each procedure fills the fields its command
// uses (dwCallback is 0 unless a window is given), sends the command and returns
// the media services' result; the other fields keep what the last call left.
//
// It does not keep results or report failures: each caller stores the result in
// lastMciError and reports with ShowMciError, as its operation requires.
#pragma once

#include "platform/media.h"

extern MCI_OPEN_PARMS mciOpenParms;
extern MCI_SET_PARMS mciSetParms;
extern MCI_PLAY_PARMS mciPlayParms;
extern MCI_RECORD_PARMS mciRecordParms;
extern MCI_STATUS_PARMS mciStatusParms;
extern MCI_SEEK_PARMS mciSeekParms;
extern MCI_SAVE_PARMS mciSaveParms;
extern MCI_GENERIC_PARMS mciGenericParms;

// Every record zero, as a run of the program finds them.
void InitMciRecords();

// Opens a file on the device its extension names; the device is in
// mciOpenParms.wDeviceID on success.
MCIERROR MciOpenFile(LPCSTR path);
// Opens a new, empty wave recording under the alias "WaveRecorder".
MCIERROR MciOpenNewRecording();
MCIERROR MciSetMilliseconds(MCIDEVICEID device);
// Plays from the current position to the end; notifies `window`.
MCIERROR MciPlayToEnd(MCIDEVICEID device, HWND window);
// Plays from the start to the end; notifies `window`.
MCIERROR MciPlayFromStart(MCIDEVICEID device, HWND window);
// Pause and resume take the flags of their caller: MCI_WAIT for the player, none
// for the Recorder.
MCIERROR MciPause(MCIDEVICEID device, DWORD flags);
MCIERROR MciResume(MCIDEVICEID device, DWORD flags);
MCIERROR MciStop(MCIDEVICEID device);
MCIERROR MciClose(MCIDEVICEID device);
// Asks for MCI_STATUS_LENGTH or MCI_STATUS_POSITION; the value is in
// mciStatusParms.dwReturn on success.
MCIERROR MciStatus(MCIDEVICEID device, DWORD item);
MCIERROR MciSeekTo(MCIDEVICEID device, DWORD targetMs);
MCIERROR MciCue(MCIDEVICEID device);
MCIERROR MciRecord(MCIDEVICEID device);
MCIERROR MciSaveFile(MCIDEVICEID device, LPCSTR path);
