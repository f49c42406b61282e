/*
 * Runs the viewer window: a button bar over a HelpPage, with the current document, topic and
 * history behind them. Buttons and their letters meet in command(), and moves between topics,
 * whether from the engine, a link, Back or Search, go through go_to(). That method alone records
 * history, changes topic_ once a document is set, hands the page its topic and refreshes the Back
 * button. The page points into doc_, so the viewer must hold the document as long as the page
 * shows it.
 */
#include "platform/help/help_viewer.h"

#include <cctype>

#include "platform/help/help_page.h"
#include "platform/help/help_search.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/window_manager.h"

namespace platform::help {

namespace {

constexpr int kBar = 30;  // the button bar's height
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 22;

struct ButtonSpec {
    int id;
    const char* text;
};
constexpr ButtonSpec kButtons[] = {{kContentsButton, "&Contents"}, {kBackButton, "&Back"}, {kSearchButton, "&Search"}};

void register_classes() {
    // A second registration fails harmlessly: the classes stay for the task.
    user::register_system_class(HelpViewer::window_class());
    user::register_system_class(HelpPage::window_class());
}

}  // namespace

WNDCLASS HelpViewer::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = user::control_proc<HelpViewer>;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_QUESTION);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kHelpViewerClass;
    return wc;
}

HelpViewer* HelpViewer::of(HWND hwnd) { return user::find_data<HelpViewer>(hwnd); }

// A top-level window counts as the viewer when it carries HelpViewer data; its title plays no
// part.
HWND HelpViewer::find() {
    for (HWND h : user::window_manager().windows().top_levels())
        if (of(h)) return h;
    return 0;
}

HWND HelpViewer::create() {
    register_classes();
    return CreateWindow(kHelpViewerClass, "Help", WS_OVERLAPPEDWINDOW, 80, 60, 480, 400, 0, 0, 0, nullptr);
}

void HelpViewer::make_children(HWND hwnd) {
    for (const ButtonSpec& b : kButtons)
        CreateWindow("BUTTON", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kButtonWidth, kButtonHeight, hwnd,
                     static_cast<HMENU>(b.id), 0, nullptr);
    // The size is a placeholder until place_children() fits the page below the bar.
    CreateWindow(kHelpPageClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, kBar, 10, 10, hwnd,
                 static_cast<HMENU>(kPage), 0, nullptr);
    place_children(hwnd);
}

void HelpViewer::place_children(HWND hwnd) const {
    RECT client;
    GetClientRect(hwnd, &client);
    int x = 6;
    for (const ButtonSpec& b : kButtons) {
        // The buttons land at x 6, 82 and 158, and at y (30 - 22) / 2 = 4.
        MoveWindow(GetDlgItem(hwnd, b.id), x, (kBar - kButtonHeight) / 2, kButtonWidth, kButtonHeight, TRUE);
        x += kButtonWidth + 4;
    }
    // A client area lower than the bar gives the page height 0, not a negative one.
    MoveWindow(GetDlgItem(hwnd, kPage), 0, kBar, client.right, std::max(0, client.bottom - kBar), TRUE);
}

LRESULT HelpViewer::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_CREATE:
            make_children(hwnd);
            return 0;
        case WM_SIZE:
            place_children(hwnd);
            return 0;
        case WM_SETFOCUS:
            // The page handles the scrolling and link keys, so the viewer never keeps the focus
            // itself.
            SetFocus(GetDlgItem(hwnd, kPage));
            return 0;
        case WM_COMMAND:
            command(hwnd, wParam);
            return 0;
        case WM_SYSCHAR:
            // Other Alt letters go on to DefWindowProc, which keeps the system menu's keys
            // working.
            if (mnemonic(hwnd, static_cast<char>(wParam))) return 0;
            break;
        case WM_CHAR:
            mnemonic(hwnd, static_cast<char>(wParam));
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The buttons' letters, with or without Alt, as the page takes no typing.
bool HelpViewer::mnemonic(HWND hwnd, char letter) {
    // The cast matters: tolower is undefined for negative values, which letters above 127 have
    // where char is signed.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const ButtonSpec& b : kButtons) {
        const char* amp = b.text;
        while (*amp && *amp != '&') ++amp;
        if (*amp && std::tolower(static_cast<unsigned char>(amp[1])) == c) {
            // A disabled button's letter does nothing but still counts as handled.
            if (IsWindowEnabled(GetDlgItem(hwnd, b.id))) command(hwnd, b.id);
            return true;
        }
    }
    return false;
}

void HelpViewer::command(HWND hwnd, int id) {
    switch (id) {
        case kContentsButton:
            go_to(hwnd, 0, true);
            break;
        case kBackButton:
            back(hwnd);
            break;
        case kSearchButton:
            search(hwnd);
            break;
        default:
            return;
    }
    // A click leaves the focus on the button; it goes back to the page so that the keys scroll
    // again. The window may be gone by now, since Search runs a modal loop.
    if (IsWindow(hwnd)) SetFocus(GetDlgItem(hwnd, kPage));
}

void HelpViewer::show_document(HWND hwnd, std::shared_ptr<const HelpDocument> doc, const std::string& source,
                               int topic) {
    // Compared by pointer, so the same file read again counts as another document and clears the
    // history.
    if (doc != doc_) {
        doc_ = std::move(doc);
        source_ = source;
        history_.clear();
        SetWindowText(hwnd, doc_->title().c_str());
        // With -1 the first go_to() does not put a topic of the old document in the history.
        topic_ = -1;
    }
    go_to(hwnd, topic, topic_ >= 0);
}

void HelpViewer::go_to(HWND hwnd, int topic, bool remember) {
    if (!doc_ || topic < 0 || topic >= static_cast<int>(doc_->topics().size())) return;
    // Going to the topic already shown adds no entry, so Back never seems to do nothing.
    if (remember && topic == topic_) return;
    // Pushed before topic_ changes. From topic 0 to 2 to 1 the history is 0, 2; Back then shows 2
    // and leaves 0.
    if (remember) history_.push_back(topic_);
    topic_ = topic;
    const HWND page = GetDlgItem(hwnd, kPage);
    // The callback looks the target up in whatever document is current when the link is followed.
    // It holds this and hwnd, which is sound because the page is a child of this window.
    HelpPage::of(page)->show(page, doc_->topics()[topic],
                             [this, hwnd](const std::string& target) { go_to(hwnd, doc_->find_id(target), true); });
    update_buttons(hwnd);
}

void HelpViewer::back(HWND hwnd) {
    if (history_.empty()) return;
    const int topic = history_.back();
    history_.pop_back();
    // Not remembered, or Back would bounce between two topics.
    go_to(hwnd, topic, false);
}

void HelpViewer::search(HWND hwnd) {
    if (!doc_) return;
    const int topic = HelpSearch::run(hwnd, *doc_);
    if (topic >= 0 && IsWindow(hwnd)) go_to(hwnd, topic, true);
}

// Must run after the history has changed; back() pops its entry before go_to() gets here.
void HelpViewer::update_buttons(HWND hwnd) const { EnableWindow(GetDlgItem(hwnd, kBackButton), !history_.empty()); }

}  // namespace platform::help
