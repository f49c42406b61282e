// The help engine behind WinHelp: opens a help file by its DOS path into the
// viewer (raising it when it is already open), shows a topic by number, shows
// its own help on using help, and closes the viewer when the program quits
// help. A file that cannot be found or read is told in the engine's own
// message box, and nothing else happens. It draws nothing itself (HelpViewer
// and HelpPage do).
#pragma once

#include <memory>
#include <string>

#include "platform/help/help_document.h"
#include "platform/user.h"

namespace platform::help {

class HelpEngine {
public:
    static BOOL command(HWND caller, LPCSTR file, UINT command, DWORD data);

private:
    // The document of a file, read afresh; null (after the message) when it
    // cannot be found or is not a help file.
    static std::shared_ptr<const HelpDocument> load(HWND caller, const std::string& path);
    static BOOL show(HWND caller, std::shared_ptr<const HelpDocument> doc, const std::string& path, int topic);
    static BOOL show_number(HWND caller, const std::string& path, DWORD number);
    static BOOL quit();
    static void tell(HWND caller, const std::string& text);
};

}  // namespace platform::help
