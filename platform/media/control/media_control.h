// The device table and the command dispatcher behind mciSendCommand: opens
// devices by element or by type, gives them identifiers (never 0, the lowest
// free one), checks flags and records, carries the commands to the devices and
// keeps the notices, so that every notified command gets exactly one
// MM_MCINOTIFY: successful at its end, superseded by a newer notified command,
// aborted by a stop, seek, record, close or a play without notice. The first
// new recording opened takes over a take that an earlier run left unsaved.
//
// It does not post messages itself: the poster it is given does (PostMessage in
// the program, a recorder in tests). Loop thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/media.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/device.h"
#include "platform/media/control/fault_plan.h"
#include "platform/media/control/host_path.h"
#include "platform/media/recording/take.h"

namespace platform::media {

class MediaControl {
public:
    using Poster = std::function<void(HWND window, WPARAM code, MCIDEVICEID device)>;

    // Paths the program gives go through resolve to the host paths opened.
    MediaControl(AudioEngine& engine, Poster poster, PathResolver resolve = media_host_path);
    ~MediaControl();

    MCIERROR send(MCIDEVICEID id, UINT command, DWORD flags, void* parms);
    // Loop thread, on every wake: turns ended plays into their notices.
    void poll();
    // Lets every recording's writer catch up with its capture now. A virtual
    // clock moves time faster than a disk would follow; its tests call this
    // after each move, as the time passing on a real clock would.
    void catch_up();
    size_t open_devices() const { return devices_.size(); }
    // Failures planned by tests of the program's error paths.
    FaultPlan& faults() { return faults_; }

    // What the desktop's media controls report: the open device with the lowest
    // identifier that plays a file, its file as the program named it, and a
    // serial number that no other opening had.
    struct ElementReport {
        std::string element;
        unsigned serial = 0;
        uint32_t position_ms = 0;
        uint32_t length_ms = 0;
    };
    std::optional<ElementReport> element_device() const;

private:
    struct Entry {
        std::unique_ptr<Device> device;
        std::string alias;
        std::optional<HWND> pending;  // the window of the notified command still running
        std::string element;
        unsigned serial = 0;
    };

    MCIERROR open(DWORD flags, MCI_OPEN_PARMS* parms);
    MCIERROR open_device(DWORD flags, const MCI_OPEN_PARMS& parms, std::unique_ptr<Device>& device);
    MCIERROR dispatch(MCIDEVICEID id, Entry& entry, UINT command, DWORD flags, void* parms);
    MCIERROR play(Entry& entry, DWORD flags, const MCI_PLAY_PARMS* parms);
    MCIERROR status(Entry& entry, DWORD flags, MCI_STATUS_PARMS* parms);
    MCIERROR seek(Entry& entry, DWORD flags, const MCI_SEEK_PARMS* parms);
    MCIERROR save(Entry& entry, DWORD flags, const MCI_SAVE_PARMS* parms);
    MCIERROR set(DWORD flags, const MCI_SET_PARMS* parms);
    void end_pending(MCIDEVICEID id, Entry& entry, WPARAM code);
    MCIDEVICEID free_id() const;
    // A take that an earlier run left unsaved, for the first new recording.
    std::unique_ptr<Take> recovered_take();

    AudioEngine& engine_;
    Poster poster_;
    PathResolver resolve_;
    std::map<MCIDEVICEID, Entry> devices_;
    unsigned openings_ = 0;
    FaultPlan faults_;
    bool recovery_offered_ = false;
};

}  // namespace platform::media
