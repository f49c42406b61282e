// The colours a control paints with. Every control asks its parent with
// WM_CTLCOLOR (wParam its DC, lParam MAKELONG(control, kind)); a brush in answer
// paints the control's background and the text and background colours the parent
// set on the DC are the control's; 0 leaves the control its own colours. The
// standard controls, the list and combo boxes and the custom controls all go
// through control_colors(), so every control answers the same way. It does not
// draw anything itself.
#pragma once

#include "platform/user.h"

namespace platform::user {

// Asks the control's parent; returns the brush to paint the background with,
// never 0. hdc holds the colours to draw the text with afterwards.
HBRUSH control_colors(HWND control, HDC hdc, WORD kind);
// A control's own colours for its kind (CTLCOLOR_*), set on hdc; returns its own
// background brush (one of the system brushes, never to be deleted).
HBRUSH own_control_colors(HDC hdc, WORD kind);

}  // namespace platform::user
