// The headless host's display: top-level windows kept in memory with everything a
// desktop would show of them (geometry, title, visibility, minimised state, icon,
// stacking order) and a screen image per window that present() updates only in
// the dirty rectangles, so an area the core never presented keeps what it had
// (kNeverPresented at first). It also records beeps with their virtual time, the
// current cursor and the clipboard. It draws nothing itself and has no input:
// input is HeadlessEvents'.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace platform::host::headless {

// The colour of screen pixels that no present() has reached yet.
constexpr uint32_t kNeverPresented = 0x00FF00FF;

struct HeadlessWindow {
    WindowKind kind = WindowKind::Normal;
    NativeWindow owner = 0;
    int x = 0, y = 0, width = 0, height = 0;  // content area on the screen
    std::string title;                        // UTF-8
    bool resizable = false;
    bool minimizable = true;
    bool visible = true;
    bool minimized = false;
    Image icon;        // empty when none was given
    Image screen;      // what the desktop shows of the content
    int presents = 0;  // present() calls, for "only changed parts" checks
};

struct Beep {
    unsigned type = 0;
    uint64_t time_ms = 0;
};

class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(const Clock& clock) : clock_(clock) {}

    NativeWindow create_window(const WindowDesc& desc) override;
    void destroy_window(NativeWindow window) override;
    void set_title(NativeWindow window, const std::string& utf8) override;
    void set_icon(NativeWindow window, const Image& icon) override;
    void set_visible(NativeWindow window, bool visible) override;
    void set_geometry(NativeWindow window, int x, int y, int width, int height) override;
    void minimize(NativeWindow window) override;
    void raise(NativeWindow window) override;
    void take_focus(NativeWindow window) override;
    void present(NativeWindow window, const Image& frame, const std::vector<Rect>& dirty) override;
    void set_cursor(CursorShape shape) override { cursor_ = shape; }
    void beep(unsigned type) override { beeps_.push_back({type, clock_.now_ms()}); }
    void set_clipboard(const std::string& utf8) override { clipboard_ = utf8; }
    std::string clipboard() override { return clipboard_; }
    int scale() const override { return 1; }
    Rect screen() const override { return {0, 0, 1280, 1024}; }

    // What tests read. window() is null for an unknown or destroyed window.
    const HeadlessWindow* window(NativeWindow window) const;
    // Live windows, bottom of the stack first.
    const std::vector<NativeWindow>& stacking() const { return stacking_; }
    // The top-most visible, not minimised window whose content holds the screen
    // point; 0 when none does.
    NativeWindow window_at(int screen_x, int screen_y) const;
    // The top-most visible, not minimised window; 0 when none is.
    NativeWindow top_window() const;
    // The window with the desktop's keyboard focus, 0 when none has it. As on a
    // desktop without a window manager, a window takes the focus when it is
    // shown, and the focus goes nowhere when the focused window is hidden or
    // destroyed.
    NativeWindow focused() const { return focused_; }
    // The desktop restores a minimised window (the user clicked its task button).
    void restore(NativeWindow window);
    const std::vector<Beep>& beeps() const { return beeps_; }
    void clear_beeps() { beeps_.clear(); }
    CursorShape cursor() const { return cursor_; }

private:
    HeadlessWindow* find(NativeWindow window);
    bool shown(const HeadlessWindow& w) const { return w.visible && !w.minimized; }

    const Clock& clock_;
    std::map<NativeWindow, HeadlessWindow> windows_;
    std::vector<NativeWindow> stacking_;
    NativeWindow next_id_ = 1;
    NativeWindow focused_ = 0;
    std::vector<Beep> beeps_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::string clipboard_;
};

}  // namespace platform::host::headless
