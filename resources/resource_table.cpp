// The table of every program resource: templates and menus as records, bitmaps,
// button faces and the icon as the bytes of their files, embedded at build time
// (resources/Resources.cmake) under the names bitmap_<number> and icon_sonatine.
#include <iterator>

#include "resources/resources.h"

using platform::kernel::Resource;
using platform::kernel::ResourceType;

// The drive and folder bitmaps, the About picture, then the faces of every button in their normal,
// pressed and focused states.
#define PROGRAM_BITMAPS(X)                                                                                          \
    X(2)                                                                                                            \
    X(3) X(4) X(5) X(6) X(10) X(11) X(12) X(1050) X(1100) X(1101) X(1104) X(1105) X(1106) X(1107) X(1108) X(1109)   \
        X(1110) X(1111) X(1112) X(1113) X(3100) X(3101) X(3104) X(3105) X(3106) X(3107) X(3108) X(3109) X(3110)     \
            X(3111) X(3112) X(3113) X(5100) X(5101) X(5104) X(5105) X(5106) X(5107) X(5108) X(5109) X(5110) X(5111) \
                X(5112) X(5113) X(1301) X(1302) X(1303) X(3301) X(3302) X(3303) X(5301) X(5302) X(5303)

#define DECLARE_BITMAP(n)                    \
    extern const unsigned char bitmap_##n[]; \
    extern const unsigned long bitmap_##n##_size;
#define BITMAP_ENTRY(n) {ResourceType::Bitmap, nullptr, n, bitmap_##n, bitmap_##n##_size},

PROGRAM_BITMAPS(DECLARE_BITMAP)
extern const unsigned char icon_sonatine[];
extern const unsigned long icon_sonatine_size;

const Resource programResources[] = {{ResourceType::Dialog, "MultiPlayer", 0, &multiPlayerTemplate, 0},
                                     {ResourceType::Dialog, "Recorder", 0, &recorderTemplate, 0},
                                     {ResourceType::Dialog, "PauseDlg", 0, &pauseDlgTemplate, 0},
                                     {ResourceType::Dialog, "ABOUT_DLG", 0, &aboutDlgTemplate, 0},
                                     {ResourceType::Menu, "MultiPlayerMenu", 0, &multiPlayerMenu, 0},
                                     {ResourceType::Menu, nullptr, 210, &recorderMenu, 0},
                                     {ResourceType::Icon, "Sonatine", 0, icon_sonatine, icon_sonatine_size},
                                     PROGRAM_BITMAPS(BITMAP_ENTRY)};
const size_t programResourceCount = std::size(programResources);
