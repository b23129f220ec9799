#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace torvane {

/// Looks at an Owner from afar without keeping it alive.
class Watch {
public:
    Watch() = default;

    bool alive() const { return stage_ && *stage_ == Stage::Alive; }

private:
    friend class Owner;
    template <class T>
    friend class Handle;

    enum class Stage { Alive, Retired, Freed };

    std::shared_ptr<Stage> stage_;
};

/// Something that can die at any moment: a node, a scene, a body, a service. Timers, listeners and callbacks are tied
/// to an owner and are dropped when it is retired or destroyed.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *self_.stage_ = Watch::Stage::Freed; }

    bool alive() const { return self_.alive(); }
    const Watch& watch() const { return self_; }

    /// Wraps a callback so that it does nothing once this owner has gone.
    template <class Function>
    auto whileAlive(Function function) const {
        return [ watch = self_, function = std::move(function) ]<class... Args>(
            Args && ... args) requires std::invocable<const Function&, Args...> {
            if (watch.alive()) {
                function(std::forward<Args>(args)...);
            }
        };
    }

protected:
    Owner() { self_.stage_ = std::make_shared<Watch::Stage>(Watch::Stage::Alive); }

    /// Dead from now on, although the memory is still there.
    void retire() { *self_.stage_ = Watch::Stage::Retired; }

private:
    Watch self_;
};

/// An owner to keep as a member, for a class that is not one itself or for callbacks that end before it does.
class Lifetime final : public Owner {
public:
    void end() { retire(); }
};

/// A pointer to an Owner that knows when its target has gone: it is false, and get() null, from the moment of removal.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target_(&target), watch_(target.watch()) {}
    Handle(T* target) : target_(target), watch_(target ? target->watch() : Watch()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return watch_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return watch_.alive(); }

    /// A target removed in this frame is inert but may still be used; one that is freed, or was never there, throws.
    T* operator->() const {
        if (!watch_.stage_ || *watch_.stage_ == Watch::Stage::Freed) {
            throw std::logic_error("A handle was used after its target had gone");
        }
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Two handles are equal when they were made from the same object, whether or not it still lives.
    bool operator==(const Handle& other) const { return watch_.stage_ == other.watch_.stage_; }

    /// Removes the target if it is still there, and forgets it.
    void remove() {
        if (T* target = std::exchange(*this, {}).get()) {
            target->remove();
        }
    }

private:
    T* target_ = nullptr;
    Watch watch_;
};

/// Calls a stored callback, if there is one, on a copy: the callback may then replace or clear itself.
template <class Callback, class... Args>
void callIfSet(const Callback& callback, Args&&... args) {
    if (callback) {
        Callback copy = callback;
        copy(std::forward<Args>(args)...);
    }
}

} // namespace torvane
