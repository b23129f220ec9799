/*
 * Keeps the factories of the screens by name and gives one out only if the parameters fit its
 * registered type.
 */
#include "shell/ScreenTable.h"

#include "base/Log.h"

namespace torvane {

void ScreenTable::add(std::string name, std::type_index paramsType, Factory make) {
    // A second registration under a name replaces the first.
    entries_.insert_or_assign(std::move(name), Entry{paramsType, std::move(make)});
}

std::vector<std::string> ScreenTable::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

const ScreenTable::Factory* ScreenTable::find(std::string_view name, const ScreenParams& params) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        log::error("There is no screen named {}", name);
        return nullptr;
    }
    // Empty parameters suit every screen. One registered without parameters has the type void,
    // which no value matches.
    if (params.has_value() && found->second.paramsType != params.type()) {
        log::error("The screen {} does not take parameters of the type {}", name, params.type().name());
        return nullptr;
    }
    return &found->second.make;
}

} // namespace torvane
