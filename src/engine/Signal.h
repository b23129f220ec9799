#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Owner.h"

namespace torvane {

/// One listener of a Signal. Keep it only if the listener must stop before its owner dies.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Watch> owner) : owner_(std::move(owner)) {}

    void disconnect() {
        if (const auto owner = owner_.lock()) {
            *owner = {};
        }
    }

private:
    std::weak_ptr<Watch> owner_;
};

/// A list of listeners, called in the order they joined. A listener may join, leave or kill any owner meanwhile; one
/// that joins during a dispatch is first called by the next.
template <class... Args>
class Signal {
public:
    Connection connect(const Owner& owner, std::function<void(Args...)> function) {
        if (listeners_.size() == listeners_.capacity()) {
            sweep();
        }
        const auto& listener =
            listeners_.emplace_back(std::make_shared<Listener>(Listener{owner.watch(), std::move(function)}));
        return Connection(std::shared_ptr<Watch>(listener, &listener->owner));
    }

    void emit(Args... args) {
        ++depth_;
        for (size_t index = 0, count = listeners_.size(); index < count; ++index) {
            if (Listener& listener = *listeners_[index]; listener.owner.alive()) {
                listener.function(args...);
            }
        }
        --depth_;
        sweep();
    }

private:
    struct Listener {
        Watch owner;
        std::function<void(Args...)> function;
    };

    void sweep() {
        if (depth_ == 0) {
            std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.alive(); });
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    int depth_ = 0;
};

} // namespace torvane
