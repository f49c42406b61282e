/*
 * Carries each command from send() to a device and decides which notice its sender gets. send()
 * checks the record and the identifier, lets a planned fault strike, and passes the command
 * through dispatch(), which runs it on the device and then settles the notice still owed for an
 * earlier play. An open takes its own path, since there is no device yet: open_device() picks and
 * builds one, and open() enters it in the table. A play's notice waits in its entry's pending
 * field until a later command or poll() ends it.
 */
#include "platform/media/control/media_control.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/media/control/media_extensions.h"
#include "platform/media/recording/recording_device.h"
#include "platform/media/midi/sequencer_device.h"
#include "platform/media/recording/take_folder.h"
#include "platform/media/files/file_source.h"
#include "platform/media/files/wave_device.h"

namespace platform::media {

namespace {

enum class Driver { None, Wave, Sequencer };

// Null on either side is no match, which lets driver_of_extension() pass on the null it gets for
// an extension that is not in the table.
bool same_text(const char* a, const char* b) { return a && b && strcasecmp(a, b) == 0; }

Driver driver_of_type(const char* type) {
    if (same_text(type, "waveaudio")) return Driver::Wave;
    if (same_text(type, "sequencer")) return Driver::Sequencer;
    return Driver::None;
}

Driver driver_of_extension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: in C:\SONGS.OLD\TUNE the dot is at 8 and
    // the slash at 12, so the file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return Driver::None;
    return driver_of_type(device_of_extension(std::string_view(path).substr(dot + 1)));
}

// Reads the record of any command as the generic one, so each record must begin with dwCallback.
// The window is its low 16 bits. parms must not be null; send() sees to that for notified
// commands.
HWND callback_window(const void* parms) {
    return static_cast<HWND>(static_cast<const MCI_GENERIC_PARMS*>(parms)->dwCallback & 0xFFFF);
}

// The commands that end a running play when they succeed.
bool ends_play(UINT command) {
    return command == MCI_STOP || command == MCI_SEEK || command == MCI_CLOSE || command == MCI_RECORD;
}

}  // namespace

MediaControl::MediaControl(AudioEngine& engine, Poster poster, PathResolver resolve)
    : engine_(engine), poster_(std::move(poster)), resolve_(resolve) {}

MediaControl::~MediaControl() = default;

// Counts up from 1 to the first gap: with 1 and 3 open it gives 2. The identifier of a closed
// device is therefore used again.
MCIDEVICEID MediaControl::free_id() const {
    MCIDEVICEID id = 1;
    while (devices_.count(id)) ++id;
    return id;
}

MCIERROR MediaControl::send(MCIDEVICEID id, UINT command, DWORD flags, void* parms) {
    // Checked ahead of everything else, because the notice later reads its window from the record
    // without another check.
    if ((flags & MCI_NOTIFY) && !parms) return MCIERR_NULL_PARAMETER_BLOCK;
    if (command == MCI_OPEN) {
        if (MCIERROR planned = faults_.take(command)) return planned;
        return open(flags, static_cast<MCI_OPEN_PARMS*>(parms));
    }
    auto it = devices_.find(id);
    if (it == devices_.end()) return MCIERR_INVALID_DEVICE_ID;
    // Asked after the lookup, so a command to an identifier that is not open does not count
    // towards a planned failure.
    if (MCIERROR planned = faults_.take(command)) return planned;
    Entry& entry = it->second;
    MCIERROR error = dispatch(id, entry, command, flags, parms);
    // A command that failed posts no notice of its own and leaves an earlier play's notice
    // waiting.
    if (error) return error;
    if (command == MCI_CLOSE) {
        // dispatch() has already stopped the device and aborted its pending notice. The erase
        // destroys the entry, so nothing below may use it.
        devices_.erase(it);
        if (flags & MCI_NOTIFY) poster_(callback_window(parms), MCI_NOTIFY_SUCCESSFUL, id);
        return 0;
    }
    // A notified play (or resume) runs on; any other notified command is done.
    if (flags & MCI_NOTIFY) {
        // The mode is asked after the command ran: a play that is not running by now gets its
        // success notice at once instead of a pending one.
        bool runs_on = (command == MCI_PLAY || command == MCI_RESUME) && entry.device->mode() == MCI_MODE_PLAY;
        if (runs_on)
            entry.pending = callback_window(parms);
        else
            poster_(callback_window(parms), MCI_NOTIFY_SUCCESSFUL, id);
    }
    return 0;
}

