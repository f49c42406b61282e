/*
 * Formats a time in seconds with two decimals and writes it to one of two main window fields, each
 * through its own static buffer.
 */
#include "player/time_fields.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/user.h"
#include "shell/main_window.h"
#include "shell/player_state.h"

namespace {

// Wide enough for the largest 32-bit millisecond count in seconds.
char lengthText[24];
char positionText[24];

// The size comes from lengthText because buffer is only a pointer here, so positionText must be no
// smaller than lengthText.
void ShowSeconds(int fieldId, char* buffer, double seconds) {
    std::snprintf(buffer, sizeof lengthText, "%.2f sec.", seconds);
    SetDlgItemText(hwndMain, fieldId, buffer);
}

}  // namespace

float SecondsOf(DWORD ms) { return static_cast<float>(ms / 1000.0); }

void InitTimeFields() {
    std::fill(std::begin(lengthText), std::end(lengthText), 0);
    std::fill(std::begin(positionText), std::end(positionText), 0);
}

void ShowLengthSeconds(double seconds) { ShowSeconds(IDC_LENGTH, lengthText, seconds); }

void ShowPositionSeconds(double seconds) { ShowSeconds(IDC_POSITION, positionText, seconds); }
