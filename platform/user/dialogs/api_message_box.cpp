// The platform's own MessageBox of platform/user.h, in the plain look.
#include "platform/user.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/dialogs/message_box_icon.h"

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    return platform::user::MessageBoxRunner::run(owner, text, caption, style,
                                                 platform::user::MessageBoxIcon::plain_look());
}