MCIERROR MediaControl::dispatch(MCIDEVICEID id, Entry& entry, UINT command, DWORD flags, void* parms) {
    Device& device = *entry.device;
    // A newer notified command replaces the running one's notice.
    auto settle = [&](MCIERROR error) {
        // The device has carried out the command before this runs, as its result is the argument.
        // With a notified play pending, a notified stop first posts aborted here and then its own
        // success in send(); a notified pause posts superseded. A status without notice changes
        // nothing.
        if (!error && entry.pending) {
            if (ends_play(command) || (command == MCI_PLAY && !(flags & MCI_NOTIFY)))
                end_pending(id, entry, MCI_NOTIFY_ABORTED);
            else if (flags & MCI_NOTIFY)
                end_pending(id, entry, MCI_NOTIFY_SUPERSEDED);
        }
        return error;
    };
    switch (command) {
        case MCI_PLAY:
            return settle(play(entry, flags, static_cast<const MCI_PLAY_PARMS*>(parms)));
        case MCI_PAUSE:
            return settle(device.pause());
        case MCI_RESUME:
            return settle(device.resume());
        case MCI_STOP:
            return settle(device.stop());
        case MCI_CLOSE:
            // Closing stops the device here; send() removes it afterwards, and only if the stop
            // succeeded.
            return settle(device.stop());
        case MCI_SEEK:
            return settle(seek(entry, flags, static_cast<const MCI_SEEK_PARMS*>(parms)));
        case MCI_CUE:
            return settle(device.cue());
        case MCI_RECORD:
            return settle(device.record());
        case MCI_SAVE:
            return settle(save(entry, flags, static_cast<const MCI_SAVE_PARMS*>(parms)));
        case MCI_STATUS:
            return settle(status(entry, flags, static_cast<MCI_STATUS_PARMS*>(parms)));
        case MCI_SET:
            return settle(set(flags, static_cast<const MCI_SET_PARMS*>(parms)));
        default:
            return MCIERR_UNRECOGNIZED_COMMAND;
    }
}

std::optional<MediaControl::ElementReport> MediaControl::element_device() const {
    // The map is ordered by identifier, so the first entry with an element is the lowest. Devices
    // opened without a file are passed over.
    for (const auto& [id, entry] : devices_) {
        if (entry.element.empty()) continue;
        Device& device = *entry.device;
        return ElementReport{entry.element, entry.serial, device.position_ms(), device.length_ms()};
    }
    return std::nullopt;
}

// entry.pending must hold a window. It is cleared before the poster runs, so the same notice
// cannot go out twice.
void MediaControl::end_pending(MCIDEVICEID id, Entry& entry, WPARAM code) {
    HWND window = *entry.pending;
    entry.pending.reset();
    poster_(window, code, id);
}

MCIERROR MediaControl::open(DWORD flags, MCI_OPEN_PARMS* parms) {
    if (!parms) return MCIERR_NULL_PARAMETER_BLOCK;
    std::string alias = (flags & MCI_OPEN_ALIAS) && parms->lpstrAlias ? parms->lpstrAlias : "";
    // An empty alias is not compared, so many devices can be open without one.
    if (!alias.empty())
        for (const auto& [other, entry] : devices_)
            if (strcasecmp(entry.alias.c_str(), alias.c_str()) == 0) return MCIERR_DUPLICATE_ALIAS;
    std::unique_ptr<Device> device;
    // The device is built before an identifier or serial is taken, so a failed open leaves the
    // table and the count as they were.
    if (MCIERROR error = open_device(flags, *parms, device)) return error;
    MCIDEVICEID id = free_id();
    const bool has_element = (flags & MCI_OPEN_ELEMENT) && parms->lpstrElementName;
    // The serial counts successful openings and is not handed back on close, so it tells two
    // openings apart even when they had the same identifier.
    devices_[id] =
        Entry{std::move(device), alias, std::nullopt, has_element ? parms->lpstrElementName : "", ++openings_};
    parms->wDeviceID = id;
    if (flags & MCI_NOTIFY) poster_(callback_window(parms), MCI_NOTIFY_SUCCESSFUL, id);
    return 0;
}

// A type that is given wins over the extension: "waveaudio" with TUNE.MID goes to the wave device.
// Without a type the extension decides.
MCIERROR MediaControl::open_device(DWORD flags, const MCI_OPEN_PARMS& parms, std::unique_ptr<Device>& device) {
    const char* element = (flags & MCI_OPEN_ELEMENT) ? parms.lpstrElementName : nullptr;
    bool has_element = element && *element;
    Driver driver = Driver::None;
    if (flags & MCI_OPEN_TYPE) {
        driver = driver_of_type(parms.lpstrDeviceType);
        if (driver == Driver::None) return MCIERR_INVALID_DEVICE_NAME;
    }
    // Without a file, "waveaudio" opens a new recording, "sequencer" lacks its file name, and no
    // type at all lacks a parameter. An empty name counts as none.
    if (!has_element) {
        if (driver == Driver::Wave) {
            device = std::make_unique<RecordingDevice>(engine_, recovered_take());
            return 0;
        }
        return driver == Driver::None ? MCIERR_MISSING_PARAMETER : MCIERR_FILENAME_REQUIRED;
    }
    std::string host_path;
    if (!resolve_(element, host_path)) return MCIERR_FILE_NOT_FOUND;
    // The extension is taken from the name the program gave, not from the host path.
    if (driver == Driver::None) driver = driver_of_extension(element);
    if (driver == Driver::None) return MCIERR_EXTENSION_NOT_FOUND;
    if (driver == Driver::Sequencer) return SequencerDevice::open(engine_, host_path, device);
    std::unique_ptr<FileSource> file;
    if (MCIERROR error = FileSource::open(host_path, file)) return error;
    device = std::make_unique<WaveDevice>(engine_, std::move(file));
    return 0;
}

