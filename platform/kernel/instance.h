// The task's instance and its module: the instance handle given to WinMain, the
// program's file, and whether another instance of the program runs for this
// user. The first-instance decision is a lock held for the life of the process
// on a file in the user's runtime directory ($XDG_RUNTIME_DIR, else
// /tmp/sonatine-<uid>).
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::kernel {

// The instance handle of the task, made on first use.
HINSTANCE task_instance();
// The program's own file on the host (from /proc/self/exe).
std::string module_host_path();
// True when this process is the first running instance; decided once.
bool is_first_instance();
// The handle WinMain receives as its previous instance: 0 for the first
// instance, else a handle standing for the other one.
HINSTANCE previous_instance();

}  // namespace platform::kernel
