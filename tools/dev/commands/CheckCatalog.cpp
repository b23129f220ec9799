/*
 * Gathers what is wrong with the catalogue as lines of text: first the faults of the levels, then
 * the references that do not resolve. The walk over the references is the catalogue's; this code
 * supplies the test of a single one, against the resources of the engine it is given.
 */
#include <algorithm>

#include "base/Files.h"
#include "catalog/Catalog.h"
#include "catalog/LevelCheck.h"
#include "catalog/References.h"
#include "dev/commands/Commands.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "ui/Language.h"
#include "ui/Music.h"

namespace torvane::dev {

namespace {

/// One language is enough here: the interface's check compares the three.
bool resolves(const catalog::Reference& reference, Resources& resources, const ui::Language& language) {
    using enum catalog::Reference::Kind;
    try {
        switch (reference.kind) {
        case Text:
            return language.find(reference.name).has_value();
        case Frame:
            return resources.atlas(reference.atlas).has(reference.name);
        case Skeleton:
            // The result is dropped, since only the FileError of a skeleton that does not load
            // matters here.
            resources.skeleton(reference.name);
            // An atlas is optional for a skeleton, but one that is named must hold a frame.
            return reference.atlas.empty() || !resources.atlas(reference.atlas).frames.empty();
        case Sound:
            return std::ranges::count(ui::soundEffectFiles(), reference.name, &ui::SoundFile::name) > 0;
        }
    } catch (const FileError&) {
        // A file that is missing or unreadable resolves nothing.
    }
    return false;
}

} // namespace

std::vector<std::string> checkCatalog(Engine& engine) {
    Resources& resources = engine.resources();
    const catalog::Catalog catalog(resources.path(""));
    const ui::Language language(resources.path(""));

    std::vector<std::string> faults = catalog::checkLevels(catalog);
    const auto exists = [&](const catalog::Reference& named) { return resolves(named, resources, language); };
    std::ranges::copy(catalog::unresolvedReferences(catalog, exists), std::back_inserter(faults));
    return faults;
}

} // namespace torvane::dev
