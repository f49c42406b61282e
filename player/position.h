// The position display and seeking with the position scroll bar.
#pragma once

#include "platform/types.h"

// Neither a seek accepted nor a tick's box open, as a run of the program finds them.
void InitPositionState();
void OnPositionTimer();
void SeekAndResume(LONG scrollPosition);
void OnPositionScroll(WPARAM code, WORD thumbPosition);
