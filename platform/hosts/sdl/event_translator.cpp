/*
 * Sorts an SDL event by its type and hands window, button, wheel and key events to a helper for
 * each, which fills in the host event or refuses it. Positions all pass through set_point, which
 * applies the scale. The translator changes no state of its own, so each event is judged alone.
 */
#include "platform/hosts/sdl/event_translator.h"

#include "platform/hosts/sdl/display_scale.h"
#include "platform/hosts/sdl/key_map.h"

namespace platform::host::sdl {

EventTranslator::EventTranslator(int scale, Uint32 wake_type) : scale_(scale), wake_type_(wake_type) {}

bool EventTranslator::translate(const SDL_Event& in, Event& out) const {
    // Clears what an earlier event left, so the branches need to set just the fields they use.
    out = Event{};
    // The wake type is known only at run time and cannot be a case label, so it is compared ahead
    // of the switch.
    if (in.type == wake_type_) {
        out.type = EventType::Wake;
        return true;
    }
    switch (in.type) {
        case SDL_QUIT:
            out.type = EventType::EndSession;
            return true;
        case SDL_WINDOWEVENT:
            return translate_window(in.window, out);
        case SDL_MOUSEMOTION:
            // SDL can make up mouse events from touches and marks them with this id. Motion and
            // buttons both drop them, so that neither arrives without the other.
            if (in.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = EventType::MouseMove;
            out.window = in.motion.windowID;
            set_point(out, in.motion.x, in.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return translate_button(in.button, out);
        case SDL_MOUSEWHEEL:
            return translate_wheel(in.wheel, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translate_key(in.key, out);
        case SDL_TEXTINPUT:
            out.type = EventType::Text;
            out.window = in.text.windowID;
            out.text = in.text.text;
            return !out.text.empty();
        default:
            return false;
    }
}

bool EventTranslator::translate_window(const SDL_WindowEvent& in, Event& out) const {
    out.window = in.windowID;
    switch (in.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.type = EventType::CloseRequest;
            return true;
        // A size the desktop imposed leaves the window's pixels undefined as well.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = EventType::Exposed;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = EventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = EventType::FocusLost;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.type = EventType::Minimized;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            out.type = EventType::Restored;
            return true;
        case SDL_WINDOWEVENT_MOVED:
            out.type = EventType::Moved;
            // A window's new position is scaled like a mouse position, so it reaches the platform
            // in logical pixels too.
            set_point(out, in.data1, in.data2);
            return true;
        default:
            return false;
    }
}

bool EventTranslator::translate_button(const SDL_MouseButtonEvent& in, Event& out) const {
    if (in.which == SDL_TOUCH_MOUSEID) return false;
    // SDL numbers left, middle and right 1 to 3; the extra side buttons come after these and are
    // dropped.
    if (in.button < SDL_BUTTON_LEFT || in.button > SDL_BUTTON_RIGHT) return false;
    out.type = (in.type == SDL_MOUSEBUTTONDOWN) ? EventType::MouseDown : EventType::MouseUp;
    out.window = in.windowID;
    // The button keeps SDL's number. The click count below alternates: SDL's 1, 2, 3, 4 become 1,
    // 2, 1, 2.
    out.button = in.button;
    // SDL counts on past two; a third quick click starts a new pair, as on the platform.
    out.clicks = (in.clicks >= 2 && in.clicks % 2 == 0) ? 2 : 1;
    // This is the keyboard state at the time of translation, not one stored with the click, so a
    // late translation may see other keys held.
    out.modifiers = modifier_bits(static_cast<Uint16>(SDL_GetModState()));
    set_point(out, in.x, in.y);
    return true;
}

bool EventTranslator::translate_wheel(const SDL_MouseWheelEvent& in, Event& out) const {
    // A flipped wheel reports its values with the opposite sign; negating them restores the usual
    // direction.
    int steps = (in.direction == SDL_MOUSEWHEEL_FLIPPED) ? -in.y : in.y;
    // A purely sideways scroll has y 0 and is dropped.
    if (steps == 0) return false;
    out.type = EventType::MouseWheel;
    out.window = in.windowID;
    out.wheel = steps;
    set_point(out, in.mouseX, in.mouseY);
    return true;
}

bool EventTranslator::translate_key(const SDL_KeyboardEvent& in, Event& out) const {
    out.key = virtual_key(in.keysym.sym);
    // Keys without a platform code are dropped here; typed characters come separately, as
    // SDL_TEXTINPUT.
    if (out.key == 0) return false;
    out.type = (in.type == SDL_KEYDOWN) ? EventType::KeyDown : EventType::KeyUp;
    out.window = in.windowID;
    out.modifiers = modifier_bits(in.keysym.mod);
    out.repeat = in.repeat != 0;
    return true;
}

// Each axis is rounded down on its own: at scale 2, x -1 becomes -1, not 0, and so stays outside
// the window.
void EventTranslator::set_point(Event& out, int x, int y) const {
    out.x = to_logical(x, scale_);
    out.y = to_logical(y, scale_);
}

}  // namespace platform::host::sdl
