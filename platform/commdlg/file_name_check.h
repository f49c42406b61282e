// What OK (or Enter, or a double click) does with the File Name field's text: a
// wildcard pattern lists other files, a directory or a drive is changed to, and
// a file name becomes the full DOS path to return once the prompts the flags ask
// for (create, replace, must exist) are answered. Texts DOS cannot hold and
// directories that do not exist are told in a message box, and the dialog stays.
//
// It opens message boxes but changes no directory and fills no list.
#pragma once

#include <string>
#include <string_view>

#include "platform/user.h"

namespace platform::commdlg {

struct Decision {
    enum class Action { stay, list_pattern, change_directory, confirm };
    Action action = Action::stay;
    std::string path;     // the directory to go to (list_pattern: may be empty), or the full path to return
    std::string pattern;  // list_pattern's pattern
};

struct CheckRules {
    bool save = false;
    DWORD flags = 0;
    const char* default_extension = nullptr;
};

class FileNameCheck {
public:
    // Message boxes are owned by `dialog` and carry its caption.
    FileNameCheck(HWND dialog, CheckRules rules);
    Decision check(std::string_view typed) const;

private:
    Decision file(const std::string& typed) const;
    bool approved(const std::string& path, bool exists) const;
    bool asks(const std::string& text) const;
    void tells(const std::string& text) const;

    HWND dialog_;
    CheckRules rules_;
    std::string caption_;
};

}  // namespace platform::commdlg
