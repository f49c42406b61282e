// The position display and seeking with the position scroll bar.
#pragma once

#include "platform/types.h"

void OnPositionTimer();
void SeekAndResume(LONG scrollPosition);
void OnPositionScroll(WPARAM code, WORD thumbPosition);
