// The table of every program resource: templates and menus as records, bitmaps,
// button faces and the icon as the bytes of their files, embedded at build time.
#include <iterator>

#include "resources/resources.h"

using platform::kernel::Resource;
using platform::kernel::ResourceType;

const Resource programResources[] = {
    {ResourceType::Dialog, "MultiPlayer", 0, &multiPlayerTemplate, 0},
    {ResourceType::Dialog, "Recorder", 0, &recorderTemplate, 0},
    {ResourceType::Dialog, "PauseDlg", 0, &pauseDlgTemplate, 0},
    {ResourceType::Dialog, "ABOUT_DLG", 0, &aboutDlgTemplate, 0},
    {ResourceType::Menu, "MultiPlayerMenu", 0, &multiPlayerMenu, 0},
    {ResourceType::Menu, nullptr, 210, &recorderMenu, 0},
};
const size_t programResourceCount = std::size(programResources);
