// The Recorder window: records a new wave file, tests and saves it.
#pragma once

#include "platform/types.h"

LRESULT RECORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
