// The handlers that a service above the window manager hooks into it (see
// loop_hooks.h), by the handle each add returns. A handler may add or remove
// handlers, itself too, while it runs.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace platform::user {

template <class Handler>
class HookList {
public:
    int add(Handler handler) {
        const int handle = next_++;
        handlers_[handle] = std::move(handler);
        return handle;
    }
    void remove(int handle) { handlers_.erase(handle); }

    template <class... Args>
    void run(const Args&... args) {
        std::vector<int> handles;
        for (const auto& [handle, handler] : handlers_) handles.push_back(handle);
        for (int handle : handles) {
            auto it = handlers_.find(handle);
            if (it == handlers_.end()) continue;
            Handler handler = it->second;
            handler(args...);
        }
    }

private:
    std::map<int, Handler> handlers_;
    int next_ = 1;
};

}  // namespace platform::user
