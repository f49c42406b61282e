// The viewer's Search: a small modal dialog with a field and the list of every
// topic's title, sorted. Typing in the field selects the first title that
// begins with it; Go To (or Enter, or a double click) shows the selected topic.
// It does not show topics itself.
#pragma once

#include "platform/help/help_document.h"
#include "platform/user.h"

namespace platform::help {

enum HelpSearchId { kSearchEdit = 101, kSearchList = 102 };

class HelpSearch {
public:
    // The topic chosen, or -1 when the search was cancelled.
    static int run(HWND owner, const HelpDocument& doc);

private:
    static BOOL proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static void fill(HWND dialog, const HelpDocument& doc);
    static void follow_typing(HWND dialog);
    static void choose(HWND dialog);
};

}  // namespace platform::help
