#include "player/position.h"

#include <algorithm>

#include "mci/media_commands.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "player/queue_sequencing.h"
#include "player/time_fields.h"
#include "shell/player_state.h"

namespace {

constexpr DWORD kScrollUnitsPerScale = 32000;
// The largest scale the 16-bit field holds and the largest range below the
// scroll bar's limit; only a length past about twelve days needs them.
constexpr DWORD kMaxMsPerScrollUnit = 32767;
constexpr DWORD kMaxScrollRange = kScrollUnitsPerScale - 1;
constexpr LONG kLineStep = 100;
constexpr LONG kPageStep = 1000;

// Whether the last SeekAndResume had the device accept its seek or its play,
// either of which ends a notified play still running.
bool seekAccepted = false;

// A tick's error box runs a nested loop in which the next ticks arrive; they
// wait until the box is closed rather than open one box each.
bool tickBoxOpen = false;

void ReportTickError(LPCSTR caption) {
    tickBoxOpen = true;
    ShowMciError(hwndMain, caption, lastMciError);
    tickBoxOpen = false;
}

WORD ScaleFor(DWORD length) {
    return static_cast<WORD>(std::min(length / kScrollUnitsPerScale + 1, kMaxMsPerScrollUnit));
}

int RangeFor(DWORD length, WORD scale) { return static_cast<int>(std::min(length / scale, kMaxScrollRange)); }

// False after a reported failure. The box's nested loop may run other handlers
// that send commands of their own, so lastMciError no longer tells afterwards.
bool ShowLength() {
    lastMciError = MciStatus(deviceId, MCI_STATUS_LENGTH);
    if (lastMciError != 0) {
        ReportTickError("Get Length Error!");
        return false;
    }
    if (mciStatusParms.dwReturn != lengthMs) {
        lengthMs = mciStatusParms.dwReturn;
        ShowLengthSeconds(SecondsOf(lengthMs));
    }
    msPerScrollUnit = ScaleFor(lengthMs);
    SetScrollRange(hwndScroll, SB_CTL, 0, RangeFor(lengthMs, msPerScrollUnit), FALSE);
    return true;
}

void ShowPosition() {
    lastMciError = MciStatus(deviceId, MCI_STATUS_POSITION);
    if (lastMciError != 0) {
        ReportTickError("Get Position Error!");
        return;
    }
    const DWORD position = mciStatusParms.dwReturn;
    ShowPositionSeconds(SecondsOf(position));
    SetScrollPos(hwndScroll, SB_CTL, static_cast<int>(position / msPerScrollUnit), TRUE);
}

void StepAndSeek(LONG delta) {
    const LONG target = GetScrollPos(hwndScroll, SB_CTL) + delta;
    SetScrollPos(hwndScroll, SB_CTL, target, TRUE);
    SeekAndResume(target);
}

void TrackThumb(WORD thumb) {
    seekPending = 1;
    ShowPositionSeconds(static_cast<double>(thumb) * msPerScrollUnit / 1000.0);
    SetScrollPos(hwndScroll, SB_CTL, thumb, TRUE);
}

// A thumb seek waits for the notice of the play that the seek ends. When no
// notified play was running (it ended while the thumb was held, or a paused
// seek already ended it), or the device took neither command, no such notice
// comes: the display follows at once, and the next end is acted on.
void ReleaseThumb(WORD thumb) {
    const bool playRunning = pendingPlayNotices > 0;
    seekPending = 1;
    SeekAndResume(thumb);
    if (!playRunning || !seekAccepted) seekPending = 0;
}

}  // namespace

void InitPositionState() {
    seekAccepted = false;
    tickBoxOpen = false;
}

void OnPositionTimer() {
    if (tickBoxOpen || seekPending || !playing || paused) return;
    if (ShowLength()) ShowPosition();
}

void SeekAndResume(LONG scrollPosition) {
    seekAccepted = false;
    if (deviceId == 0) return;
    const DWORD units = static_cast<DWORD>(std::max<LONG>(scrollPosition, 0));
    // Formed wide: a thumb past the range times a large scale passes 32 bits.
    const unsigned long long target =
        std::min<unsigned long long>(static_cast<unsigned long long>(units) * msPerScrollUnit, lengthMs);
    lastMciError = MciSeekTo(deviceId, static_cast<DWORD>(target));
    seekAccepted = lastMciError == 0;
    if (lastMciError != 0) ShowMciError(hwndMain, "Seek Error!", lastMciError);
    if (paused) return;
    lastMciError = PlayWithNotice();
    seekAccepted = seekAccepted || lastMciError == 0;
    if (lastMciError != 0) {
        // No notice can come for a play that was refused: the entry has failed
        // as one that cannot be played at its start does.
        ShowMciError(hwndMain, "Play Error!", lastMciError);
        HaltQueuePlayback();
    }
}

void OnPositionScroll(WPARAM code, WORD thumbPosition) {
    if (!playing && !paused) return;
    switch (code) {
        case SB_LINEUP:
            StepAndSeek(-kLineStep);
            break;
        case SB_LINEDOWN:
            StepAndSeek(kLineStep);
            break;
        case SB_PAGEUP:
            StepAndSeek(-kPageStep);
            break;
        case SB_PAGEDOWN:
            StepAndSeek(kPageStep);
            break;
        case SB_THUMBTRACK:
            TrackThumb(thumbPosition);
            break;
        case SB_THUMBPOSITION:
            ReleaseThumb(thumbPosition);
            break;
        default:
            break;
    }
}
