#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

// Handlers added from code to a widget event (a click, a value change). Each runs under the
// failure guard, in the order added. The list may change while it runs: the call works on a copy,
// so a handler removed during a call still runs in that call and one added runs from the next.
template <class... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(Action action) {
        int id = nextId_++;
        actions_.emplace_back(id, std::move(action));
        return id;
    }
    void remove(int id) {
        std::erase_if(actions_, [id](const auto& a) { return a.first == id; });
    }
    void clear() { actions_.clear(); }
    std::size_t size() const { return actions_.size(); }

    void invoke(const char* where, Args... args) const {
        auto copy = actions_;
        for (auto& entry : copy) guarded(where, [&] { entry.second(args...); });
    }

private:
    std::vector<std::pair<int, Action>> actions_;
    int nextId_ = 1;
};

}  // namespace engine
