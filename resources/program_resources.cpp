// The table of every program resource: templates and menus as records, bitmaps,
// button faces and the icon as the bytes of their files, embedded at build time
// (resources/Resources.cmake) under the names bitmap_<number> and icon_sonatine.
#include <iterator>

#include "resources/program_resources.h"

using platform::kernel::Resource;
using platform::kernel::ResourceType;

// Every bitmap of resources/bitmaps by its number: the drive and folder bitmaps,
// the About picture, and the faces of every button in their normal, pressed and
// focused states.
#include "program_bitmaps.h"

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
