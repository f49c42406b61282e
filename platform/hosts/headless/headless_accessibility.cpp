/*
 * Queues requests as closures that pump() later runs against the attached tree, while the reading
 * methods query the tree at once. Nothing read is cached, so each result reflects the tree at that
 * moment. Without a tree, reads give empty results and requests stay queued.
 */
#include "platform/hosts/headless/headless_accessibility.h"

namespace platform::host::headless {

// tree_ is tested before each request, since the previous one may have detached it; what is left
// then waits for a pump with a tree.
void HeadlessAccessibility::pump() {
    // A request may open a modal loop that pumps again: each is taken off the
    // queue before it runs, so the inner loop carries out the ones after it.
    while (tree_ && !requests_.empty()) {
        std::function<bool(AccessibleTree&)> next = std::move(requests_.front());
        requests_.pop_front();
        answers_.push_back(next(*tree_));
    }
}

bool HeadlessAccessibility::exists(AccessibleId id) const {
    AccessibleNode n;
    return tree_ && tree_->describe(id, n);
}

AccessibleNode HeadlessAccessibility::node(AccessibleId id) const {
    AccessibleNode n;
    // Resetting n on failure keeps anything a failed describe() wrote from reaching the caller.
    if (!tree_ || !tree_->describe(id, n)) n = AccessibleNode{};
    return n;
}

std::vector<AccessibleId> HeadlessAccessibility::children(AccessibleId id) const {
    std::vector<AccessibleId> out;
    if (!tree_) return out;
    int count = node(id).child_count;
    for (int i = 0; i < count; ++i) out.push_back(tree_->child(id, i));
    return out;
}

// Each child is tested before its own subtree, and that subtree before the next sibling; `under`
// itself is not tested.
AccessibleId HeadlessAccessibility::find(AccessibleRole role, std::string_view name, AccessibleId under) const {
    for (AccessibleId c : children(under)) {
        AccessibleNode n = node(c);
        if (n.role == role && n.name == name) return c;
        AccessibleId deeper = find(role, name, c);
        if (deeper != kNoAccessible) return deeper;
    }
    return kNoAccessible;
}

AccessibleId HeadlessAccessibility::at_point(AccessibleId under, int x, int y) const {
    return tree_ ? tree_->child_at_point(under, x, y) : kNoAccessible;
}

void HeadlessAccessibility::request_action(AccessibleId id, int action) {
    // The captures are by value because the closure runs after this call has returned.
    request([id, action](AccessibleTree& t) { return t.act(id, action); });
}

void HeadlessAccessibility::request_focus(AccessibleId id) {
    request([id](AccessibleTree& t) { return t.focus(id); });
}

void HeadlessAccessibility::request_select(AccessibleId id, int child) {
    request([id, child](AccessibleTree& t) { return t.select(id, child, true); });
}

void HeadlessAccessibility::request_value(AccessibleId id, double value) {
    request([id, value](AccessibleTree& t) { return t.set_value(id, value); });
}

}  // namespace platform::host::headless
