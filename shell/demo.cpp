// A small window of the platform's own, shown until the program's start-up takes
// its place: a caption, a few lines of text in the dialog font, and a raised
// button that sinks while pressed and counts the clicks that end on it. It uses
// the platform's API only, so it shows on either host that the platform works.
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

const char kDemoClass[] = "SonatineDemo";
// In client coordinates, 120 by 28 pixels; painting, hit testing and repainting share it, so the
// button can be moved here alone.
const RECT kButtonRect = {96, 92, 216, 120};

HFONT dialogFont;
HBRUSH faceBrush;
int clickCount;
BOOL buttonPressed;
// Only the first character is ever written; the second stays zero and ends the string. An empty
// string means that no key has been typed.
char lastTyped[2];

// Draws a one-pixel edge inside the rectangle, lit from the top left; a sunken edge is the same
// with the two colours exchanged.
void DrawBevel(HDC hdc, const RECT* rect, BOOL sunken) {
    HPEN light = CreatePen(0, 1, GetSysColor(sunken ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
    HPEN dark = CreatePen(0, 1, GetSysColor(sunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    HGDIOBJ previous = SelectObject(hdc, light);
    MoveTo(hdc, rect->left, rect->bottom - 1);
    LineTo(hdc, rect->left, rect->top);
    LineTo(hdc, rect->right - 1, rect->top);
    SelectObject(hdc, dark);
    // The dark pen goes on from the top right corner where the light one stopped. LineTo leaves
    // out its end point, so that corner gets the dark colour and the bottom left corner stays
    // light.
    LineTo(hdc, rect->right - 1, rect->bottom - 1);
    LineTo(hdc, rect->left, rect->bottom - 1);
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(hdc, previous);
    DeleteObject(light);
    DeleteObject(dark);
}

void PaintButton(HDC hdc) {
    RECT face = kButtonRect;
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(hdc, &face, frame);
    DeleteObject(frame);
    // The frame takes the outermost pixel, leaving 97, 93 to 215, 119 for the face and its edge.
    InflateRect(&face, -1, -1);
    FillRect(hdc, &face, faceBrush);
    DrawBevel(hdc, &face, buttonPressed);
    RECT label = face;
    // The label moves one pixel down and right with the pressed face, which makes the button
    // appear to sink.
    if (buttonPressed) OffsetRect(&label, 1, 1);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    DrawText(hdc, "Click me", -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void PaintDemo(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ previousFont = SelectObject(hdc, dialogFont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    const char* lines[] = {"Sonatine plays wave and MIDI files from a queue.",
                           "This window shows its platform at work:",
                           "text, painting, the mouse and the keyboard."};
    for (int i = 0; i < 3; ++i) TextOut(hdc, 16, 14 + 16 * i, lines[i], lstrlen(lines[i]));
    char status[64];
    int length = wsprintf(status, "Clicks: %d", clickCount);
    // The longest text, with an eleven-character number, takes 40 characters and fits the 64 of
    // the buffer.
    if (lastTyped[0] != '\0') length = wsprintf(status, "Clicks: %d    Last key typed: %s", clickCount, lastTyped);
    TextOut(hdc, 16, 134, status, length);
    PaintButton(hdc);
    SelectObject(hdc, previousFont);
    EndPaint(hwnd, &ps);
}

BOOL InButton(LPARAM lParam) {
    // The coordinates are signed: during capture the pointer can be left of or above the window,
    // and 0xFFFB must then read as -5, not 65531.
    POINT point = {static_cast<INT16>(LOWORD(lParam)), static_cast<INT16>(HIWORD(lParam))};
    return PtInRect(&kButtonRect, point);
}

void SetPressed(HWND hwnd, BOOL pressed) {
    buttonPressed = pressed;
    // No erasing is needed, since PaintButton covers the whole rectangle; this avoids flicker.
    InvalidateRect(hwnd, &kButtonRect, FALSE);
}

void InvalidateStatus(HWND hwnd) {
    // The status line is drawn at 134 with a transparent background, so its strip has to be erased
    // or the new text would lie over the old.
    RECT status = {0, 130, 400, 152};
    InvalidateRect(hwnd, &status, TRUE);
}

LRESULT DemoWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintDemo(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        if (InButton(lParam)) {
            // With the capture, moves and the release arrive even outside the window, so the
            // button cannot stay pressed.
            SetCapture(hwnd);
            SetPressed(hwnd, TRUE);
        }
        return 0;
    case WM_MOUSEMOVE:
        // Repaints only when the pointer crosses the button's edge during a press, not at every
        // move.
        if (GetCapture() == hwnd && InButton(lParam) != buttonPressed) SetPressed(hwnd, !buttonPressed);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hwnd) {
            ReleaseCapture();
            // A release counts only while the button looks pressed; dragging off it before letting
            // go cancels the click.
            if (buttonPressed) {
                ++clickCount;
                InvalidateStatus(hwnd);
            }
            SetPressed(hwnd, FALSE);
        }
        return 0;
    case WM_CHAR:
        // Codes below 0x20 are control characters such as Enter and Tab, which have no shape to
        // show.
        if (wParam >= 0x20) {
            lastTyped[0] = static_cast<char>(wParam);
            InvalidateStatus(hwnd);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR, int cmdShow) {
    faceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // A previous instance has already registered the class, which then serves this one too. The
    // brush is made before this because the class refers to it.
    if (!prevInstance) {
        WNDCLASS wc = {};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = DemoWindowProc;
        wc.hInstance = instance;
        wc.hIcon = LoadIcon(0, IDI_APPLICATION);
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = faceBrush;
        wc.lpszClassName = kDemoClass;
        RegisterClass(&wc);
    }
    dialogFont = CreateFont(-PointsToPixels(8), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                            VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    HWND hwnd = CreateWindow(kDemoClass, "Sonatine", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                             CW_USEDEFAULT, CW_USEDEFAULT, 320, 180, 0, 0, instance, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, cmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    // GetMessage gives 0 for the quit message that WM_DESTROY posts, and its wParam becomes the
    // exit code.
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DeleteObject(dialogFont);
    DeleteObject(faceBrush);
    return static_cast<int>(msg.wParam);
}
