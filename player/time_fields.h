// The main window's two time fields, Length (174) and Position (175): a time in
// seconds written "%.2f sec.", each field from its own module-level buffer.
//
// It does not read the device or decide when a field changes.
#pragma once

#include "platform/types.h"

// Milliseconds as the program shows them: divided by 1000.0 and held as a
// single-precision real, so 45 ms reads 0.05 sec.
float SecondsOf(DWORD ms);
void ShowLengthSeconds(double seconds);
void ShowPositionSeconds(double seconds);
// Both buffers empty, as a run of the program finds them.
void InitTimeFields();
