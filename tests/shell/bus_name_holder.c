/* A program that is not Sonatine and takes the player's name on the session
 * bus: it answers OpenUri as a player would and prints every URI it is given,
 * the way an impostor would swallow the files of a hand-off. It prints "ready"
 * once it holds the name, and runs until it is killed.
 *
 *     bus_name_holder org.mpris.MediaPlayer2.sonatine
 */
#include <stdint.h>
#include <stdio.h>
#include <systemd/sd-bus.h>

static int open_uri(sd_bus_message* call, void* userdata, sd_bus_error* error) {
    const char* uri = NULL;
    int r = sd_bus_message_read(call, "s", &uri);
    (void)userdata;
    (void)error;
    if (r < 0) return r;
    printf("%s\n", uri);
    fflush(stdout);
    return sd_bus_reply_method_return(call, "");
}

static const sd_bus_vtable player[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("OpenUri", "s", "", open_uri, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

int main(int argc, char** argv) {
    sd_bus* bus = NULL;
    if (argc != 2 || sd_bus_open_user(&bus) < 0) return 1;
    if (sd_bus_add_object_vtable(bus, NULL, "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Player", player, NULL) <
            0 ||
        sd_bus_request_name(bus, argv[1], 0) < 0)
        return 2;
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        int r = sd_bus_process(bus, NULL);
        if (r < 0) return 3;
        if (r == 0 && sd_bus_wait(bus, UINT64_MAX) < 0) return 4;
    }
}
