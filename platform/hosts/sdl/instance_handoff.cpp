#include "platform/hosts/sdl/instance_handoff.h"

#include <systemd/sd-bus.h>

#include <cstdio>
#include <filesystem>

#include "platform/hosts/sdl/mpris_interfaces.h"
#include "platform/host/file_uri.h"

namespace platform::host::sdl {

namespace {

bool name_has_owner(sd_bus* bus) {
    sd_bus_message* reply = nullptr;
    int owned = 0;
    int r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", nullptr, &reply, "s", kMprisName);
    if (r >= 0) r = sd_bus_message_read(reply, "b", &owned);
    sd_bus_message_unref(reply);
    return r >= 0 && owned;
}

bool open_uri(sd_bus* bus, const std::string& host_path) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    const std::string uri = host::file_uri(host_path);
    int r =
        sd_bus_call_method(bus, kMprisName, kMprisPath, kPlayerInterface, "OpenUri", &error, nullptr, "s", uri.c_str());
    if (r < 0)
        std::fprintf(stderr, "sonatine: the running instance did not take %s: %s\n", host_path.c_str(),
                     error.message ? error.message : "no answer");
    sd_bus_error_free(&error);
    return r >= 0;
}

}  // namespace

std::vector<std::string> command_line_files(const std::vector<std::string>& operands) {
    std::vector<std::string> files;
    for (const std::string& operand : operands) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::absolute(operand, ec);
        files.push_back(ec ? operand : path.lexically_normal().string());
    }
    return files;
}

bool hand_files_to_running_instance(const std::vector<std::string>& host_paths) {
    sd_bus* bus = nullptr;
    if (host_paths.empty() || sd_bus_open_user(&bus) < 0) return false;
    const bool running = name_has_owner(bus);
    if (running)
        for (const std::string& path : host_paths) open_uri(bus, path);
    sd_bus_flush_close_unref(bus);
    return running;
}

}  // namespace platform::host::sdl
