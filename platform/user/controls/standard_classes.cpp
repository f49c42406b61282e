/*
 * Makes the standard controls available to programs and to screen readers. Each control supplies
 * its own WNDCLASS; the classes are registered first, and then an accessible kind is filed under
 * each class name. The two lists are separate, so a new control class needs an entry in both.
 */
#include "platform/user/controls/standard_classes.h"

#include <memory>

#include "platform/user/controls/button_accessible.h"
#include "platform/user/controls/button_control.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/combo_box_accessible.h"
#include "platform/user/controls/edit_accessible.h"
#include "platform/user/controls/edit_control.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/list_box_accessible.h"
#include "platform/user/controls/scroll_bar_accessible.h"
#include "platform/user/controls/scroll_bar_control.h"
#include "platform/user/controls/static_accessible.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// What a screen reader sees of each class.
void register_accessible_kinds() {
    // One object serves both the plain list box and the combo box's list, so any state added to
    // ListBoxAccessible would be shared by all windows of both classes.
    auto list = std::make_shared<ListBoxAccessible>();
    register_accessible_kind(StaticControl::window_class().lpszClassName, std::make_shared<StaticAccessible>());
    register_accessible_kind(ButtonControl::window_class().lpszClassName, std::make_shared<ButtonAccessible>());
    register_accessible_kind(EditControl::window_class().lpszClassName, std::make_shared<EditAccessible>());
    register_accessible_kind(ScrollBarControl::window_class().lpszClassName, std::make_shared<ScrollBarAccessible>());
    register_accessible_kind(ListBox::window_class().lpszClassName, list);
    register_accessible_kind(ListBox::combo_list_class().lpszClassName, list);
    register_accessible_kind(ComboBox::window_class().lpszClassName, std::make_shared<ComboBoxAccessible>());
    // The dropped list's frame only carries the list, which its combo box shows.
    register_accessible_kind(ComboBox::drop_class().lpszClassName, std::make_shared<NotExposed>());
}

}  // namespace

void register_standard_classes() {
    // The names used later for the accessible kinds come from these same functions, so renaming a
    // class there keeps the two registrations in step.
    for (const WNDCLASS& wc : {StaticControl::window_class(), ButtonControl::window_class(),
                               EditControl::window_class(), ScrollBarControl::window_class(), ListBox::window_class(),
                               ListBox::combo_list_class(), ComboBox::window_class(), ComboBox::drop_class()})
        register_system_class(wc);
    register_accessible_kinds();
}

}  // namespace platform::user
