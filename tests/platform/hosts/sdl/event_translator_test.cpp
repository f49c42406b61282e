// SDL events as the platform's host events, at a scale of 2.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/hosts/sdl/event_translator.h"
#include "platform/user.h"

namespace platform::host::sdl {
namespace {

// The event type handed to the translator as its wake signal. The type right after it must be
// ignored.
constexpr Uint32 kWakeType = SDL_USEREVENT + 7;
// SDL positions are divided by this, rounding down, so the cases use odd numbers to show the
// rounding.
constexpr int kScale = 2;

// What data1 and data2 mean depends on the kind: a position for a move, a size for a size change.
// The window number 5 is the one expected() fills in.
SDL_Event window_event(Uint8 kind, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 5;
    e.window.event = kind;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which_button, Uint8 clicks, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = 5;
    e.button.button = which_button;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The source defaults to an ordinary mouse. SDL_TOUCH_MOUSEID marks motion that SDL made up from a
// touch, which the translator drops.
SDL_Event motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = 5;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The pointer position travels in the event itself and is scaled like any other. With
// SDL_MOUSEWHEEL_FLIPPED the sign of y is reversed, so 2 is expected to come out as -2.
SDL_Event wheel(int y, Uint32 direction, int x_at, int y_at) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = 5;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = x_at;
    e.wheel.mouseY = y_at;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = 5;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Copies one byte less than the buffer holds into a zeroed event, so the text always ends in a
// null.
SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = 5;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Sets no window, for events that belong to the whole program. The quit and wake cases therefore
// expect window 0 in place of 5.
SDL_Event of_type(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Starts from a default Event, and the callback sets just the fields that matter to a case. The
// rest must come out of the translator with their defaults. Without a callback the std::function
// is empty and must not be called.
Event expected(EventType type, std::function<void(Event&)> fill = {}) {
    Event e;
    e.type = type;
    e.window = 5;
    if (fill) fill(e);
    return e;
}

// Compares also the fields a case did not set, so a stray value, such as a key in a mouse event,
// fails. The label tells which case it was.
void expect_same(const Event& got, const Event& want, const std::string& label) {
    EXPECT_EQ(got.type, want.type) << label;
    EXPECT_EQ(got.window, want.window) << label;
    EXPECT_EQ(got.x, want.x) << label;
    EXPECT_EQ(got.y, want.y) << label;
    EXPECT_EQ(got.button, want.button) << label;
    EXPECT_EQ(got.clicks, want.clicks) << label;
    EXPECT_EQ(got.wheel, want.wheel) << label;
    EXPECT_EQ(got.key, want.key) << label;
    EXPECT_EQ(got.modifiers, want.modifiers) << label;
    EXPECT_EQ(got.repeat, want.repeat) << label;
    EXPECT_EQ(got.text, want.text) << label;
}

TEST(EventTranslator, TranslatesWhatThePlatformUses) {
    struct Case {
        const char* label;
        SDL_Event in;
        Event out;
    };
    const Case cases[] = {
        {"move", motion(7, 9),
         expected(EventType::MouseMove,
                  [](Event& e) {
                      // 7 / 2 and 9 / 2 round down to 3 and 4.
                      e.x = 3;
                      e.y = 4;
                  })},
        {"move left of the window", motion(-1, 4),
         expected(EventType::MouseMove,
                  [](Event& e) {
                      // Plain integer division would turn -1 / 2 into 0, a point inside the
                      // window. Rounding down keeps it at -1, outside.
                      e.x = -1;
                      e.y = 2;
                  })},
        {"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 20, 31),
         expected(EventType::MouseDown,
                  [](Event& e) {
                      e.x = 10;
                      e.y = 15;
                      e.button = 1;
                  })},
        {"double click", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 2, 2),
         expected(EventType::MouseDown,
                  [](Event& e) {
                      e.x = 1;
                      e.y = 1;
                      e.button = 1;
                      // Set only for a double click. A single click is expected to leave the
                      // default count.
                      e.clicks = 2;
                  })},
        {"third click starts over", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 2, 2),
         expected(EventType::MouseDown,
                  [](Event& e) {
                      // SDL goes on counting quick clicks, but the platform knows only single and
                      // double ones. The third is thus a new single click, with the count left at
                      // its default.
                      e.x = 1;
                      e.y = 1;
                      e.button = 1;
                  })},
        {"fourth click is a double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 4, 2, 2),
         expected(EventType::MouseDown,
                  [](Event& e) {
                      e.x = 1;
                      e.y = 1;
                      e.button = 1;
                      // The count alternates: odd clicks are single and even ones double, so 4
                      // becomes 2.
                      e.clicks = 2;
                  })},
        {"right up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 0, 0),
         expected(EventType::MouseUp, [](Event& e) { e.button = 3; })},
        {"wheel away", wheel(1, SDL_MOUSEWHEEL_NORMAL, 10, 12),
         expected(EventType::MouseWheel,
                  [](Event& e) {
                      e.wheel = 1;
                      e.x = 5;
                      e.y = 6;
                  })},
        {"flipped wheel", wheel(2, SDL_MOUSEWHEEL_FLIPPED, 0, 0),
         expected(EventType::MouseWheel, [](Event& e) { e.wheel = -2; })},
        {"key down", key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL, false),
         expected(EventType::KeyDown,
                  [](Event& e) {
                      // SDLK_q is the lower-case letter, while the platform's key codes use the
                      // capital. The left Ctrl key is reported simply as Ctrl.
                      e.key = 'Q';
                      e.modifiers = kModCtrl;
                  })},
        {"repeated key", key(SDL_KEYDOWN, SDLK_DOWN, KMOD_NONE, true),
         expected(EventType::KeyDown,
                  [](Event& e) {
                      e.key = VK_DOWN;
                      e.repeat = true;
                  })},
        {"key up", key(SDL_KEYUP, SDLK_F4, KMOD_RALT, false),
         expected(EventType::KeyUp,
                  [](Event& e) {
                      // The right Alt key counts as Alt, just as the left Ctrl key counts as Ctrl.
                      // The modifiers are filled in for a released key too.
                      e.key = VK_F4;
                      e.modifiers = kModAlt;
                  })},
        {"typed text", text("\xC3\xA9"), expected(EventType::Text, [](Event& e) { e.text = "\xC3\xA9"; })},
        {"close", window_event(SDL_WINDOWEVENT_CLOSE), expected(EventType::CloseRequest)},
        {"exposed", window_event(SDL_WINDOWEVENT_EXPOSED), expected(EventType::Exposed)},
        {"resized by the desktop", window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200), expected(EventType::Exposed)},
        {"focus in", window_event(SDL_WINDOWEVENT_FOCUS_GAINED), expected(EventType::FocusGained)},
        {"focus out", window_event(SDL_WINDOWEVENT_FOCUS_LOST), expected(EventType::FocusLost)},
        {"minimised", window_event(SDL_WINDOWEVENT_MINIMIZED), expected(EventType::Minimized)},
        {"restored", window_event(SDL_WINDOWEVENT_RESTORED), expected(EventType::Restored)},
        {"moved", window_event(SDL_WINDOWEVENT_MOVED, 100, 51),
         expected(EventType::Moved,
                  [](Event& e) {
                      // Window positions are scaled like pointer positions: 100 becomes 50 and 51
                      // becomes 25. The new size in the resize case, by contrast, is not passed
                      // on, and only a repaint is asked for.
                      e.x = 50;
                      e.y = 25;
                  })},
        {"quit", of_type(SDL_QUIT), expected(EventType::EndSession, [](Event& e) { e.window = 0; })},
        {"wake", of_type(kWakeType), expected(EventType::Wake, [](Event& e) { e.window = 0; })},
    };
    // One translator serves all the cases in turn, so nothing from an earlier event, such as a
    // click count, may leak into a later one.
    EventTranslator translator(kScale, kWakeType);
    for (const Case& c : cases) {
        Event out;
        // Stops at the first refused event, because there would be no translated event to compare.
        ASSERT_TRUE(translator.translate(c.in, out)) << c.label;
        expect_same(out, c.out, c.label);
    }
}

