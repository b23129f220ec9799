#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/SceneManager.h"

namespace torvane {

class App;

/// What a screen is opened with: the struct that it was registered with, or nothing for that struct's defaults.
using ScreenParams = std::any;

/// Every screen by its name, so that one can open another without including it.
class ScreenTable {
public:
    using Factory = std::function<std::unique_ptr<Scene>(App&, const ScreenParams&)>;

    /// A screen without parameters, made as `Screen(app)`.
    template <class Screen>
    void add(std::string name) {
        add(std::move(name), typeid(void), [](App& app, const ScreenParams&) { return std::make_unique<Screen>(app); });
    }

    /// A screen made as `Screen(app, params)`.
    template <class Screen, class Params>
    void add(std::string name) {
        add(std::move(name), typeid(Params), [](App& app, const ScreenParams& params) {
            return std::make_unique<Screen>(app, params.has_value() ? std::any_cast<Params>(params) : Params{});
        });
    }

    bool has(std::string_view name) const { return entries_.contains(name); }
    std::vector<std::string> names() const;

    /// Null, with a line in the log, for an unknown name or parameters of another type.
    const Factory* find(std::string_view name, const ScreenParams& params) const;

private:
    struct Entry {
        std::type_index paramsType;
        Factory make;
    };

    void add(std::string name, std::type_index paramsType, Factory make);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace torvane
