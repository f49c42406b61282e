#include "player/position.h"

// The position display is not built yet: these entries do nothing.
void OnPositionTimer() {}
void SeekAndResume(LONG) {}
void OnPositionScroll(WPARAM, WORD) {}
