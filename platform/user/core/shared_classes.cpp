#include "platform/user/core/shared_classes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/readable_file.h"
#include "platform/kernel/instance.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// The brushes that are the same in every process: the system colours' values.
constexpr HBRUSH kLastSystemColourBrush = COLOR_BTNHIGHLIGHT + 1;

bool system_cursor(HCURSOR cursor) {
    return cursor == 0 || cursor == LoadCursor(0, IDC_ARROW) || cursor == LoadCursor(0, IDC_IBEAM) ||
           cursor == LoadCursor(0, IDC_WAIT);
}

// A resource name as published: the text, or "#n" for MAKEINTRESOURCE(n).
std::string resource_text(LPCSTR name) {
    if (!name) return {};
    if (IS_INTRESOURCE(name)) {
        std::string text = "#";  // appended, not added: GCC 12 warns falsely on "#" + string
        text += std::to_string(reinterpret_cast<uintptr_t>(name));
        return text;
    }
    return name;
}

// The reverse of resource_text, for a buffer that outlives the call using it.
LPCSTR resource_name(const std::string& text) {
    if (text.empty()) return nullptr;
    unsigned n = 0;
    const char* end = text.data() + text.size();
    if (text[0] == '#' && text.size() > 1 && std::from_chars(text.data() + 1, end, n).ptr == end && n <= 0xFFFF)
        return MAKEINTRESOURCE(n);
    return text.c_str();
}

bool publishable(const WNDCLASS& wc, PublishedClass& c) {
    c.name = wc.lpszClassName;
    c.style = wc.style;
    c.class_extra = wc.cbClsExtra;
    c.window_extra = wc.cbWndExtra;
    c.cursor = wc.hCursor;
    c.background = wc.hbrBackground;
    c.icon = wc.hIcon ? user::window_manager().cursors().icon_resource(wc.hIcon) : "";
    c.menu_name = resource_text(wc.lpszMenuName);
    return kernel::ExecutableImage::self().to_offset(reinterpret_cast<const void*>(wc.lpfnWndProc), c.proc_offset) &&
           (wc.hIcon == 0 || !c.icon.empty()) && system_cursor(c.cursor) && c.background <= kLastSystemColourBrush &&
           c.name.size() <= kMaxPublishedName && c.menu_name.size() <= kMaxPublishedName;
}

// The class that a published record stands for in this process; false when any
// field does not hold here.
bool usable(const PublishedClass& c, WNDCLASS& wc) {
    const void* proc = kernel::ExecutableImage::self().from_offset(c.proc_offset);
    WNDCLASS existing;
    if (!proc || !system_cursor(c.cursor) || c.background > kLastSystemColourBrush ||
        GetClassInfo(kernel::task_instance(), c.name.c_str(), &existing))
        return false;
    wc = WNDCLASS{c.style,
                  reinterpret_cast<WNDPROCPTR>(const_cast<void*>(proc)),
                  c.class_extra,
                  c.window_extra,
                  kernel::task_instance(),
                  0,
                  c.cursor,
                  c.background,
                  resource_name(c.menu_name),
                  c.name.c_str()};
    if (!c.icon.empty() && (wc.hIcon = LoadIcon(kernel::task_instance(), resource_name(c.icon))) == 0) return false;
    return true;
}

}  // namespace

SharedClasses::~SharedClasses() {
    if (wake_handler_ >= 0) user::remove_wake_handler(wake_handler_);
}

void SharedClasses::start_publishing() {
    if (publishing_) return;
    publishing_ = true;
    if (!path_.empty()) unlink(path_.c_str());
    wake_handler_ = user::add_wake_handler([this] { write_if_changed(); });
}

void SharedClasses::registered(const WNDCLASS& wc) {
    if (!publishing_ || wc.hInstance != kernel::task_instance()) return;
    PublishedClass c;
    if (!publishable(wc, c)) unpublishable_ = true;
    std::erase_if(classes_,
                  [&](const PublishedClass& p) { return user::ClassTable::same_name(p.name.c_str(), c.name.c_str()); });
    classes_.push_back(std::move(c));
    changed_ = true;
}

void SharedClasses::write_if_changed() {
    if (!changed_) return;
    changed_ = false;
    if (unpublishable_ || !kernel::ExecutableImage::self().known()) {
        if (!path_.empty()) unlink(path_.c_str());
        return;
    }
    write(encode_publication({kernel::ExecutableImage::self().identity(), classes_}));
}

// Written to a temporary of its own and renamed into place, so that a reader
// sees the old set or the new one, never a part, and nothing planted in the
// folder takes the write.
void SharedClasses::write(const std::string& text) const {
    if (path_.empty()) return;
    kernel::FileReplacement replacement;
    if (replacement.begin(path_, kernel::FileReplacement::Kind::kState, 0600) != 0) return;
    if (::write(replacement.fd(), text.data(), text.size()) == static_cast<ssize_t>(text.size())) replacement.commit();
}

// Only a regular file of this user that no one else may write is believed.
bool SharedClasses::read(std::string& text) const {
    if (path_.empty()) return false;
    const kernel::ReadableFile file = kernel::ReadableFile::open(path_, kernel::ReadableFile::Links::kRefuse);
    struct stat st {};
    const bool ok = file.ok() && fstat(file.fd(), &st) == 0 && st.st_uid == getuid() && (st.st_mode & 022) == 0 &&
                    file.size() > 0 && file.size() <= kMaxPublicationSize;
    return ok && file.read_all(text, kMaxPublicationSize) && text.size() == file.size();
}

bool SharedClasses::adopt() const {
    std::string text;
    if (!kernel::ExecutableImage::self().known() || !read(text)) return false;
    const auto publication = decode_publication(text);
    if (!publication || publication->executable != kernel::ExecutableImage::self().identity() ||
        publication->classes.empty())
        return false;
    const auto& classes = publication->classes;
    std::vector<WNDCLASS> made(classes.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        const bool repeated = std::any_of(classes.begin(), classes.begin() + i, [&](const PublishedClass& p) {
            return user::ClassTable::same_name(p.name.c_str(), classes[i].name.c_str());
        });
        if (repeated || !usable(classes[i], made[i])) {
            for (size_t k = 0; k < i; ++k)
                if (made[k].hIcon) user::window_manager().cursors().destroy_icon(made[k].hIcon);
            return false;
        }
    }
    for (const WNDCLASS& wc : made) RegisterClass(&wc);
    return true;
}

}  // namespace platform::user
