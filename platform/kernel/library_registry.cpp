/*
 * Keeps a table from normalised file name to callbacks, handle and reference count, and answers
 * the free functions of libraries.h from the task's registry. Names pass through key_of before
 * they meet the table, so registering, loading and asking agree on spelling. load and free move
 * the count, and the callbacks run only as it leaves zero or returns to it.
 */
#include "platform/kernel/library_registry.h"

#include <cstdlib>

#include "platform/kernel/codepage.h"
#include "platform/kernel/libraries.h"

namespace platform::kernel {

std::string LibraryRegistry::key_of(const std::string& name) {
    std::string base = name.substr(name.find_last_of("\\/:") == std::string::npos ? 0 : name.find_last_of("\\/:") + 1);
    for (char& c : base) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    // A dot anywhere in the name counts as an extension, so "custctl.drv" stays as it is.
    if (base.find('.') == std::string::npos) base += ".dll";
    return base;
}

bool LibraryRegistry::hidden(const std::string& key) {
    const char* env = std::getenv("SONATINE_HIDE_MODULES");
    if (!env) return false;
    std::string list = env;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find_first_of(",; ", start);
        if (end == std::string::npos) end = list.size();
        // Empty pieces are skipped: in "a, b" the comma and the space enclose one, which key_of
        // would otherwise turn into ".dll".
        if (end > start && key_of(list.substr(start, end - start)) == key) return true;
        start = end + 1;
    }
    return false;
}

void LibraryRegistry::add(const std::string& name, std::function<bool()> on_load, std::function<void()> on_free) {
    // Registering a known name again swaps only the callbacks; its handle and references stay, so
    // handles already given out still work.
    Library& lib = libraries_[key_of(name)];
    lib.on_load = std::move(on_load);
    lib.on_free = std::move(on_free);
}

HINSTANCE LibraryRegistry::load(LPCSTR name) {
    if (!name || !*name) return kFileNotFound;
    std::string key = key_of(name);
    auto it = libraries_.find(key);
    if (it == libraries_.end() || hidden(key)) return kFileNotFound;
    Library& lib = it->second;
    // Runs before the handle and count change, so a refused load leaves the entry as it was and
    // the next load tries again.
    if (lib.references == 0 && lib.on_load && !lib.on_load()) return kFileNotFound;
    // The handle outlives the last free, so a library loaded again gets the same number.
    if (!lib.handle) lib.handle = next_handle_++;
    ++lib.references;
    return lib.handle;
}

const LibraryRegistry::Library* LibraryRegistry::by_handle(HINSTANCE handle) const {
    for (const auto& [key, lib] : libraries_)
        if (lib.handle == handle && handle) return &lib;
    return nullptr;
}

void LibraryRegistry::free(HINSTANCE handle) {
    auto* lib = const_cast<Library*>(by_handle(handle));
    if (!lib || lib->references == 0) return;
    if (--lib->references == 0 && lib->on_free) lib->on_free();
}

int LibraryRegistry::references(HINSTANCE handle) const {
    const Library* lib = by_handle(handle);
    return lib ? lib->references : 0;
}

bool LibraryRegistry::loaded(const std::string& name) const {
    auto it = libraries_.find(key_of(name));
    return it != libraries_.end() && it->second.references > 0;
}

void register_library(const std::string& name, std::function<bool()> on_load, std::function<void()> on_free) {
    libraries().add(name, std::move(on_load), std::move(on_free));
}
HINSTANCE load_library(LPCSTR name) { return libraries().load(name); }
void free_library(HINSTANCE library) { libraries().free(library); }
int library_references(HINSTANCE library) { return libraries().references(library); }
bool is_library_loaded(const std::string& name) { return libraries().loaded(name); }

}  // namespace platform::kernel
