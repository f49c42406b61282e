// The window classes that the running instances of one build share, as classes
// once belonged to the module and not to each of its instances. The first instance
// publishes every class that it registers, in a file beside its instance lock; a
// later instance of the same build re-creates those classes in its own class table
// before its WinMain runs, so that it registers none and its windows still find
// their classes. A publication that is missing, from another build, or not valid in
// every field is not used, and that instance starts as a first one would.
//
// Only values that mean the same in another process are published: the procedure
// as an offset in the executable's code, the icon as its resource name, the system
// cursors and the system-colour brushes. A class with anything else (a procedure in
// a shared library, a brush made at run time) makes the whole set unpublishable.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/user/core/class_publication.h"

struct WNDCLASS;

namespace platform::user {

class SharedClasses {
public:
    explicit SharedClasses(std::string path) : path_(std::move(path)) {}
    ~SharedClasses();
    SharedClasses(const SharedClasses&) = delete;
    SharedClasses& operator=(const SharedClasses&) = delete;

    // The first instance: drops an earlier instance's publication and, from now on,
    // publishes what this one registers, each time its message loop looks for work
    // after a change (so a later instance never reads the set half made).
    void start_publishing();
    bool publishing() const { return publishing_; }
    // A class that this instance registered.
    void registered(const WNDCLASS& wc);
    // Writes (or, when unpublishable, removes) the file if the set changed.
    void write_if_changed();

    // A later instance: registers the published classes for this task's instance.
    // False, with nothing registered, when the publication cannot be used.
    bool adopt() const;

private:
    bool read(std::string& text) const;
    void write(const std::string& text) const;

    std::string path_;
    bool publishing_ = false;
    int wake_handler_ = -1;
    bool changed_ = false;
    bool unpublishable_ = false;
    std::vector<PublishedClass> classes_;
};

// The task's shared classes (core_state.h), made on first use.
SharedClasses& shared_classes();

}  // namespace platform::user
