// A window class for tests whose procedure logs the messages it gets and lets a
// test react to one message with its own code, then passes everything to
// DefWindowProc.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/user.h"

namespace user_test {

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageLog {
public:
    static MessageLog& get() {
        static MessageLog log;
        return log;
    }
    void clear() {
        entries.clear();
        handlers.clear();
        watched.clear();
    }
    // From now on only these messages are logged (all when empty).
    void watch(std::vector<UINT> messages) {
        watched = std::move(messages);
        entries.clear();
    }
    std::vector<UINT> messages_of(HWND hwnd) const {
        std::vector<UINT> out;
        for (const Logged& e : entries)
            if (!hwnd || e.hwnd == hwnd) out.push_back(e.message);
        return out;
    }

    std::vector<Logged> entries;
    // A handler returns true when it has answered the message (with result).
    std::map<UINT, std::function<bool(HWND, WPARAM, LPARAM, LRESULT&)>> handlers;
    std::vector<UINT> watched;
};

inline LRESULT logging_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageLog& log = MessageLog::get();
    bool watched = log.watched.empty();
    for (UINT m : log.watched) watched = watched || m == message;
    if (watched) log.entries.push_back({hwnd, message, wParam, lParam});
    auto it = log.handlers.find(message);
    LRESULT result = 0;
    if (it != log.handlers.end() && it->second(hwnd, wParam, lParam, result)) return result;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Registers the test class once per test (the harness drops classes between tests).
inline void register_log_class(const char* name, UINT style = 0, HBRUSH background = 0, int extra = 0) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = logging_proc;
    wc.cbWndExtra = extra;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace user_test
