// The registry behind LoadLibrary and FreeLibrary (see libraries.h): the known
// libraries by lower-case file name, each with its handle and reference count.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/types.h"

namespace platform::kernel {

class LibraryRegistry {
public:
    void add(const std::string& name, std::function<bool()> on_load, std::function<void()> on_free);
    HINSTANCE load(LPCSTR name);
    void free(HINSTANCE handle);
    int references(HINSTANCE handle) const;
    bool loaded(const std::string& name) const;

    // The file-not-found code of the old loader.
    static constexpr HINSTANCE kFileNotFound = 2;

private:
    struct Library {
        std::function<bool()> on_load;
        std::function<void()> on_free;
        HINSTANCE handle = 0;
        int references = 0;
    };
    // "C:\WINDOWS\CUSTCTL.DLL" and "custctl" both name "custctl.dll".
    static std::string key_of(const std::string& name);
    static bool hidden(const std::string& key);
    const Library* by_handle(HINSTANCE handle) const;

    std::map<std::string, Library> libraries_;
    HINSTANCE next_handle_ = 0x0400;
};

// The task's registry.
LibraryRegistry& libraries();

}  // namespace platform::kernel
