/*
 * Turns the name of a layout and of a table into nodes under a group. All lookups go through
 * file(), which parses a layout at its first use and keeps the result, so later builds only run a
 * LayoutBuilder over the stored table.
 */
#include "ui/Layouts.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "ui/LayoutBuilder.h"

namespace torvane::ui {

Layouts::Layouts(Engine& engine, const Language& language)
    : engine_(engine), language_(language), styles_(engine.resources().path("layouts/styles.txt")) {}

// Defined here because the header merely declares LayoutFile, and destroying the unique_ptrs needs
// the complete type.
Layouts::~Layouts() = default;

Group& Layouts::build(Group& parent, std::string_view layout, std::string_view table) {
    Group& group = parent.add();
    group.name = layout;
    buildInto(group, layout, table);
    return group;
}

void Layouts::buildInto(Group& group, std::string_view layout, std::string_view table) {
    const LayoutFile& source = file(layout);
    const auto found = source.tables.find(table);
    if (found == source.tables.end()) {
        throw FileError(source.path, fmt::format("there is no table \"{}\"", table));
    }
    LayoutBuilder(engine_.resources(), language_).build(group, found->second);
}

bool Layouts::hasTable(std::string_view layout, std::string_view table) {
    return file(layout).tables.contains(table);
}

const Atlas& Layouts::atlasOf(std::string_view layout) {
    return engine_.resources().atlas(file(layout).atlas);
}

const LayoutFile& Layouts::file(std::string_view layout) {
    auto found = files_.find(layout);
    if (found == files_.end()) {
        const auto path = engine_.resources().path(fmt::format("layouts/{}.layout", layout));
        // The content size of this first read stays in the stored layout. If reading throws,
        // nothing is stored and the next call tries again.
        found = files_.emplace(layout, std::make_unique<LayoutFile>(readLayout(path, styles_, engine_.size()))).first;
    }
    return *found->second;
}

} // namespace torvane::ui
