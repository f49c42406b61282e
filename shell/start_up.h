// The task's start and end around its message loop, as WinMain runs them.
#pragma once

#include "platform/types.h"

// Loads the custom-control library, registers the classes (first instance only),
// seeds the random generator, loads the small bitmaps and creates the main
// window with its initialisation posted. Returns the library's handle; hwndMain
// is 0 when the window could not be made (the user has been told).
HINSTANCE StartSonatine(HINSTANCE hInstance, HINSTANCE hPrevInstance);
// The loop: the dialog keyboard first, then translation and dispatch. Returns
// the exit code that WM_QUIT carries.
int RunMessageLoop();
// Frees the library when it was loaded.
void EndSonatine(HINSTANCE library);
