/*
 * Sends each media command through a global record that stays in place between calls. Pause,
 * resume, stop, close and cue share the generic record, while the other kinds have their own.
 * Answers come back in the same records, so a caller must read a device identifier or a status
 * value before the next call of that kind overwrites it.
 */
#include "mci/media_commands.h"

MCI_OPEN_PARMS mciOpenParms;
MCI_SET_PARMS mciSetParms;
MCI_PLAY_PARMS mciPlayParms;
MCI_RECORD_PARMS mciRecordParms;
MCI_STATUS_PARMS mciStatusParms;
MCI_SEEK_PARMS mciSeekParms;
MCI_SAVE_PARMS mciSaveParms;
MCI_GENERIC_PARMS mciGenericParms;

void InitMciRecords() {
    mciOpenParms = {};
    mciSetParms = {};
    mciPlayParms = {};
    mciRecordParms = {};
    mciStatusParms = {};
    mciSeekParms = {};
    mciSaveParms = {};
    mciGenericParms = {};
}

// The record holds the caller's pointer, not a copy, so path must stay valid during the call.
MCIERROR MciOpenFile(LPCSTR path) {
    mciOpenParms.dwCallback = 0;
    mciOpenParms.lpstrDeviceType = nullptr;
    mciOpenParms.lpstrElementName = path;
    mciOpenParms.lpstrAlias = nullptr;
    return mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &mciOpenParms);
}

// Unlike MciOpenFile, this names the device type itself and does not ask to wait.
MCIERROR MciOpenNewRecording() {
    mciOpenParms.dwCallback = 0;
    mciOpenParms.lpstrDeviceType = "waveaudio";
    mciOpenParms.lpstrElementName = "";
    mciOpenParms.lpstrAlias = "WaveRecorder";
    return mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ALIAS | MCI_OPEN_ELEMENT, &mciOpenParms);
}

// The time format belongs to the open device, so it has to be set again after each open.
MCIERROR MciSetMilliseconds(MCIDEVICEID device) {
    mciSetParms.dwCallback = 0;
    mciSetParms.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    return mciSendCommand(device, MCI_SET, MCI_SET_TIME_FORMAT, &mciSetParms);
}

// Without MCI_FROM and MCI_TO the two zero positions are ignored, which is why play goes on from
// the current position.
MCIERROR MciPlayToEnd(MCIDEVICEID device, HWND window) {
    mciPlayParms.dwCallback = window;
    mciPlayParms.dwFrom = 0;
    mciPlayParms.dwTo = 0;
    return mciSendCommand(device, MCI_PLAY, MCI_NOTIFY, &mciPlayParms);
}

// MCI_FROM makes the zero in dwFrom count; dwTo may hold an old value, ignored without MCI_TO.
MCIERROR MciPlayFromStart(MCIDEVICEID device, HWND window) {
    mciPlayParms.dwCallback = window;
    mciPlayParms.dwFrom = 0;
    return mciSendCommand(device, MCI_PLAY, MCI_NOTIFY | MCI_FROM, &mciPlayParms);
}

MCIERROR MciPause(MCIDEVICEID device, DWORD flags) {
    mciGenericParms.dwCallback = 0;
    return mciSendCommand(device, MCI_PAUSE, flags, &mciGenericParms);
}

MCIERROR MciResume(MCIDEVICEID device, DWORD flags) {
    mciGenericParms.dwCallback = 0;
    return mciSendCommand(device, MCI_RESUME, flags, &mciGenericParms);
}

MCIERROR MciStop(MCIDEVICEID device) {
    mciGenericParms.dwCallback = 0;
    return mciSendCommand(device, MCI_STOP, MCI_WAIT, &mciGenericParms);
}

MCIERROR MciClose(MCIDEVICEID device) {
    mciGenericParms.dwCallback = 0;
    return mciSendCommand(device, MCI_CLOSE, MCI_WAIT, &mciGenericParms);
}

// Length and position arrive in the same dwReturn, so asking for one replaces the other.
MCIERROR MciStatus(MCIDEVICEID device, DWORD item) {
    mciStatusParms.dwCallback = 0;
    mciStatusParms.dwItem = item;
    return mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM, &mciStatusParms);
}

// The device reads dwTo in its current time format; it means milliseconds only after
// MciSetMilliseconds.
MCIERROR MciSeekTo(MCIDEVICEID device, DWORD targetMs) {
    mciSeekParms.dwCallback = 0;
    mciSeekParms.dwTo = targetMs;
    return mciSendCommand(device, MCI_SEEK, MCI_TO, &mciSeekParms);
}

MCIERROR MciCue(MCIDEVICEID device) {
    mciGenericParms.dwCallback = 0;
    return mciSendCommand(device, MCI_CUE, 0, &mciGenericParms);
}

MCIERROR MciRecord(MCIDEVICEID device) {
    mciRecordParms.dwCallback = 0;
    return mciSendCommand(device, MCI_RECORD, 0, &mciRecordParms);
}

// MCI_WAIT holds the caller until the save has ended, so the device can be closed next.
MCIERROR MciSaveFile(MCIDEVICEID device, LPCSTR path) {
    mciSaveParms.dwCallback = 0;
    mciSaveParms.lpfilename = path;
    return mciSendCommand(device, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT, &mciSaveParms);
}
