// The resource tables of instances and the program's own tables, collected by
// ResourceRegistration before main. Lookup by type and by name (ignoring case),
// by MAKEINTRESOURCE number, or by a "#123" name standing for the number.
#pragma once

#include <map>
#include <vector>

#include "platform/kernel/resources.h"

namespace platform::kernel {

class ResourceTable {
public:
    static ResourceTable& get();

    void add(HINSTANCE instance, const Resource* items, size_t count);
    void add_program(const Resource* items, size_t count);
    void give_program_tables(HINSTANCE instance);
    const Resource* find(HINSTANCE instance, ResourceType type, LPCSTR name) const;

private:
    struct Table {
        const Resource* items;
        size_t count;
    };
    std::map<HINSTANCE, std::vector<Table>> tables_;
    std::vector<Table> program_;
};

}  // namespace platform::kernel
