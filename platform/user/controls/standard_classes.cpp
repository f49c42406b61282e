/*
 * Collects the class descriptions from the control types and registers them one after another as
 * system classes.
 */
#include "platform/user/controls/standard_classes.h"

#include "platform/user/controls/button_control.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit_control.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/scroll_bar_control.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

void register_standard_classes() {
    // The list box and the combo box give two classes apiece, the second ones serving the combo
    // box's dropped list.
    for (const WNDCLASS& wc : {StaticControl::window_class(), ButtonControl::window_class(),
                               EditControl::window_class(), ScrollBarControl::window_class(), ListBox::window_class(),
                               ListBox::combo_list_class(), ComboBox::window_class(), ComboBox::drop_class()})
        register_system_class(wc);
}

}  // namespace platform::user
