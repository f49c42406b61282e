// Media control: the program's one way to play and record sound. mciSendCommand
// sends a command with its flags and parameter record to a device; devices are
// opened by file (chosen by the extension of its DOS name, as the profile's
// [mci extensions] section lists them: .wav, .fla, .ogg, .oga, .opu, .mp3 and
// .mpg to "waveaudio", .mid, .rmi and .kar to "sequencer") or by type (a new,
// empty "waveaudio" recording). A notified command ends with exactly one
// MM_MCINOTIFY posted to its callback window.
//
// It does not give the program audio data, set wave formats (recordings are
// 16-bit PCM, 44,100 Hz, mono), or take string commands.
#pragma once

#include "platform/types.h"

using MCIERROR = DWORD;
using MCIDEVICEID = UINT;

// Posted to the callback window of a notified command: wParam is one of the
// MCI_NOTIFY_* codes, LOWORD(lParam) the device.
constexpr UINT MM_MCINOTIFY = 0x03B9;

// Commands.
constexpr UINT MCI_OPEN = 0x0803;
constexpr UINT MCI_CLOSE = 0x0804;
constexpr UINT MCI_PLAY = 0x0806;
constexpr UINT MCI_SEEK = 0x0807;
constexpr UINT MCI_STOP = 0x0808;
constexpr UINT MCI_PAUSE = 0x0809;
constexpr UINT MCI_SET = 0x080D;
constexpr UINT MCI_RECORD = 0x080F;
constexpr UINT MCI_SAVE = 0x0813;
constexpr UINT MCI_STATUS = 0x0814;
constexpr UINT MCI_CUE = 0x0830;
constexpr UINT MCI_RESUME = 0x0855;

// Flags of every command.
constexpr DWORD MCI_NOTIFY = 0x00000001;
constexpr DWORD MCI_WAIT = 0x00000002;
constexpr DWORD MCI_FROM = 0x00000004;
constexpr DWORD MCI_TO = 0x00000008;

// MCI_OPEN flags.
constexpr DWORD MCI_OPEN_SHAREABLE = 0x00000100;
constexpr DWORD MCI_OPEN_ELEMENT = 0x00000200;
constexpr DWORD MCI_OPEN_ALIAS = 0x00000400;
constexpr DWORD MCI_OPEN_TYPE = 0x00002000;

// MCI_SET flags and time formats.
constexpr DWORD MCI_SET_TIME_FORMAT = 0x00000400;
constexpr DWORD MCI_FORMAT_MILLISECONDS = 0;

// MCI_SEEK flags.
constexpr DWORD MCI_SEEK_TO_START = 0x00000100;
constexpr DWORD MCI_SEEK_TO_END = 0x00000200;

// MCI_STATUS flags and items.
constexpr DWORD MCI_STATUS_ITEM = 0x00000100;
constexpr DWORD MCI_STATUS_LENGTH = 0x00000001;
constexpr DWORD MCI_STATUS_POSITION = 0x00000002;
constexpr DWORD MCI_STATUS_MODE = 0x00000004;
constexpr DWORD MCI_STATUS_TIME_FORMAT = 0x00000006;

// Values of MCI_STATUS_MODE.
constexpr DWORD MCI_MODE_NOT_READY = 524;
constexpr DWORD MCI_MODE_STOP = 525;
constexpr DWORD MCI_MODE_PLAY = 526;
constexpr DWORD MCI_MODE_RECORD = 527;
constexpr DWORD MCI_MODE_SEEK = 528;
constexpr DWORD MCI_MODE_PAUSE = 529;
constexpr DWORD MCI_MODE_OPEN = 530;

// MCI_SAVE flags.
constexpr DWORD MCI_SAVE_FILE = 0x00000100;

// Notification codes (wParam of MM_MCINOTIFY).
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x0001;
constexpr WPARAM MCI_NOTIFY_SUPERSEDED = 0x0002;
constexpr WPARAM MCI_NOTIFY_ABORTED = 0x0004;
constexpr WPARAM MCI_NOTIFY_FAILURE = 0x0008;

