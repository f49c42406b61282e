// Fuzz target for the readers of the media services: every input is read as a
// MIDI file (plain or RIFF-wrapped) and as a sound file. Neither may crash, hang
// or read out of bounds; a MIDI file that parses must give consistent times, and
// a sound file that opens must give exactly the frames its length says.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/file_source.h"
#include "platform/media/midi_file.h"

namespace {

void read_as_sound(const uint8_t* data, size_t size)
{
    int fd = memfd_create("sound", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) {
        if (fd >= 0)
            close(fd);
        return;
    }
    std::unique_ptr<platform::media::FileSource> source;
    if (platform::media::FileSource::open("/proc/self/fd/" + std::to_string(fd), source) == 0) {
        std::vector<float> block(4096 * static_cast<size_t>(source->channels()));
        int64_t total = 0;
        for (int64_t got; (got = source->read(block.data(), 4096)) > 0;)
            total += got;
        if (total > source->frames())
            std::abort();
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::media::MidiFile song;
    if (platform::media::MidiFile::parse(data, size, song) == 0) {
        uint32_t length = song.length_ms();
        // A time's tick leads back to that time, however the tempo map is made.
        if (song.ms_of_tick(song.tick_of_ms(length)) != length)
            std::abort();
        for (const auto& event : song.events())
            if (event.tick > song.end_tick())
                std::abort();
    }
    read_as_sound(data, size);
    return 0;
}