MCIERROR MediaControl::play(Entry& entry, DWORD flags, const MCI_PLAY_PARMS* parms) {
    if ((flags & (MCI_FROM | MCI_TO)) && !parms) return MCIERR_NULL_PARAMETER_BLOCK;
    // Waiting for a play to end would stop the one thread that moves time.
    if (flags & MCI_WAIT) return MCIERR_FLAGS_NOT_COMPATIBLE;
    // Left unset when its flag is missing, so the device can tell no position from position 0.
    std::optional<uint32_t> from, to;
    if (flags & MCI_FROM) from = parms->dwFrom;
    if (flags & MCI_TO) to = parms->dwTo;
    return entry.device->play(from, to);
}

MCIERROR MediaControl::seek(Entry& entry, DWORD flags, const MCI_SEEK_PARMS* parms) {
    DWORD where = flags & (MCI_TO | MCI_SEEK_TO_START | MCI_SEEK_TO_END);
    // Exactly one target is allowed: MCI_TO together with MCI_SEEK_TO_START equals none of the
    // three and is refused as incompatible, while no target gives 0 and counts as missing.
    if (where != MCI_TO && where != MCI_SEEK_TO_START && where != MCI_SEEK_TO_END)
        return where ? MCIERR_FLAGS_NOT_COMPATIBLE : MCIERR_MISSING_PARAMETER;
    if (where == MCI_TO && !parms) return MCIERR_NULL_PARAMETER_BLOCK;
    uint32_t ms = where == MCI_TO ? parms->dwTo : where == MCI_SEEK_TO_START ? 0 : entry.device->length_ms();
    return entry.device->seek(ms);
}

MCIERROR MediaControl::status(Entry& entry, DWORD flags, MCI_STATUS_PARMS* parms) {
    if (!parms) return MCIERR_NULL_PARAMETER_BLOCK;
    if (!(flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
    // A device in trouble answers with its problem whatever item was asked for, so dwReturn is not
    // written then.
    if (MCIERROR problem = entry.device->problem()) return problem;
    switch (parms->dwItem) {
        case MCI_STATUS_LENGTH:
            parms->dwReturn = entry.device->length_ms();
            return 0;
        case MCI_STATUS_POSITION:
            parms->dwReturn = entry.device->position_ms();
            return 0;
        case MCI_STATUS_MODE:
            parms->dwReturn = entry.device->mode();
            return 0;
        case MCI_STATUS_TIME_FORMAT:
            parms->dwReturn = MCI_FORMAT_MILLISECONDS;
            return 0;
        default:
            return MCIERR_UNSUPPORTED_FUNCTION;
    }
}

MCIERROR MediaControl::save(Entry& entry, DWORD flags, const MCI_SAVE_PARMS* parms) {
    if (!parms) return MCIERR_NULL_PARAMETER_BLOCK;
    if (!(flags & MCI_SAVE_FILE) || !parms->lpfilename || !*parms->lpfilename) return MCIERR_FILENAME_REQUIRED;
    std::string host_path;
    if (!resolve_(parms->lpfilename, host_path)) return MCIERR_CANNOT_WRITE_FILE;
    return entry.device->save(host_path);
}

MCIERROR MediaControl::set(DWORD flags, const MCI_SET_PARMS* parms) {
    // Without the time format flag the command succeeds and changes nothing, even with no record.
    if (!(flags & MCI_SET_TIME_FORMAT)) return 0;
    if (!parms) return MCIERR_NULL_PARAMETER_BLOCK;
    return parms->dwTimeFormat == MCI_FORMAT_MILLISECONDS ? 0 : MCIERR_BAD_TIME_FORMAT;
}

void MediaControl::catch_up() {
    for (auto& [id, entry] : devices_) entry.device->catch_up();
}

std::unique_ptr<Take> MediaControl::recovered_take() {
    if (recovery_offered_) return nullptr;
    // Set before the search, so there is one attempt for each MediaControl, whether or not it
    // finds a take.
    recovery_offered_ = true;
    return Take::recover(take_folder());
}

void MediaControl::poll() {
    engine_.notice_faults();
    // The poster must not close a device from inside this loop, as that would erase the entry
    // being visited.
    for (auto& [id, entry] : devices_) {
        Device::Outcome outcome = entry.device->poll();
        // An outcome with no notice pending is dropped. Ended gives success, and any other outcome
        // gives failure.
        if (outcome != Device::Outcome::None && entry.pending)
            end_pending(id, entry, outcome == Device::Outcome::Ended ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE);
    }
    engine_.poll();
}

}  // namespace platform::media
