// The main-loop stall of Pause and Resume as the desktop sees it: the real
// program, playing, is sent MPRIS PlayPause over the session bus, each call
// followed by a Ping of the program's bus connection, which its loop answers
// once it is free again. Prints the round trip of each PlayPause with its Ping,
// against the round trip of a Ping alone while the program plays (the bus's
// own cost). Run by bench/sound_servers.sh, which starts the program on a
// private bus and X server for each sound server.
//
// Run: build/bench/bench_bus_pause_stall [PAIRS [MS_BETWEEN]] (default 100, 50)
#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kName = "org.mpris.MediaPlayer2.sonatine";
constexpr const char* kPath = "/org/mpris/MediaPlayer2";

bool call(sd_bus* bus, const char* interface, const char* method) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int r = sd_bus_call_method(bus, kName, kPath, interface, method, &error, &reply, "");
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return r >= 0;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.3f ms, worst %8.3f ms (%zu calls)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 100;
    const int between = argc > 2 ? std::atoi(argv[2]) : 50;
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) {
        std::printf("no session bus\n");
        return 1;
    }
    if (!call(bus, "org.freedesktop.DBus.Peer", "Ping")) {
        std::printf("%s is not on the bus\n", kName);
        return 1;
    }
    std::vector<double> alone, toggles;
    for (int i = 0; i < pairs; ++i) {
        auto start = Clock::now();
        call(bus, "org.freedesktop.DBus.Peer", "Ping");
        alone.push_back(ms_since(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(between / 2));
    }
    for (int i = 0; i < 2 * pairs; ++i) {
        auto start = Clock::now();
        if (!call(bus, "org.mpris.MediaPlayer2.Player", "PlayPause") ||
            !call(bus, "org.freedesktop.DBus.Peer", "Ping")) {
            std::printf("the program stopped answering\n");
            return 1;
        }
        toggles.push_back(ms_since(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(between));
    }
    std::printf("%d Pause/Resume pairs over the session bus, %d ms apart:\n", pairs, between);
    report("PlayPause and Ping, round trip", toggles);
    report("a Ping alone while playing, round trip", alone);
    sd_bus_unref(bus);
}
