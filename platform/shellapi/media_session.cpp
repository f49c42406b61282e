#include "platform/shellapi/media_session.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/dos/paths.h"
#include "platform/host/file_uri.h"
#include "platform/host/host.h"
#include "platform/kernel/host_in_use.h"
#include "platform/media/control/media_service.h"
#include "platform/shellapi/drop_table.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"

namespace platform::shellapi {

namespace {

constexpr unsigned kCanPlay = 1, kCanPause = 2, kCanGoNext = 4, kCanSeek = 8;

std::string track_id_of(unsigned serial) { return "/org/sonatine/track/" + std::to_string(serial); }

}  // namespace

void MediaSession::attach(HWND hwnd, const MEDIASESSION& ids) {
    hwnd_ = hwnd;
    ids_ = ids;
    last_ = snapshot();
    std::vector<std::string> files = std::move(start_files_);
    start_files_.clear();
    // The window is still being made, and its queue is empty: the play is
    // posted behind the drop, and starts at the first of the files.
    if (files.empty()) return;
    drops().open_in(hwnd_, files);
    PostMessage(hwnd_, WM_COMMAND, ids_.idPlay, MAKELONG(GetDlgItem(hwnd_, ids_.idPlay), BN_CLICKED));
}

void MediaSession::open_at_start(std::vector<std::string> host_paths) { start_files_ = std::move(host_paths); }

HWND MediaSession::window() const { return hwnd_ && IsWindow(hwnd_) && GetDlgItem(hwnd_, ids_.idStatus) ? hwnd_ : 0; }

// A modal dialog disables the window: the person at the screen can do nothing
// there either, and a command arriving in the middle of one would be out of turn.
bool MediaSession::controllable() const {
    HWND w = window();
    return w && IsWindowEnabled(w);
}

Playback MediaSession::playback() const {
    HWND w = window();
    if (!w) return Playback::Stopped;
    char status[16] = {};
    GetDlgItemText(w, ids_.idStatus, status, sizeof status);
    const std::string text = status;
    if (text == "Playing") return Playback::Playing;
    if (text == "Paused") return Playback::Paused;
    return Playback::Stopped;
}

std::optional<TrackReport> MediaSession::track() const {
    if (!window() || playback() == Playback::Stopped) return std::nullopt;
    auto device = media::control().element_device();
    if (!device) return std::nullopt;
    std::string host_path;
    if (!dos::to_host_path(device->element, host_path)) return std::nullopt;
    TrackReport report;
    report.track_id = track_id_of(device->serial);
    report.title = std::filesystem::path(host_path).filename().string();
    report.url = host::file_uri(host_path);
    report.length_us = static_cast<int64_t>(device->length_ms) * 1000;
    return report;
}

int64_t MediaSession::position_us() const {
    if (!window() || playback() == Playback::Stopped) return 0;
    auto device = media::control().element_device();
    return device ? static_cast<int64_t>(device->position_ms) * 1000 : 0;
}

// As the buttons' guards: Play needs something queued, Pause, Skip and the
// scroll bar need a file playing or paused.
bool MediaSession::can_play() const {
    return controllable() && SendDlgItemMessage(hwnd_, ids_.idQueue, LB_GETCOUNT, 0, 0) > 0;
}
bool MediaSession::can_pause() const { return controllable() && playback() != Playback::Stopped; }
bool MediaSession::can_go_next() const { return can_pause(); }
bool MediaSession::can_seek() const {
    if (!can_pause()) return false;
    auto device = media::control().element_device();
    return device && device->length_ms > 0;
}

bool MediaSession::loop() const { return window() && IsDlgButtonChecked(hwnd_, ids_.idLoop); }
bool MediaSession::shuffle() const { return window() && IsDlgButtonChecked(hwnd_, ids_.idShuffle); }

void MediaSession::command(WORD id) const {
    if (!controllable()) return;
    SendMessage(hwnd_, WM_COMMAND, id, MAKELONG(GetDlgItem(hwnd_, id), BN_CLICKED));
}

// A key arrives while the loop takes in input: its command waits its turn in
// the queue, as a click's does.
void MediaSession::post_command(WORD id) const {
    if (!controllable()) return;
    PostMessage(hwnd_, WM_COMMAND, id, MAKELONG(GetDlgItem(hwnd_, id), BN_CLICKED));
}

// Nothing plays, and no pause between files waits to go on to the next one.
bool MediaSession::queue_idle() const {
    if (playback() != Playback::Stopped) return false;
    if (!ids_.idDelayTimer) return true;
    const auto& timers = user::window_manager().timers().all();
    return std::none_of(timers.begin(), timers.end(),
                        [&](const user::Timer& t) { return t.hwnd == hwnd_ && t.id == ids_.idDelayTimer; });
}

bool MediaSession::claim_start() {
    if (start_claimed_) return false;
    start_claimed_ = true;
    return true;
}

// The desktop's Play has no effect while it may not play (nothing queued); the
// media key is the button itself, and so answers with the window's own box.
void MediaSession::play(bool may_start) {
    const Playback state = playback();
    if (state == Playback::Paused) command(ids_.idPause);
    if (state == Playback::Stopped && may_start && can_play()) command(ids_.idPlay);
}

// Pause is the button's toggle: sent unless already paused, and the window's
// guard ignores it when nothing plays.
void MediaSession::pause() {
    if (playback() != Playback::Paused) command(ids_.idPause);
}

void MediaSession::play_pause(bool may_start) {
    if (playback() != Playback::Stopped || (may_start && can_play())) command(toggle_id());
}

WORD MediaSession::toggle_id() const { return playback() == Playback::Stopped ? ids_.idPlay : ids_.idPause; }
void MediaSession::stop() { command(ids_.idStop); }
void MediaSession::next() { command(ids_.idNext); }

// A step past the end of the file goes on to the next one, as players do.
void MediaSession::seek_by(int64_t offset_us) {
    auto now = track();
    if (!now || !can_seek()) return;
    int64_t target = 0;
    if (__builtin_add_overflow(position_us(), offset_us, &target)) target = offset_us < 0 ? INT64_MIN : INT64_MAX;
    if (target > now->length_us) {
        next();
    } else {
        seek_to(target);
    }
}

void MediaSession::set_position(const std::string& track_id, int64_t position_us) {
    auto now = track();
    if (now && now->track_id == track_id && position_us >= 0 && position_us <= now->length_us) seek_to(position_us);
}

// The scroll bar's thumb released at the target: the window seeks as when the
// person drags it there.
void MediaSession::seek_to(int64_t position_us) {
    if (!can_seek()) return;
    auto device = media::control().element_device();
    HWND bar = GetDlgItem(hwnd_, ids_.idPosition);
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    if (!device || high <= 0) return;
    const int64_t length_us = static_cast<int64_t>(device->length_ms) * 1000;
    const int64_t target = std::clamp<int64_t>(position_us, 0, length_us);
    const auto thumb = static_cast<WORD>(target * high / length_us);
    SendMessage(hwnd_, WM_HSCROLL, SB_THUMBPOSITION, MAKELONG(thumb, bar));
    seeked_ = this->position_us();
}

// A click on the check box: it toggles itself, then tells the window.
void MediaSession::set_check(WORD id, bool on) const {
    if (!controllable() || (IsDlgButtonChecked(hwnd_, id) != 0) == on) return;
    CheckDlgButton(hwnd_, id, on ? 1 : 0);
    command(id);
}

void MediaSession::set_loop(bool on) { set_check(ids_.idLoop, on); }
void MediaSession::set_shuffle(bool on) { set_check(ids_.idShuffle, on); }

bool MediaSession::can_open(const std::string& host_path) const {
    std::string dos_path;
    return dos::host_to_dos_path(host_path, dos_path);
}

// The drop is handled at once, so that the queue's count before it tells which
// entry is the first of the files; the play then starts there.
void MediaSession::open(const std::vector<std::string>& host_paths, bool may_start) {
    HWND w = window();
    if (!w || host_paths.empty()) return;
    if (!controllable()) {
        drops().open_in(w, host_paths);
        return;
    }
    const bool start = may_start && queue_idle();
    HWND queue = GetDlgItem(w, ids_.idQueue);
    const LRESULT before = SendMessage(queue, LB_GETCOUNT, 0, 0);
    drops().send_to(w, host_paths);
    // The drop may have shown a message box, and much may have happened meanwhile.
    if (!start || !window() || !controllable() || !queue_idle()) return;
    if (SendMessage(queue, LB_GETCOUNT, 0, 0) <= before) return;
    SendMessage(queue, LB_SETCURSEL, static_cast<WPARAM>(before), 0);
    command(ids_.idPlay);
}

void MediaSession::raise() {
    HWND w = window();
    if (!w) return;
    if (IsIconic(w)) ShowWindow(w, SW_RESTORE);
    SetActiveWindow(w);
    if (host::Display* display = kernel::host().display)
        if (host::NativeWindow native = user::native_window(w)) display->raise(native);
}

void MediaSession::quit() { command(ids_.idExit); }

bool MediaSession::media_key(WPARAM vk) {
    switch (vk) {
        case VK_MEDIA_PLAY_PAUSE:
            post_command(toggle_id());
            return true;
        case VK_MEDIA_STOP:
            post_command(ids_.idStop);
            return true;
        case VK_MEDIA_NEXT_TRACK:
            post_command(ids_.idNext);
            return true;
        default:
            return false;
    }
}

MediaSession::Snapshot MediaSession::snapshot() const {
    Snapshot s;
    s.playback = playback();
    // The serial alone tells a new file: no path is resolved at every look.
    auto device = s.playback == Playback::Stopped ? std::nullopt : media::control().element_device();
    s.track_id = device ? track_id_of(device->serial) : std::string();
    s.position_ms = device ? device->position_ms : 0;
    if (host::Clock* clock = kernel::host().clock) s.taken_ms = clock->now_ms();
    s.abilities = (can_play() ? kCanPlay : 0) | (can_pause() ? kCanPause : 0) | (can_go_next() ? kCanGoNext : 0) |
                  (can_seek() ? kCanSeek : 0);
    s.loop = loop();
    s.shuffle = shuffle();
    return s;
}

unsigned MediaSession::changes() {
    const Snapshot now = snapshot();
    unsigned bits = 0;
    if (now.playback != last_.playback) bits |= kPlaybackChanged;
    if (now.track_id != last_.track_id) bits |= kTrackChanged;
    if (now.abilities != last_.abilities) bits |= kAbilitiesChanged;
    if (now.loop != last_.loop) bits |= kLoopChanged;
    if (now.shuffle != last_.shuffle) bits |= kShuffleChanged;
    if (jumped(now)) seeked_ = static_cast<int64_t>(now.position_ms) * 1000;
    last_ = now;
    return bits;
}

// Playing moves the position on with the clock, a pause keeps it; anything
// further off than a tick of the program's timers is a seek.
bool MediaSession::jumped(const Snapshot& now) const {
    constexpr int64_t kTolerance_ms = 500;
    if (now.track_id.empty() || now.track_id != last_.track_id) return false;
    const int64_t elapsed =
        last_.playback == Playback::Playing ? static_cast<int64_t>(now.taken_ms - last_.taken_ms) : 0;
    const int64_t expected = static_cast<int64_t>(last_.position_ms) + elapsed;
    return std::abs(static_cast<int64_t>(now.position_ms) - expected) > kTolerance_ms;
}

std::optional<int64_t> MediaSession::take_seeked() {
    auto seeked = seeked_;
    seeked_.reset();
    return seeked;
}

}  // namespace platform::shellapi
