// Finds the file of a host font family and style: through fontconfig, asking for
// the family by name and accepting only that family (fontconfig would otherwise
// substitute its own idea of a sans-serif), then at the known install paths of the
// Liberation fonts. Does not open or rasterise anything.
#pragma once

#include <optional>
#include <string>

struct _FcConfig;
using FcConfig = _FcConfig;

namespace platform::gdi {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a collection
};

// Holds one fontconfig configuration: loading it scans the font caches, which is
// too slow to repeat for every font.
class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    std::optional<FontFile> find(const std::string& family, bool bold, bool italic) const;

private:
    std::optional<FontFile> find_with_fontconfig(const std::string& family, bool bold, bool italic) const;
    static std::optional<FontFile> find_at_known_paths(const std::string& family, bool bold, bool italic);

    FcConfig* config_ = nullptr;  // null when fontconfig could not start
};

}  // namespace platform::gdi
