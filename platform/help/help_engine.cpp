/*
 * Carries out WinHelp commands by turning a DOS path into a parsed document and handing it to a
 * single viewer window. A command that names a file goes through load, which reads and parses it
 * and reports its own failures, and then through show, which finds or creates the viewer. The
 * built-in help skips load, and quitting needs no document. No state is kept here: the document on
 * screen belongs to the viewer.
 */
#include "platform/help/help_engine.h"

#include "platform/dos/paths.h"
#include "platform/kernel/readable_file.h"
#include "platform/help/help_on_help.h"
#include "platform/help/help_viewer.h"

namespace platform::help {

namespace {

// Larger files are not help files anyone wrote.
constexpr uint64_t kMaxHelpBytes = 16u << 20;

// Why a help file could not be read, told as the person should hear it; empty
// once it is read.
std::string read_file(const std::string& dos_path, std::string& text) {
    using Problem = kernel::ReadableFile::Problem;
    std::string host_path;
    if (!dos::to_host_path(dos_path, host_path)) return "Cannot find the help file " + dos_path + ".";
    const kernel::ReadableFile file = kernel::ReadableFile::open(host_path);
    switch (file.problem()) {
        case Problem::kNone:
            break;
        case Problem::kNotAFile:
            return dos_path + " is not a help file.";
        case Problem::kDenied:
            return "Cannot read the help file " + dos_path + ".";
        default:
            return "Cannot find the help file " + dos_path + ".";
    }
    // Checked before reading, so that an oversized file is called no help file rather than an
    // unreadable one. Exactly 16 MiB (16 << 20 bytes) still passes.
    if (file.size() > kMaxHelpBytes) return dos_path + " is not a help file.";
    return file.read_all(text, kMaxHelpBytes) ? std::string() : "Cannot read the help file " + dos_path + ".";
}

}  // namespace

BOOL HelpEngine::command(HWND caller, LPCSTR file, UINT command, DWORD data) {
    // A std::string must not be built from a null pointer, and the commands that use no file may
    // come with one.
    const std::string path = file ? file : "";
    switch (command) {
        case HELP_INDEX:
            // Topic 0 exists in any loaded document, because parse refuses a text without topics.
            if (auto doc = load(caller, path)) return show(caller, std::move(doc), path, 0);
            return FALSE;
        case HELP_CONTEXT:
            return show_number(caller, path, data);
        case HELP_HELPONHELP:
            // The empty path is how the viewer marks the built-in help as its source.
            return show(caller, help_on_help(), std::string(), 0);
        case HELP_QUIT:
            return quit();
        default:
            return FALSE;
    }
}

std::shared_ptr<const HelpDocument> HelpEngine::load(HWND caller, const std::string& path) {
    std::string text;
    if (const std::string problem = read_file(path, text); !problem.empty()) {
        tell(caller, problem);
        return nullptr;
    }
    auto doc = HelpDocument::parse(text);
    if (!doc) {
        tell(caller, path + " is not a help file.");
        return nullptr;
    }
    // Shared ownership lets the viewer hold on to the document after this command has returned.
    return std::make_shared<const HelpDocument>(std::move(*doc));
}

// The viewer keeps the document it shows while the same file is asked for
// again, so that its history of topics stays.
BOOL HelpEngine::show(HWND, std::shared_ptr<const HelpDocument> doc, const std::string& path, int topic) {
    HWND viewer = HelpViewer::find();
    if (!viewer) viewer = HelpViewer::create();
    HelpViewer* v = HelpViewer::of(viewer);
    // Also reached when the window could not be created.
    if (!v) return FALSE;
    v->show_document(viewer, std::move(doc), path, topic);
    ShowWindow(viewer, IsIconic(viewer) ? SW_RESTORE : SW_SHOWNORMAL);
    SetActiveWindow(viewer);
    return TRUE;
}

BOOL HelpEngine::show_number(HWND caller, const std::string& path, DWORD number) {
    auto doc = load(caller, path);
    if (!doc) return FALSE;
    // The caller's number is looked up to get a position in topics(), which is what show expects.
    const int topic = doc->find_number(static_cast<long>(number));
    if (topic < 0) {
        tell(caller, "The help file " + path + " has no topic numbered " + std::to_string(number) + ".");
        return FALSE;
    }
    return show(caller, std::move(doc), path, topic);
}

BOOL HelpEngine::quit() {
    // With no viewer open there is nothing to close, and that still counts as success.
    if (HWND viewer = HelpViewer::find()) DestroyWindow(viewer);
    return TRUE;
}

void HelpEngine::tell(HWND caller, const std::string& text) {
    MessageBox(caller, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace platform::help
