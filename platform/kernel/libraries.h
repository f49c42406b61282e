// The libraries that LoadLibrary can load. A library is a part of the platform
// that registers itself by name (the custom-control library as "custctl.dll") with
// what to do when it is loaded and when its last reference is freed. Handles are
// above 32, as the old loader's; a failed load returns its error code (2: the
// file was not found). Setting SONATINE_HIDE_MODULES to a list of names
// (separated by commas, semicolons or spaces, case ignored) makes those loads fail
// with 2, as on a machine where the file is missing.
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

namespace platform::kernel {

// Registers (or replaces) a library. on_load runs at the first load and returns
// false when the library cannot start (the load then fails with 2); on_free runs
// when the last reference goes.
void register_library(const std::string& name, std::function<bool()> on_load, std::function<void()> on_free);

HINSTANCE load_library(LPCSTR name);
void free_library(HINSTANCE library);
// The references held on a loaded library; 0 when it is not loaded.
int library_references(HINSTANCE library);
bool is_library_loaded(const std::string& name);

}  // namespace platform::kernel
