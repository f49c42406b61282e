/*
 * Turns a family name and a style into a font file and face index. A lookup asks fontconfig first
 * and, when that yields nothing of the wanted family, probes fixed install paths; an empty result
 * means that neither had the font. The fontconfig configuration is loaded in the constructor,
 * shared by the lookups and destroyed with the object; without one, just the fixed paths are
 * tried.
 */
#include "platform/gdi/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform::gdi {

namespace {

bool same_family(const std::string& a, const char* b) {
    // The four-iterator std::equal compares lengths too, so a name that is merely a prefix of the
    // other does not match.
    std::string lb(b);
    return std::equal(a.begin(), a.end(), lb.begin(), lb.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// "Liberation Sans", bold, italic -> "LiberationSans-BoldItalic.ttf".
std::string liberation_file_name(const std::string& family, bool bold, bool italic) {
    std::string name;
    for (char c : family)
        if (c != ' ') name += c;
    const char* style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    return name + "-" + style + ".ttf";
}

}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> FontLocator::find(const std::string& family, bool bold, bool italic) const {
    if (auto found = find_with_fontconfig(family, bold, italic)) return found;
    return find_at_known_paths(family, bold, italic);
}

std::optional<FontFile> FontLocator::find_with_fontconfig(const std::string& family, bool bold, bool italic) const {
    if (!config_) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the library defaults.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    std::optional<FontFile> found;
    FcChar8* matched_family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // Only the family is verified. The style is a preference, so a family without a bold face can
    // still answer a bold request with its nearest face.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
        same_family(family, reinterpret_cast<const char*>(matched_family)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The strings belong to the match, so the path is copied into the result before the match
        // is destroyed.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<FontFile> FontLocator::find_at_known_paths(const std::string& family, bool bold, bool italic) {
    const std::string name = liberation_file_name(family, bold, italic);
    for (const char* dir : {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"}) {
        // With an error_code, a missing directory reads as false instead of throwing.
        std::error_code error;
        const std::string path = dir + name;
        if (std::filesystem::is_regular_file(path, error)) return FontFile{path, 0};
    }
    return std::nullopt;
}

}  // namespace platform::gdi
