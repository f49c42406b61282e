/*
 * Returns the Recorder's globals by value, so a result kept across a step does not follow later
 * changes.
 */
#include "tests/recorder/recorder_probe.h"

#include "recorder/recorder_state.h"

namespace recorder_test {

// Filled by position, so the order must match the members of Flags.
Flags recorder_flags() { return {recording, testing, recorderPaused}; }
bool recorder_modified() { return modified != 0; }
bool recorder_busy() { return RecorderBusy(); }
std::string recorder_save_path() { return savePath; }
std::string recorder_file_title() { return fileTitle; }
DWORD recorder_filter_index() { return waveFileDialog.nFilterIndex; }

}  // namespace recorder_test
