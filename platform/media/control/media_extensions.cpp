#include "platform/media/control/media_extensions.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace platform::media {

namespace {

constexpr MediaExtension kTable[] = {
    {"wav", "waveaudio"}, {"fla", "waveaudio"}, {"ogg", "waveaudio"}, {"oga", "waveaudio"}, {"opu", "waveaudio"},
    {"mp3", "waveaudio"}, {"mpg", "waveaudio"}, {"mid", "sequencer"}, {"rmi", "sequencer"}, {"kar", "sequencer"},
};

bool same_text(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Copies `text` whole or cut to fit with a zero after it; the bytes copied.
int copy_value(std::string_view text, char* buffer, int size) {
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Every extension with its zero byte, then the list's own zero; a list that
// does not fit is cut and still ends in two zero bytes.
int copy_keys(char* buffer, int size) {
    std::string list;
    for (const MediaExtension& row : kTable) list.append(row.extension).push_back('\0');
    if (static_cast<int>(list.size()) + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), static_cast<std::size_t>(size) - 2);
    buffer[size - 2] = buffer[size - 1] = '\0';
    return size - 2;
}

}  // namespace

std::span<const MediaExtension> media_extensions() { return kTable; }

const char* device_of_extension(std::string_view extension) {
    for (const MediaExtension& row : kTable)
        if (same_text(extension, row.extension)) return row.device;
    return nullptr;
}

int copy_profile_string(const char* section, const char* key, const char* fallback, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    if (section && same_text(section, kMciExtensionsSection)) {
        if (!key) return copy_keys(buffer, size);
        if (const char* device = device_of_extension(key)) return copy_value(device, buffer, size);
    }
    return copy_value(fallback ? fallback : "", buffer, size);
}

}  // namespace platform::media
