/*
 * Carries out WinHelp requests: it loads and parses the named file, picks a topic and hands the
 * document to a viewer window, which is found or created on demand. The file is read again for
 * each index or context request. Failures to load a file or find a topic are told to the user in a
 * message box before FALSE goes back to the caller.
 */
#include "platform/help/help_engine.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dos/paths.h"
#include "platform/help/help_on_help.h"
#include "platform/help/help_viewer.h"

namespace platform::help {

namespace {

// False for a path that names no file (a directory, a missing file, a path DOS
// cannot resolve).
bool read_file(const std::string& dos_path, std::string& text) {
    std::string host;
    std::error_code error;
    // The error_code overload makes a failed file check return false instead of throwing.
    if (!dos::to_host_path(dos_path, host) || !std::filesystem::is_regular_file(host, error)) return false;
    std::ifstream in(host, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

BOOL HelpEngine::command(HWND caller, LPCSTR file, UINT command, DWORD data) {
    // A null file name becomes an empty path.
    const std::string path = file ? file : "";
    switch (command) {
        case HELP_INDEX:
            if (auto doc = load(caller, path)) return show(caller, std::move(doc), path, 0);
            return FALSE;
        case HELP_CONTEXT:
            return show_number(caller, path, data);
        case HELP_HELPONHELP:
            return show(caller, help_on_help(), std::string(), 0);
        case HELP_QUIT:
            return quit();
        default:
            return FALSE;
    }
}

// Returns null only after telling the user why, so callers just return FALSE without a message of
// their own.
std::shared_ptr<const HelpDocument> HelpEngine::load(HWND caller, const std::string& path) {
    std::string text;
    if (!read_file(path, text)) {
        tell(caller, "Cannot find the help file " + path + ".");
        return nullptr;
    }
    auto doc = HelpDocument::parse(text);
    if (!doc) {
        tell(caller, path + " is not a help file.");
        return nullptr;
    }
    return std::make_shared<const HelpDocument>(std::move(*doc));
}

// The viewer keeps the document it shows while the same file is asked for
// again, so that its history of topics stays.
BOOL HelpEngine::show(HWND, std::shared_ptr<const HelpDocument> doc, const std::string& path, int topic) {
    HWND viewer = HelpViewer::find();
    if (!viewer) viewer = HelpViewer::create();
    HelpViewer* v = HelpViewer::of(viewer);
    // Also covers a viewer that could not be created.
    if (!v) return FALSE;
    v->show_document(viewer, std::move(doc), path, topic);
    // A minimised viewer has to be restored to be seen; otherwise it is simply shown.
    ShowWindow(viewer, IsIconic(viewer) ? SW_RESTORE : SW_SHOWNORMAL);
    SetActiveWindow(viewer);
    return TRUE;
}

BOOL HelpEngine::show_number(HWND caller, const std::string& path, DWORD number) {
    auto doc = load(caller, path);
    if (!doc) return FALSE;
    const int topic = doc->find_number(static_cast<long>(number));
    // Checked before show, so an unknown number leaves an open viewer as it was.
    if (topic < 0) {
        tell(caller, "The help file " + path + " has no topic numbered " + std::to_string(number) + ".");
        return FALSE;
    }
    return show(caller, std::move(doc), path, topic);
}

// Succeeds also when no viewer is open.
BOOL HelpEngine::quit() {
    if (HWND viewer = HelpViewer::find()) DestroyWindow(viewer);
    return TRUE;
}

// The message box is modal, so the request returns to its caller only after the user has dismissed
// it.
void HelpEngine::tell(HWND caller, const std::string& text) {
    MessageBox(caller, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace platform::help
