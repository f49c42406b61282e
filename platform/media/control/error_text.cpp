/*
 * Maps an error code of the media services to a fixed English text. One function searches the
 * table from the top and hands back a pointer to the row's own text, or nullptr for a code without
 * a row. mciGetErrorString builds on that: it copies the text into the caller's buffer, cut to
 * fit, and turns nullptr into an empty string and FALSE.
 */
#include "platform/media/control/error_text.h"

namespace platform::media {

namespace {

// One row of the table. A new code needs a row before mciGetErrorString can describe it; the order
// of the rows has no meaning as long as no code appears twice.
struct ErrorText {
    // The key of the search. If a code stood in two rows, the lower one's text would never be
    // given.
    MCIERROR code;
    // A string literal, so it lives as long as the program and nobody frees it. A caller with a
    // buffer of 10 bytes gets the first 9 characters of "The device is already open." and a zero
    // byte.
    const char* text;
};

// Every text fits the 128-byte buffer that callers give.
constexpr ErrorText kTexts[] = {
    {MCIERR_INVALID_DEVICE_ID, "The device is not open. Open it before sending it commands."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The media device does not know this command."},
    {MCIERR_HARDWARE, "The sound device failed. Check the sound hardware and its settings."},
    {MCIERR_INVALID_DEVICE_NAME, "There is no media device of the type that was asked for."},
    {MCIERR_OUT_OF_MEMORY, "There is not enough memory for this command. Close other programs and try again."},
    {MCIERR_DEVICE_OPEN, "The device is already open."},
    {MCIERR_CANNOT_LOAD_DRIVER, "The media driver could not be started."},
    {MCIERR_MISSING_PARAMETER, "The command needs a value that was not given."},
    {MCIERR_UNSUPPORTED_FUNCTION, "This media device cannot carry out the command."},
    {MCIERR_FILE_NOT_FOUND, "The file cannot be found. Check that the path and file name are right."},
    {MCIERR_DEVICE_NOT_READY, "The device is not ready."},
    {MCIERR_INTERNAL, "The media services had an internal error."},
    {MCIERR_EXTENSION_NOT_FOUND,
     "No media device plays files with this extension. Sound files end in .WAV, "
     ".FLA, .OGG, .OPU or .MP3; MIDI in .MID or .RMI."},
    {MCIERR_OUTOFRANGE, "The position is outside the file."},
    {MCIERR_FLAGS_NOT_COMPATIBLE, "The command was given options that cannot be used together."},
    {MCIERR_FILE_NOT_SAVED, "The file was not saved."},
    {MCIERR_DUPLICATE_ALIAS, "Another open device already has this alias."},
    {MCIERR_BAD_TIME_FORMAT, "This time format is not available; use milliseconds."},
    {MCIERR_INVALID_FILE, "The file is not a sound or MIDI file that the device can read, or it is damaged."},
    {MCIERR_NULL_PARAMETER_BLOCK, "The command was sent without its parameter record."},
    {MCIERR_NONAPPLICABLE_FUNCTION, "The command does not apply to this device in its present state."},
    {MCIERR_FILENAME_REQUIRED, "The command needs a file name."},
    {MCIERR_WAVE_OUTPUTSUNAVAILABLE,
     "No sound output device is available. Check that a sound card is "
     "present and free."},
    {MCIERR_WAVE_INPUTSUNAVAILABLE,
     "No sound input device is available for recording. Check that a "
     "microphone or line input is present."},
    {MCIERR_SEQ_NOSOUNDFONT,
     "No MIDI soundfont found. Install one (sudo apt install timgm6mb-soundfont) "
     "or set SONATINE_SOUNDFONT to a .sf2 file."},
    {MCIERR_RECORDING_ACTIVE, "The recording must be stopped before this command."},
    {MCIERR_DISK_FULL, "The disk is full. Free some space or save to another disk."},
    {MCIERR_CANNOT_WRITE_FILE,
     "The file cannot be written. Check that the directory exists and that "
     "you may write to it."},
    {MCIERR_EMPTY_FILE, "The file is empty."},
    {MCIERR_PATH_TOO_LONG, "The path is longer than 79 characters, the longest path of a file."},
    {MCIERR_SEQ_SOUNDFONT_MISSING,
     "The MIDI soundfont that SONATINE_SOUNDFONT names does not exist, and no other "
     "soundfont is installed."},
    {MCIERR_SEQ_SOUNDFONT_DAMAGED,
     "The MIDI soundfont that SONATINE_SOUNDFONT names cannot be read, and no other "
     "soundfont is installed."},
    {MCIERR_NO_RECORDING_ROOM,
     "There is no room to record: the folder for recordings (by default "
     "~/.local/state/sonatine) is full or cannot be written."},
    {MCIERR_RECORDING_OVERRUN,
     "Some sound was lost: the disk could not keep up with the recording. "
     "The recording goes on."},
    {MCIERR_UNKNOWN_LENGTH,
     "The file does not say how long it is, and it is too long to measure. Convert it "
     "to a wave file."},
    {MCIERR_FILE_UNREADABLE,
     "The file could no longer be read while it played. Check that it is still there "
     "and that its disk is connected."},
    {MCIERR_NOT_A_FILE,
     "The name is that of a device, a pipe or a socket, not of a sound or MIDI file. Only files can be "
     "played."},
    {MCIERR_IS_A_FOLDER, "The name is that of a folder, not of a sound or MIDI file."},
    {MCIERR_ACCESS_DENIED, "You may not read this file. Check its permissions."},
    {MCIERR_WAVE_OUTPUT_LOST,
     "The sound output device went away while it played: it was unplugged, or the "
     "sound server stopped."},
    {MCIERR_WAVE_INPUT_LOST,
     "The sound input device went away while it recorded. The recording keeps the "
     "sound from before."},
};

}  // namespace

// The pointer returned leads into constant data: it stays valid after the call and must not be
// written through or freed.
const char* error_text(MCIERROR error) {
    // The scan stops at the first match; a code without a row costs a look at the whole table.
    for (const ErrorText& entry : kTexts)
        if (entry.code == error) return entry.text;
    // nullptr, not a stock text, lets the caller tell an unknown code from a known one:
    // mciGetErrorString then copies 0 characters and returns FALSE.
    return nullptr;
}

}  // namespace platform::media
