// The help viewer: a top-level window of its own, titled with the help file's
// title, with the Contents, Back and Search buttons over the page. It keeps
// the document it shows and the topics visited, for Back. It is not modal: it
// goes on working while the program runs. Which file to show and when to close
// are the engine's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/help/help_document.h"
#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::help {

inline constexpr const char* kHelpViewerClass = "#HelpViewer";

enum HelpViewerId { kContentsButton = 10, kBackButton = 11, kSearchButton = 12, kPage = 20 };

class HelpViewer : public user::WindowData {
public:
    static WNDCLASS window_class();
    static HelpViewer* of(HWND hwnd);
    // The viewer window on screen, 0 when none.
    static HWND find();
    static HWND create();

    // Shows a document (kept by the viewer) at a topic; the history starts afresh
    // when the document is another one.
    void show_document(HWND hwnd, std::shared_ptr<const HelpDocument> doc, const std::string& source, int topic);
    const std::string& source() const { return source_; }
    int topic() const { return topic_; }

    // Every message, through control_proc.
    LRESULT handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void make_children(HWND hwnd);
    void place_children(HWND hwnd) const;
    void command(HWND hwnd, int id);
    bool mnemonic(HWND hwnd, char letter);
    void go_to(HWND hwnd, int topic, bool remember);
    void back(HWND hwnd);
    void search(HWND hwnd);
    void update_buttons(HWND hwnd) const;

    std::shared_ptr<const HelpDocument> doc_;
    std::string source_;  // the file's path as asked for; empty for the built-in help
    int topic_ = 0;
    std::vector<int> history_;
};

}  // namespace platform::help
