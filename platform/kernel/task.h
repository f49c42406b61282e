// The task: the one owner of the platform's state. Every table of every module
// (the host in use, the kernel's resources, libraries and instance, the DOS
// drives and current directories, the graphics objects, the window, menu and
// dialog managers, the common dialogs' error, the media services) is a member,
// made in dependency order and destroyed in reverse, so nothing is used after
// the table it needs has gone. The product makes one task at start-up; the test
// harness makes one for each test. The modules' accessors look the current task
// up; there is no other state.
//
// A task is current from its construction to its destruction; a task made while
// another is current hides it until it ends. The task does not run the program:
// task_start.h does.
#pragma once

#include <map>
#include <memory>

#include "platform/dos/current_directory.h"
#include "platform/dos/directory_cache.h"
#include "platform/dos/loaded_drives.h"
#include "platform/dos/file_search.h"
#include "platform/dos/random.h"
#include "platform/gdi/dirty_tracker.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/object_table.h"
#include "platform/host/host.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/library_registry.h"
#include "platform/kernel/resource_table.h"
#include "platform/shellapi/drop_table.h"
#include "platform/shellapi/media_session.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/menus/menu_manager.h"

namespace platform::media {
class MediaService;
}

namespace platform::kernel {

class Task {
public:
    Task();
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The task in use. Calling the platform with no task is a programming error.
    static Task& current();

    host::Host& host() { return host_; }
    // Installs another host. The media services belong to the old host's sound
    // devices, so they close on them first; the next use opens them on this one.
    void install_host(const host::Host& host);

    ResourceTable& resources() { return resources_; }
    LibraryRegistry& libraries() { return libraries_; }
    std::map<FARPROC, size_t>& proc_instances() { return proc_instances_; }
    dos::LoadedDrives& drives() { return drives_; }
    dos::DirectoryCache& directories() { return directories_; }
    dos::CurrentDirectory& current_directory() { return current_directory_; }
    dos::FileSearch& file_search() { return file_search_; }
    dos::Random& random() { return random_; }
    gdi::ObjectTable& objects() { return objects_; }
    gdi::FontCache& fonts();
    gdi::DirtyTracker& dirty() { return dirty_; }
    user::WindowManager& window_manager() { return window_manager_; }
    user::MenuManager& menus() { return menus_; }
    user::DialogManager& dialogs() { return dialogs_; }
    shellapi::DropTable& drops() { return drops_; }
    shellapi::MediaSession& media_session() { return media_session_; }
    // The scroll bars' track brush, made on first use; 0 until then.
    HBRUSH& scroll_track_brush() { return scroll_track_brush_; }
    TaskInstance& instance() { return instance_; }
    DWORD& file_dialog_error() { return file_dialog_error_; }
    media::MediaService& media();

private:
    // Makes the task current before any table is built (tables reach each other
    // through the accessors while they start) and gives the previous one back
    // after the last has gone.
    struct Current {
        explicit Current(Task* task);
        ~Current();
        Task* previous;
    };

    Current current_;
    host::Host host_;
    ResourceTable resources_;
    LibraryRegistry libraries_;
    std::map<FARPROC, size_t> proc_instances_;
    dos::LoadedDrives drives_;
    dos::DirectoryCache directories_;
    dos::CurrentDirectory current_directory_;
    dos::FileSearch file_search_;
    dos::Random random_;
    gdi::ObjectTable objects_;
    std::unique_ptr<gdi::FontCache> fonts_;  // fontconfig starts only when text is drawn
    gdi::DirtyTracker dirty_;
    user::WindowManager window_manager_;
    user::MenuManager menus_;
    user::DialogManager dialogs_;
    shellapi::DropTable drops_;
    shellapi::MediaSession media_session_;
    HBRUSH scroll_track_brush_ = 0;
    TaskInstance instance_;  // publishes classes when the loop wakes
    DWORD file_dialog_error_ = 0;
    std::unique_ptr<media::MediaService> media_;  // over host_'s sound devices, on first use
};

}  // namespace platform::kernel