// Error codes. 0 is success; every code below has a text in mciGetErrorString.
constexpr MCIERROR MCIERR_BASE = 256;
constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1;
constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
constexpr MCIERROR MCIERR_HARDWARE = MCIERR_BASE + 6;
constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
constexpr MCIERROR MCIERR_OUT_OF_MEMORY = MCIERR_BASE + 8;
constexpr MCIERROR MCIERR_DEVICE_OPEN = MCIERR_BASE + 9;
constexpr MCIERROR MCIERR_CANNOT_LOAD_DRIVER = MCIERR_BASE + 10;
constexpr MCIERROR MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17;
constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = MCIERR_BASE + 18;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
constexpr MCIERROR MCIERR_DEVICE_NOT_READY = MCIERR_BASE + 20;
constexpr MCIERROR MCIERR_INTERNAL = MCIERR_BASE + 21;
constexpr MCIERROR MCIERR_EXTENSION_NOT_FOUND = MCIERR_BASE + 25;
constexpr MCIERROR MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
constexpr MCIERROR MCIERR_FLAGS_NOT_COMPATIBLE = MCIERR_BASE + 28;
constexpr MCIERROR MCIERR_FILE_NOT_SAVED = MCIERR_BASE + 30;
constexpr MCIERROR MCIERR_DUPLICATE_ALIAS = MCIERR_BASE + 33;
constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = MCIERR_BASE + 37;
constexpr MCIERROR MCIERR_INVALID_FILE = MCIERR_BASE + 40;
constexpr MCIERROR MCIERR_NULL_PARAMETER_BLOCK = MCIERR_BASE + 41;
constexpr MCIERROR MCIERR_NONAPPLICABLE_FUNCTION = MCIERR_BASE + 46;
constexpr MCIERROR MCIERR_FILENAME_REQUIRED = MCIERR_BASE + 48;
// The errors of this system's own drivers.
constexpr MCIERROR MCIERR_CUSTOM_DRIVER_BASE = MCIERR_BASE + 256;
constexpr MCIERROR MCIERR_WAVE_OUTPUTSUNAVAILABLE = MCIERR_CUSTOM_DRIVER_BASE + 1;
constexpr MCIERROR MCIERR_WAVE_INPUTSUNAVAILABLE = MCIERR_CUSTOM_DRIVER_BASE + 2;
constexpr MCIERROR MCIERR_SEQ_NOSOUNDFONT = MCIERR_CUSTOM_DRIVER_BASE + 3;
constexpr MCIERROR MCIERR_RECORDING_ACTIVE = MCIERR_CUSTOM_DRIVER_BASE + 4;
constexpr MCIERROR MCIERR_DISK_FULL = MCIERR_CUSTOM_DRIVER_BASE + 5;
constexpr MCIERROR MCIERR_CANNOT_WRITE_FILE = MCIERR_CUSTOM_DRIVER_BASE + 6;
constexpr MCIERROR MCIERR_EMPTY_FILE = MCIERR_CUSTOM_DRIVER_BASE + 7;
constexpr MCIERROR MCIERR_PATH_TOO_LONG = MCIERR_CUSTOM_DRIVER_BASE + 8;
constexpr MCIERROR MCIERR_SEQ_SOUNDFONT_MISSING = MCIERR_CUSTOM_DRIVER_BASE + 9;
constexpr MCIERROR MCIERR_SEQ_SOUNDFONT_DAMAGED = MCIERR_CUSTOM_DRIVER_BASE + 10;
constexpr MCIERROR MCIERR_NO_RECORDING_ROOM = MCIERR_CUSTOM_DRIVER_BASE + 11;
constexpr MCIERROR MCIERR_RECORDING_OVERRUN = MCIERR_CUSTOM_DRIVER_BASE + 12;
constexpr MCIERROR MCIERR_UNKNOWN_LENGTH = MCIERR_CUSTOM_DRIVER_BASE + 13;
constexpr MCIERROR MCIERR_FILE_UNREADABLE = MCIERR_CUSTOM_DRIVER_BASE + 14;
constexpr MCIERROR MCIERR_NOT_A_FILE = MCIERR_CUSTOM_DRIVER_BASE + 15;  // a FIFO, a socket or a device
constexpr MCIERROR MCIERR_IS_A_FOLDER = MCIERR_CUSTOM_DRIVER_BASE + 16;
constexpr MCIERROR MCIERR_ACCESS_DENIED = MCIERR_CUSTOM_DRIVER_BASE + 17;
constexpr MCIERROR MCIERR_WAVE_OUTPUT_LOST = MCIERR_CUSTOM_DRIVER_BASE + 18;
constexpr MCIERROR MCIERR_WAVE_INPUT_LOST = MCIERR_CUSTOM_DRIVER_BASE + 19;

// Parameter records. dwCallback holds the callback window in its low word.
struct MCI_GENERIC_PARMS {
    DWORD dwCallback;
};

struct MCI_OPEN_PARMS {
    DWORD dwCallback;
    MCIDEVICEID wDeviceID;  // set by a successful open
    WORD wReserved0;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;  // a DOS path, or "" for a new recording
    LPCSTR lpstrAlias;
};

struct MCI_PLAY_PARMS {
    DWORD dwCallback;
    DWORD dwFrom;
    DWORD dwTo;
};

struct MCI_RECORD_PARMS {
    DWORD dwCallback;
    DWORD dwFrom;
    DWORD dwTo;
};

struct MCI_SET_PARMS {
    DWORD dwCallback;
    DWORD dwTimeFormat;
    DWORD dwAudio;
};

struct MCI_STATUS_PARMS {
    DWORD dwCallback;
    DWORD dwReturn;
    DWORD dwItem;
    DWORD dwTrack;
};

struct MCI_SEEK_PARMS {
    DWORD dwCallback;
    DWORD dwTo;
};

struct MCI_SAVE_PARMS {
    DWORD dwCallback;
    LPCSTR lpfilename;  // a DOS path
};

// Sends a command to a device (0 for MCI_OPEN); parms points to the command's
// record. Returns 0 or an MCIERR_* code.
MCIERROR mciSendCommand(MCIDEVICEID device, UINT command, DWORD flags, LPVOID parms);
// Copies the text of an error code into buffer (at most size bytes with the
// terminating zero); non-zero when the code has a text, 0 (and an empty buffer)
// when it has none.
BOOL mciGetErrorString(MCIERROR error, LPSTR buffer, UINT size);

// The profile (WIN.INI) as far as the media services keep it: its one section,
// "mci extensions", maps each extension that plays to its device type
// ("wav" to "waveaudio"). Copies the value of `key` in `section` (case
// ignored), or with a null key every key of the section, each ended by a zero
// byte and the list by another, into buffer (at most size bytes); anything
// else gives `fallback`. Returns the bytes copied without the terminating zero;
// a value cut to fit gives size - 1, a cut list size - 2.
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size);