// A false result tells the caller to drop the event. Some cases are of a kind that is otherwise
// used but carry nothing usable: a wheel event without vertical movement, an empty text, or a
// button or key the platform has no code for.
TEST(EventTranslator, IgnoresWhatThePlatformDoesNotUse) {
    struct Case {
        const char* label;
        SDL_Event in;
    };
    const Case cases[] = {
        {"shown", window_event(SDL_WINDOWEVENT_SHOWN)},
        {"enter", window_event(SDL_WINDOWEVENT_ENTER)},
        {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 0, 0)},
        {"touch as mouse", motion(3, 3, SDL_TOUCH_MOUSEID)},
        {"sideways wheel", wheel(0, SDL_MOUSEWHEEL_NORMAL, 0, 0)},
        {"unknown key", key(SDL_KEYDOWN, SDLK_LGUI, KMOD_NONE, false)},
        {"empty text", text("")},
        {"another user event", of_type(kWakeType + 1)},
        {"audio device", of_type(SDL_AUDIODEVICEADDED)},
    };
    EventTranslator translator(kScale, kWakeType);
    for (const Case& c : cases) {
        Event out;
        // Only the result is checked, not the contents of the event passed in. The loop goes on
        // after a failure, so one run reports every event wrongly accepted.
        EXPECT_FALSE(translator.translate(c.in, out)) << c.label;
    }
}

}  // namespace
}  // namespace platform::host::sdl
