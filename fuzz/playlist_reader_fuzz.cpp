// Fuzz target for the playlist reader: the input is read as a playlist file,
// record by record, as loading does. Every record it gives is a string of at
// most 79 characters with no line end in it, and a record too long for an entry
// is flagged, never cut.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "playlist/playlist_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    for (;;) {
        PlaylistLine line;
        StartPlaylistLine(&line);
        const size_t start = at;
        int c = 0;
        do {
            c = at < size ? data[at++] : DOS_EOF;
        } while (!AddPlaylistChar(&line, c));
        if (line.endOfFile) break;
        const size_t length = std::strlen(line.text);
        if (length != static_cast<size_t>(line.length) || length > kPathSize - 1) std::abort();
        if (std::memchr(line.text, '\n', length) != nullptr) std::abort();
        if (std::memcmp(line.text, data + start, length) != 0) std::abort();
        if (line.tooLong && length != kPathSize - 1) std::abort();
        if (c == DOS_EOF) break;
    }
    return 0;
}
