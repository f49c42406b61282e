/*
 * Keeps the table that matches a window to its AccessibleKind and turns window text into
 * accessible names. Registration goes through the window manager's own tree, so the window manager
 * must be reachable when a part registers. Lookup tries the class name first and the state-based
 * kinds second.
 */
#include "platform/user/core/accessible_kind.h"

#include "platform/kernel/codepage.h"
#include "platform/user/core/accessible_bridge.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Class names are found as the class table finds them, case ignored.
std::string key_of(const std::string& class_name) {
    std::string key;
    // The cast keeps bytes above 0x7F from reaching the lowering function as negative numbers.
    for (char c : class_name) key += static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

void AccessibleKinds::add(const std::string& class_name, std::shared_ptr<const AccessibleKind> kind) {
    // A second registration under the same class name replaces the first.
    by_class_[key_of(class_name)] = std::move(kind);
}

void AccessibleKinds::add(std::shared_ptr<const AccessibleKindByState> kind) { by_state_.push_back(std::move(kind)); }

const AccessibleKind* AccessibleKinds::of(const Window& w) const {
    if (w.window_class) {
        auto it = by_class_.find(key_of(w.window_class->name));
        if (it != by_class_.end()) return it->second.get();
    }
    // Asked in registration order, so the first kind that claims the window wins over later ones.
    for (const auto& kind : by_state_)
        if (kind->claims(w)) return kind.get();
    return nullptr;
}

void register_accessible_kind(const std::string& class_name, std::shared_ptr<const AccessibleKind> kind) {
    window_manager().accessible().tree().kinds().add(class_name, std::move(kind));
}

void register_accessible_kind(std::shared_ptr<const AccessibleKindByState> kind) {
    window_manager().accessible().tree().kinds().add(std::move(kind));
}

// "Save && E&xit" becomes "Save & Exit"; a lone '&' at the end is dropped.
std::string accessible_name(const std::string& ansi_text, bool mnemonics) {
    std::string name;
    for (size_t i = 0; i < ansi_text.size(); ++i) {
        char c = ansi_text[i];
        if (mnemonics && c == '&') {
            // "&&" shows one '&'; a single one only underlines the next letter.
            if (i + 1 < ansi_text.size() && ansi_text[i + 1] == '&') name += ansi_text[++i];
            continue;
        }
        name += c;
    }
    return kernel::ansi_to_utf8(name);
}

}  // namespace platform::user
