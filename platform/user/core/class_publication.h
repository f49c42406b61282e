// The text in which the first instance of a program tells later instances of the
// same build which window classes it registered: the executable's identity and,
// per class, its fields as values that mean the same in another process (the
// window procedure as an offset in the executable's code, the icon as its resource
// name). Reading is strict: any line, field or number out of place, a wrong count
// or a wrong checksum rejects the whole text. What the values mean in the reading
// process (whether an offset lands in its code, an icon exists) is for the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/executable_image.h"
#include "platform/types.h"

namespace platform::user {

struct PublishedClass {
    std::string name;
    UINT style = 0;
    int class_extra = 0;
    int window_extra = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    int64_t proc_offset = 0;  // from the executable's anchor
    std::string icon;         // resource name, "#n" for a numbered one, empty for none
    std::string menu_name;    // empty for none

    bool operator==(const PublishedClass&) const = default;
};

struct ClassPublication {
    kernel::ExecutableIdentity executable;
    std::vector<PublishedClass> classes;

    bool operator==(const ClassPublication&) const = default;
};

// Texts longer than this are never read: a publication holds a few classes.
constexpr size_t kMaxPublicationSize = 64 * 1024;
// Longest name, icon or menu name that a record carries.
constexpr size_t kMaxPublishedName = 255;

std::string encode_publication(const ClassPublication& publication);
std::optional<ClassPublication> decode_publication(std::string_view text);

}  // namespace platform::user
