// The task's instance and its module: the instance handle given to WinMain, the
// program's file, and whether another instance of the program runs for this
// user. The first-instance decision is a lock held for the life of the task
// on a file in the user's runtime directory, named after the executable:
// $XDG_RUNTIME_DIR, else sonatine-<uid> in the temporary folder ($TMPDIR or
// /tmp), which anyone could have made first. Either is used only when it is a
// folder of this user's that no one else may enter (not a link), and the lock
// is never opened through a link; without such a folder the task runs as the
// only instance and says so once.
//
// Classes belong to the module, so a later instance uses the classes that the
// first one registered: the window manager shares them (user/core/shared_classes.h)
// through the ClassSharing it gives the instance as it starts. A later instance
// that cannot use them is told it is the first (previous instance 0) and
// registers its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"

namespace platform::kernel {

// What the first instance does to publish its classes from now on, and what a
// later one does to take them (false when it cannot).
struct ClassSharing {
    std::function<void()> publish;
    std::function<bool()> adopt;
};

// The task's side of the decisions below: the lock and the answers once given.
class TaskInstance {
public:
    TaskInstance();
    ~TaskInstance();
    TaskInstance(const TaskInstance&) = delete;
    TaskInstance& operator=(const TaskInstance&) = delete;

    bool is_first();
    HINSTANCE previous();
    void share_classes(ClassSharing sharing) { sharing_ = std::move(sharing); }

private:
    int lock_ = -1;  // the descriptor holding the lock, -1 when none is held
    std::optional<bool> first_;
    std::optional<HINSTANCE> previous_;
    ClassSharing sharing_;
};

// The task's instance.
TaskInstance& instance();

// The instance handle of the task, made on first use.
HINSTANCE task_instance();
// The program's own file on the host (from /proc/self/exe).
std::string module_host_path();
// The module's file as the program names it: the executable itself, or, for an
// installed program (<prefix>/bin/<name> with a <prefix>/share/<name>/ folder),
// <prefix>/share/<name>/<name>, so that the files the program keeps beside its
// module (its help file) lie in its data folder.
std::string module_file_path();
// The same for an executable at `exe`.
std::string module_file_for(const std::string& exe);
// The folder of the lock and the published classes, checked as above; empty
// when there is none to trust.
std::string runtime_folder();
// True when this task holds the instance lock; decided once.
bool is_first_instance();
// The handle WinMain receives as its previous instance, decided once: 0 for the
// first instance (which from then on publishes its classes) and for a later one
// that could not take the first one's classes; else a handle standing for the
// other instance, whose classes are now registered here.
HINSTANCE previous_instance();
// A file of this program's own in the user's runtime directory, named after the
// executable with `suffix`, such as the instance lock.
std::string instance_file(const std::string& suffix);

}  // namespace platform::kernel
