// The one interface between the platform's core and the machine. Split by concern:
// presenting finished pixels and managing top-level windows (Display), input and
// waking (Events), time (Clock), sound out and in (AudioOutput, AudioInput), and
// the desktop's accessibility service (Accessibility, accessibility.h).
// hosts/sdl implements it for the real desktop, hosts/headless in memory for tests.
//
// Contract for every interface: called from the one thread that runs the window
// procedures, except Events::wake, which any thread may call, and the audio
// callbacks, which a host may run on its own audio thread. The core never reads
// the wall clock: all time comes from Clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/accessibility.h"
#include "platform/host/image.h"

namespace platform::host {

using NativeWindow = uint32_t;  // 0 = none

struct Rect {
    int x, y, width, height;
};

enum class CursorShape { Arrow, Wait, IBeam };

enum class WindowKind {
    Normal,  // a top-level window with the desktop's decorations
    Popup,   // a borderless window above its owner (menus, drop-down lists)
};

struct WindowDesc {
    WindowKind kind = WindowKind::Normal;
    NativeWindow owner = 0;
    int x = 0, y = 0;           // screen position of the content area, logical pixels
    int width = 0, height = 0;  // content size in logical pixels (the core draws all of it)
    std::string title;          // UTF-8
    bool resizable = false;
    bool minimizable = true;
    bool visible = true;
    const Image* icon = nullptr;  // with an alpha mask in the top byte (0xFF opaque)
};

// Presents what the core drew. Coordinates are logical pixels; the host applies
// its integer scale.
class Display {
public:
    virtual ~Display() = default;
    virtual NativeWindow create_window(const WindowDesc& desc) = 0;
    virtual void destroy_window(NativeWindow window) = 0;
    virtual void set_title(NativeWindow window, const std::string& utf8) = 0;
    virtual void set_icon(NativeWindow window, const Image& icon) = 0;
    virtual void set_visible(NativeWindow window, bool visible) = 0;
    virtual void set_geometry(NativeWindow window, int x, int y, int width, int height) = 0;
    virtual void minimize(NativeWindow window) = 0;
    virtual void raise(NativeWindow window) = 0;
    // Gives the window the desktop's keyboard focus, with or without a window
    // manager. Showing a window may move the focus to it, and destroying or
    // hiding the focused window may leave the focus on no window at all: the core
    // asks for it again whenever that could have happened.
    virtual void take_focus(NativeWindow window) = 0;
    // Copies the dirty rectangles of frame (the window's whole content) to the screen.
    virtual void present(NativeWindow window, const Image& frame, const std::vector<Rect>& dirty) = 0;
    virtual void set_cursor(CursorShape shape) = 0;
    virtual void beep(unsigned type) = 0;  // the MessageBeep type
    virtual void set_clipboard(const std::string& utf8) = 0;
    virtual std::string clipboard() = 0;
    virtual int scale() const = 0;
    virtual Rect screen() const = 0;  // the desktop's usable area, logical pixels
};

enum class EventType {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Text,          // typed characters, UTF-8
    CloseRequest,  // the desktop asks a window to close
    Exposed,       // the host lost the window's pixels: present everything again
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    Moved,       // the desktop moved the window: x, y are its new position
    EndSession,  // the desktop asks the whole program to quit
    Drop,        // files dropped on the window at x, y: files holds their host paths
    Wake,        // Events::wake was called
};

constexpr int kModShift = 1;
constexpr int kModCtrl = 2;
constexpr int kModAlt = 4;

struct Event {
    EventType type = EventType::Wake;
    NativeWindow window = 0;
    int x = 0, y = 0;   // logical pixels in the window's content
    int button = 0;     // 1 left, 2 middle, 3 right
    int clicks = 1;     // 2 for a double click
    int wheel = 0;      // wheel steps, positive away from the user
    int key = 0;        // the platform's virtual-key code (VK_*)
    int modifiers = 0;  // kMod* bits
    bool repeat = false;
    std::string text;                // UTF-8, for Text
    std::vector<std::string> files;  // absolute host paths, for Drop
};

class Events {
public:
    virtual ~Events() = default;
    // Takes the next event without waiting; false when there is none.
    virtual bool poll(Event& out) = 0;
    // Waits until an event arrives or the clock reaches deadline_ms (UINT64_MAX: no
    // deadline); false when the deadline passed with no event. Never polls.
    virtual bool wait(Event& out, uint64_t deadline_ms) = 0;
    // Makes a waiting wait() return a Wake event. Any thread; may take a short lock,
    // so an audio callback must not call it directly.
    virtual void wake() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t now_ms() const = 0;
};

// Sound. Samples are float32, interleaved, at the obtained rate and channels.
struct AudioFormat {
    int rate = 44100;
    int channels = 2;
};

// Fills `frames` frames into `out`; runs on the host's audio thread (or, headless,
// inside the clock's advance). Must not allocate, lock or block, except on an
// output that is not paced (below), where it may wait for a producer.
using AudioPull = std::function<void(float* out, int frames)>;
// Receives captured frames; same rules.
using AudioPush = std::function<void(const float* in, int frames)>;

// Why an output or input that opened stopped working on its own: its device
// could not be opened after all (a host that opens devices in the background
// learns that late), or it went away (unplugged, its sound server ended).
enum class AudioFault { None, Unavailable, Lost };

// Opening, closing and pausing return at once: a host whose devices take time
// (a sound server's may take tens of milliseconds to open and seconds to close)
// does that work on a thread of its own, and a later failure shows as fault().
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the default (or the configured) output device, paused: nothing is
    // pulled until set_paused(false). `obtained` is the format the pull gets
    // (a host converts to its device's own); false with error text when the
    // host knows at once that no device can open.
    virtual bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) = 0;
    // The pull is not called once close returns.
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    // A paused device pulls nothing; it keeps what it was given.
    virtual void set_paused(bool paused) = 0;
    // Whether the pull runs against real time. One that does not (the headless
    // output, pulled as a test moves its clock) may let the pull wait for the
    // disk, so that what comes out never depends on the machine's speed.
    virtual bool paced() const { return true; }
    // Set once an open output stopped working on its own: the pull is no longer
    // called, and the owner closes the output. The host wakes the loop
    // (Events::wake) when it sets it; the next open clears it.
    virtual AudioFault fault() const { return AudioFault::None; }
};

// The same for sound coming in: a fault stops the push, and what was pushed
// before it stays pushed.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    virtual bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) = 0;
    // The push is not called once close returns.
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    virtual AudioFault fault() const { return AudioFault::None; }
};

struct Host {
    Display* display = nullptr;
    Events* events = nullptr;
    Clock* clock = nullptr;
    AudioOutput* audio_out = nullptr;
    AudioInput* audio_in = nullptr;
    Accessibility* accessibility = nullptr;  // none: no screen reader can see the program
};

}  // namespace platform::host
