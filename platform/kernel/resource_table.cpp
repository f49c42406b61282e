/*
 * Keeps a list of resource tables for each instance and searches it in the order of adding, so the
 * first match wins over a later duplicate. Tables are held by pointer, not copied. A found
 * resource therefore points into the array its owner passed in, which must outlive every use.
 */
#include "platform/kernel/resource_table.h"

#include <cstdlib>

#include "platform/kernel/codepage.h"
#include "platform/types.h"

namespace platform::kernel {

namespace {

bool same_name(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = kernel::ansi_lower(static_cast<unsigned char>(*a));
        unsigned char y = kernel::ansi_lower(static_cast<unsigned char>(*b));
        if (x != y) return false;
        if (!x) return true;
    }
}

// The number a name stands for: MAKEINTRESOURCE(n), or "#n"; -1 for a real name.
int number_of(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<uintptr_t>(name));
    // Asking for a digit here keeps out the spaces and signs that strtol would take. "#123" gives
    // 123, while "#12a" and "#70000" count as real names.
    if (name[0] != '#' || name[1] < '0' || name[1] > '9') return -1;
    char* end = nullptr;
    long n = std::strtol(name + 1, &end, 10);
    return *end == 0 && n <= 0xFFFF ? static_cast<int>(n) : -1;
}

bool matches(const Resource& r, ResourceType type, LPCSTR name) {
    if (r.type != type) return false;
    int n = number_of(name);
    if (n >= 0) return !r.name && r.id == n;
    return r.name && same_name(r.name, name);
}

}  // namespace

void ResourceTable::add(HINSTANCE instance, const Resource* items, size_t count) {
    if (items && count) tables_[instance].push_back({items, count});
}

const Resource* ResourceTable::find(HINSTANCE instance, ResourceType type, LPCSTR name) const {
    // Without this, null would pass for the number 0, since MAKEINTRESOURCE(0) is null.
    if (!name) return nullptr;
    auto it = tables_.find(instance);
    if (it == tables_.end()) return nullptr;
    for (const Table& t : it->second)
        for (size_t i = 0; i < t.count; ++i)
            if (matches(t.items[i], type, name)) return &t.items[i];
    return nullptr;
}

const Resource* find_resource(HINSTANCE instance, ResourceType type, LPCSTR name) {
    return resources().find(instance, type, name);
}

void add_resources(HINSTANCE instance, const Resource* items, size_t count) { resources().add(instance, items, count); }

}  // namespace platform::kernel
