#include "recorder/record_timer.h"

#include <cstdio>
#include <cstring>

#include "mci/media_commands.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "recorder/recorder_state.h"
#include "recorder/recorder_window.h"
#include "shell/player_state.h"

// Seconds go through single precision before they are formatted, so 55 ms
// reads 0.05 and 235 ms reads 0.23.
void FormatSeconds(char* text, float seconds) { std::snprintf(text, kTimeTextSize, "%.2f", seconds); }

namespace {

// Asks for one status item; on failure reports it with the tick's own box.
bool QueryStatus(HWND hwnd, DWORD item, LPCSTR caption) {
    lastMciError = MciStatus(deviceId, item);
    if (lastMciError == 0) return true;
    tickErrorShown = 1;
    ShowMciError(hwnd, caption, lastMciError);
    tickErrorShown = 0;
    return false;
}

}  // namespace

void RECORDTIMERPROC(HWND hwnd, UINT, UINT, DWORD) {
    const bool recordingRuns = recording && !recorderPaused;
    if (!recordingRuns && !testing) return;
    if (tickErrorShown) return;
    if (!QueryStatus(hwnd, MCI_STATUS_LENGTH, "Get Length Error!")) return;
    FormatSeconds(lengthText, static_cast<float>(static_cast<LONG>(mciStatusParms.dwReturn) / 1000.0));
    if (!testing) {
        std::strcpy(positionText, lengthText);
    } else {
        if (!QueryStatus(hwnd, MCI_STATUS_POSITION, "Get Position Error!")) return;
        FormatSeconds(positionText, static_cast<float>(mciStatusParms.dwReturn / 1000.0));
    }
    SetDlgItemText(hwnd, IDC_RECLENGTH, lengthText);
    SetDlgItemText(hwnd, IDC_RECPOSITION, positionText);
}
