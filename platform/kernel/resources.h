// Resources as data. A module's resources are a table of entries: dialog templates
// and menus as records, bitmaps and icons as the bytes of their image files
// (.bmp, .ico) embedded at build time. Names are matched ignoring case; numbered
// resources have a zero name and their number in id.
//
// The program's start-up gives the program's table to the task's instance, as a
// compiled resource file once was linked in; tests give their own tables to their
// own instances.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace platform::kernel {

enum class ResourceType { Dialog, Menu, Bitmap, Icon };

struct Resource {
    ResourceType type;
    const char* name;  // 0 for a numbered resource
    int id;            // the number when name is 0
    const void* data;  // DLGTEMPLATE*, MENUTEMPLATE*, or the file's bytes
    size_t size;       // bytes of a file; 0 for records
};

// Looks a resource up in an instance's tables; name may be MAKEINTRESOURCE(n).
const Resource* find_resource(HINSTANCE instance, ResourceType type, LPCSTR name);

// Gives a table to an instance (tests, the custom-control library's own faces).
void add_resources(HINSTANCE instance, const Resource* items, size_t count);

}  // namespace platform::kernel
