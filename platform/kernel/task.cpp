#include "platform/kernel/task.h"

#include <cstdio>
#include <cstdlib>

#include "platform/custom_controls/control_library.h"
#include "platform/media/control/media_service.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/message_box_icon.h"

namespace platform::kernel {

namespace {

Task* current_task = nullptr;

}  // namespace

Task::Current::Current(Task* task) : previous(current_task) { current_task = task; }

Task::Current::~Current() { current_task = previous; }

Task::Task() : current_(this) {
    user::start_user_parts();
    user::MessageBoxIcon::register_class();
    controls::ControlLibrary::register_with_kernel();
}

// The windows go first, while the graphics objects, menus and dialogs that their
// controls release are still there; then the media services, while the host's
// sound devices are; the members follow in reverse.
Task::~Task() {
    window_manager_.reset();
    media_.reset();
}

Task& Task::current() {
    if (!current_task) {
        std::fputs("sonatine: the platform was called with no task\n", stderr);
        std::abort();
    }
    return *current_task;
}

void Task::install_host(const host::Host& host) {
    media_.reset();
    host_ = host;
}

gdi::FontCache& Task::fonts() {
    if (!fonts_) fonts_ = std::make_unique<gdi::FontCache>();
    return *fonts_;
}

media::MediaService& Task::media() {
    if (!media_) media_ = std::make_unique<media::MediaService>(host_);
    return *media_;
}

}  // namespace platform::kernel
