// Fuzz target for the sound file reader: every input is opened as a sound file
// of any format libsndfile knows, whatever it claims, and read to its end. It
// may not crash, throw, or hold more than the input can decode to, and a file
// that opens gives no more frames than its length says.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/files/file_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file of its own, as the player opens one, without touching the disk.
    const int fd = memfd_create("sound", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (write(fd, data, size) == static_cast<ssize_t>(size)) {
        std::unique_ptr<platform::media::FileSource> source;
        if (platform::media::FileSource::open("/proc/self/fd/" + std::to_string(fd), source) == 0) {
            std::vector<float> block(4096 * static_cast<size_t>(source->channels()));
            int64_t total = 0;
            for (int64_t got; (got = source->read(block.data(), 4096)) > 0;) total += got;
            if (total > source->frames()) std::abort();
        }
    }
    close(fd);
    return 0;
}
