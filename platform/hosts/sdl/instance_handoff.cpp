/*
 * Offers the files of this start, over the session bus, to the process that owns kMprisName, and
 * returns the outcome with the files left over. hand_files_to_running_instance opens the bus and
 * asks whether the name has an owner; offer_all then checks the owner's executable before the
 * first path is sent. Each path goes out as a file URI in a blocking OpenUri call, and its result
 * decides whether the next one follows. The helpers share one connection, which is closed once the
 * result is known.
 */
#include "platform/hosts/sdl/instance_handoff.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/hosts/sdl/mpris_interfaces.h"
#include "platform/host/file_uri.h"

namespace platform::host::sdl {

namespace {

// A first instance that is alive answers at once; one that is stopped, or
// busy for good, is not waited for longer than this.
constexpr uint64_t kAnswerTimeoutUs = 2'000'000;

// A failed call counts as no owner, so the caller goes on to open its own window. `owned` is an
// int because sd-bus writes a D-Bus boolean through an int pointer.
bool name_has_owner(sd_bus* bus) {
    sd_bus_message* reply = nullptr;
    int owned = 0;
    int r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", nullptr, &reply, "s", kMprisName);
    if (r >= 0) r = sd_bus_message_read(reply, "b", &owned);
    sd_bus_message_unref(reply);
    return r >= 0 && owned;
}

// The executable of the process that holds the player's name; empty when the
// bus does not say or the process is gone.
std::string owner_executable(sd_bus* bus, uint32_t& pid) {
    sd_bus_message* reply = nullptr;
    // offer_all prints the pid even when the lookup fails, so it reads 0 until the bus has
    // answered.
    pid = 0;
    int r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "GetConnectionUnixProcessID", nullptr, &reply, "s", kMprisName);
    if (r >= 0) r = sd_bus_message_read(reply, "u", &pid);
    sd_bus_message_unref(reply);
    if (r < 0) return std::string();
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return error ? std::string() : exe.string();
}

// Sonatine is this very executable, or one of the same name (another build
// or an installed copy); any other program that took the name would swallow
// the files.
bool is_sonatine(const std::string& executable) {
    if (executable.empty()) return false;
    std::error_code error;
    // A comparison that fails also gives false and falls through to the names, where read_symlink
    // sets `error` afresh. /opt/test/sonatine and /usr/bin/sonatine are different files, but match
    // by filename().
    if (std::filesystem::equivalent(executable, "/proc/self/exe", error)) return true;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return !error && std::filesystem::path(executable).filename() == self.filename();
}

enum class Offer { kTaken, kRefused, kUnanswered };

Offer open_uri(sd_bus* bus, const std::string& host_path) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    const std::string uri = host::file_uri(host_path);
    int r =
        sd_bus_call_method(bus, kMprisName, kMprisPath, kPlayerInterface, "OpenUri", &error, nullptr, "s", uri.c_str());
    Offer offer = Offer::kTaken;
    // A timeout is kept apart from the other errors because it ends the offering in offer_all,
    // while a refusal concerns this one file.
    if (r == -ETIMEDOUT) {
        offer = Offer::kUnanswered;
    } else if (r < 0) {
        std::fprintf(stderr, "sonatine: the running instance did not take %s: %s\n", host_path.c_str(),
                     error.message ? error.message : std::strerror(-r));
        offer = Offer::kRefused;
    }
    // The message printed above belongs to `error`, so it is freed after the print.
    sd_bus_error_free(&error);
    return offer;
}

HandoffResult offer_all(sd_bus* bus, const std::vector<std::string>& host_paths) {
    HandoffResult result{Handoff::kHanded, {}};
    uint32_t pid = 0;
    const std::string owner = owner_executable(bus, pid);
    if (!is_sonatine(owner)) {
        std::fprintf(stderr,
                     "sonatine: the player's name on the session bus is held by %s (process %u), which is not "
                     "Sonatine; the files open in a window of their own\n",
                     owner.empty() ? "a program that cannot be told" : owner.c_str(), pid);
        return HandoffResult{Handoff::kNotTaken, host_paths};
    }
    // A refusal is noted and the loop goes on; a timeout ends it, so a stuck instance costs one
    // wait and not one per file. With files a, b and c and no answer for b, the result holds b and
    // c.
    for (size_t i = 0; i < host_paths.size(); ++i) {
        const Offer offer = open_uri(bus, host_paths[i]);
        if (offer == Offer::kRefused) result.outcome = Handoff::kRefused;
        if (offer == Offer::kUnanswered) {
            std::fprintf(stderr,
                         "sonatine: the running Sonatine (process %u) did not answer within %d seconds; the files "
                         "it did not take open in a window of their own\n",
                         pid, static_cast<int>(kAnswerTimeoutUs / 1000000));
            return HandoffResult{Handoff::kNotTaken,
                                 {host_paths.begin() + static_cast<std::ptrdiff_t>(i), host_paths.end()}};
        }
    }
    return result;
}

}  // namespace

std::vector<std::string> command_line_files(const std::vector<std::string>& operands) {
    std::vector<std::string> files;
    for (const std::string& operand : operands) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::absolute(operand, ec);
        // The path is normalised as text, whether or not the file exists: ../b.wav typed in
        // /music/a becomes /music/b.wav. The running instance may have another working directory,
        // where a relative path would name another file. An operand that cannot be made absolute
        // is passed on as typed.
        files.push_back(ec ? operand : path.lexically_normal().string());
    }
    return files;
}

HandoffResult hand_files_to_running_instance(const std::vector<std::string>& host_paths) {
    sd_bus* bus = nullptr;
    // The empty list is tested first, so a start without files makes no connection.
    if (host_paths.empty() || sd_bus_open_user(&bus) < 0) return HandoffResult{Handoff::kNoInstance, host_paths};
    // Set before the first call: the helpers pass no timeout of their own, so this limit holds for
    // the queries about the name as well as for OpenUri.
    sd_bus_set_method_call_timeout(bus, kAnswerTimeoutUs);
    const HandoffResult result =
        name_has_owner(bus) ? offer_all(bus, host_paths) : HandoffResult{Handoff::kNoInstance, host_paths};
    sd_bus_flush_close_unref(bus);
    return result;
}

}  // namespace platform::host::sdl
