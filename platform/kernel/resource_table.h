// The resource tables of instances. Lookup by type and by name (ignoring case),
// by MAKEINTRESOURCE number, or by a "#123" name standing for the number.
#pragma once

#include <map>
#include <vector>

#include "platform/kernel/resources.h"

namespace platform::kernel {

class ResourceTable {
public:
    void add(HINSTANCE instance, const Resource* items, size_t count);
    const Resource* find(HINSTANCE instance, ResourceType type, LPCSTR name) const;

private:
    struct Table {
        const Resource* items;
        size_t count;
    };
    std::map<HINSTANCE, std::vector<Table>> tables_;
};

// The task's table.
ResourceTable& resources();

}  // namespace platform::kernel
