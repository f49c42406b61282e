#include "platform/gdi/font_request.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform::gdi {

namespace {

constexpr BYTE kFamilyRoman = 0x10;
constexpr BYTE kFamilyModern = 0x30;
constexpr BYTE kFamilyMask = 0xF0;
constexpr BYTE kPitchMask = 0x03;

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

// The default size is 8 points at 96 dots per inch.
constexpr int kDefaultCharHeight = (8 * 96 + 36) / 72;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool is_system_face(const std::string& face) { return lower(face) == "system"; }

// A character height of n is rendered at n pixels per em: at 8 points that gives
// Liberation Sans a cell of 13 and an average width of 7, the base units in which
// the dialog layouts (and the 63 by 39 button faces at 36 by 24 units) were drawn.
int pixels_per_em_for(int char_height) { return std::max(1, char_height); }

// Bounds a logical height so that sizes stay renderable and arithmetic cannot
// overflow. A font renders its whole code page at once: 256 glyphs of 256 pixels
// a side are 16 MB, where 1,000 pixels made a dialog template's font take 256 MB.
constexpr int kMaxHeight = 256;
int clamp_height(int height) { return std::clamp(height, -kMaxHeight, kMaxHeight); }

}  // namespace

std::string host_family_for(const std::string& face, BYTE pitch_and_family) {
    const std::string name = lower(face);
    if (name == "courier" || name == "courier new") return kMono;
    if (name == "times new roman" || name == "tms rmn" || name == "times") return kSerif;
    if ((pitch_and_family & kPitchMask) == FIXED_PITCH) return kMono;
    if (name.empty() && (pitch_and_family & kFamilyMask) == kFamilyModern) return kMono;
    if (name.empty() && (pitch_and_family & kFamilyMask) == kFamilyRoman) return kSerif;
    return kSans;
}

FontRequest make_font_request(const LOGFONT& logical) {
    const std::string face(logical.lfFaceName, strnlen(logical.lfFaceName, LF_FACESIZE));
    FontRequest request;
    request.family = host_family_for(face, logical.lfPitchAndFamily);
    request.bold = logical.lfWeight >= 600 || is_system_face(face);
    request.italic = logical.lfItalic != 0;
    request.fixed_pitch = request.family == kMono;
    request.pitch_and_family = request.fixed_pitch        ? FIXED_PITCH | kFamilyModern
                               : request.family == kSerif ? VARIABLE_PITCH | kFamilyRoman
                                                          : VARIABLE_PITCH | FF_SWISS;
    const int height = clamp_height(logical.lfHeight);
    if (height > 0)
        request.max_cell_height = height;
    else
        request.pixels_per_em = pixels_per_em_for(height < 0 ? -height : kDefaultCharHeight);
    return request;
}

}  // namespace platform::gdi
