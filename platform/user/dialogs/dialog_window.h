// What the dialog manager keeps about one dialog window: its dialog procedure,
// font and base units, the control that had the focus, the default push button,
// and how a modal run ended. It lives in the dialog's Window::data; a window is a
// dialog exactly when it has one. A dialog the platform runs itself (the message
// box, a file dialog) links the object that runs it, which its procedure finds
// again.
#pragma once

#include <typeinfo>

#include "platform/user.h"
#include "platform/user/core/dialog_units.h"
#include "platform/user/core/window.h"

namespace platform::user {

class DialogWindow : public WindowData {
public:
    ~DialogWindow() override;

    // The dialog state of hwnd; null when hwnd is not a dialog.
    static DialogWindow* of(HWND hwnd);

    DLGPROC proc = nullptr;
    HFONT font = 0;          // 0: the system font
    bool owns_font = false;  // made from the template: deleted with the dialog
    DialogUnits units;
    HWND saved_focus = 0;  // the control to give the focus back to
    int default_id = 0;    // DM_SETDEFID's; 0 for none (Enter then means IDOK)

    bool modal = false;
    bool ended = false;
    int result = 0;
    HWND disabled_owner = 0;  // the owner a modal run disabled, to enable again

    // The object lives as long as the dialog's modal run, which owns it.
    template <class T>
    void link(T* object) {
        linked_ = object;
        linked_type_ = &typeid(T);
    }
    // The linked object if it is a T; null otherwise.
    template <class T>
    T* linked() const {
        return linked_type_ && *linked_type_ == typeid(T) ? static_cast<T*>(linked_) : nullptr;
    }

private:
    void* linked_ = nullptr;
    const std::type_info* linked_type_ = nullptr;
};

}  // namespace platform::user
