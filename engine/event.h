#pragma once
// A multicast callback field: handlers are called in the order they were added. Removing or adding
// handlers from inside a call is safe; the change applies from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace ws {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        handlers_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void Remove(int id) {
        for (auto& e : handlers_)
            if (e.first == id) e.second = nullptr;
        dirty_ = true;
    }
    void Clear() {
        for (auto& e : handlers_) e.second = nullptr;
        dirty_ = true;
    }
    bool empty() const {
        for (auto& e : handlers_)
            if (e.second) return false;
        return true;
    }
    explicit operator bool() const { return !empty(); }

    void operator()(Args... args) {
        size_t n = handlers_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
            // Copy: the handler may remove itself while it runs.
            if (Handler h = handlers_[i].second) h(args...);
        }
        if (--depth_ == 0 && dirty_) {
            std::erase_if(handlers_, [](auto& e) { return !e.second; });
            dirty_ = false;
        }
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace ws
