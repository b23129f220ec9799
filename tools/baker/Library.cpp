/*
 * Loads the SVG sources below the art directory and answers lookups of shapes, style classes and
 * palette values by name. The constructor parses each file, add() moves it into its final place
 * and index() records what it defines; names from files under lib/ also go into the owner maps. A
 * lookup tries the asking file first and falls back on these maps, with the rigs' common parts as
 * a further step for some kinds. The indexes hold pointers into the element trees, so a Source
 * must not be moved or its tree changed once it is indexed.
 */
#include "baker/Library.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/rig/Figures.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace torvane::baker {

namespace fs = std::filesystem;

namespace {

/// Reads rules of the one form that sources need: `.name { property: value; ... }`.
void readClasses(Source& source, std::string_view css) {
    while (!(css = trim(css)).empty()) {
        const size_t open = css.find('{');
        size_t close = open;
        // A value may hold braces of its own, so the end is found by depth. In ".a { fill:
        // {deep(#fff)} }" it goes 1, 2, 1, 0. Without any "{", close is npos from the start and
        // the rule is refused below.
        for (int depth = 1; depth > 0 && close != css.npos;) {
            close = css.find_first_of("{}", close + 1);
            depth += close != css.npos && css[close] == '{' ? 1 : -1;
        }
        if (css[0] != '.' || close == css.npos) {
            throw FileError(source.path, "a style holds only rules such as .name { fill: #fff }");
        }
        // A second rule for the same class adds to its properties instead of replacing them.
        auto& properties = source.classes[std::string(trim(css.substr(1, open - 1)))];
        for (const std::string& rule : split(css.substr(open + 1, close - open - 1), ';')) {
            // Pieces without a colon are skipped, such as the blank one after a last semicolon.
            if (const size_t colon = rule.find(':'); colon != rule.npos) {
                properties.emplace_back(trim(rule.substr(0, colon)), trim(rule.substr(colon + 1)));
            }
        }
        css.remove_prefix(close + 1);
    }
}

void index(Source& source, const Element& element) {
    if (element.tag == "palette") {
        // insert() keeps what is there, so the first entry of a name wins within a file.
        source.palette.insert(element.attributes.begin(), element.attributes.end());
    } else if (element.tag == "style" && !element.children.empty()) {
        readClasses(source, element.children.front().text);
    } else if (const std::string* id = element.find("id")) {
        if (!source.shapes.emplace(*id, &element).second) {
            throw FileError(source.path, fmt::format("line {}: the id \"{}\" is taken", element.line, *id));
        }
    }
    for (const Element& child : element.children) {
        index(source, child);
    }
}

} // namespace

Library::Library(const fs::path& artDirectory) : directory_(artDirectory) {
    for (const fs::path& path : filesBelow(artDirectory, ".svg")) {
        const std::string name = path.lexically_relative(artDirectory).replace_extension();
        add({.path = path, .name = name, .root = parseXml(readFile(path), path)});
    }
    // This comes last, since figureShapes() is given the library with the files already in it. The
    // lib/ prefix makes the ids of these shapes shared.
    add({.path = artDirectory / "rigs", .name = "lib/figures", .root = rig::figureShapes(*this)});
}

void Library::add(Source read) {
    const std::string name = read.name;
    // The move must precede index(), which stores addresses of elements. Map nodes stay put as
    // more sources are added, so the pointers in the owner maps remain valid as well.
    Source& source = sources_[name] = std::move(read);
    index(source, source.root);
    if (!name.starts_with("lib/")) {
        return;
    }
    const auto share = [&](const auto& definitions, Owners& owners) {
        for (const auto& definition : definitions) {
            owners[definition.first].push_back(&source);
        }
    };
    share(source.shapes, shapeOwners_);
    share(source.classes, classOwners_);
    share(source.palette, valueOwners_);
}

const Source* Library::rigParts() const {
    const auto found = sources_.find("rigs/parts");
    return found == sources_.end() ? nullptr : &found->second;
}

const Source& Library::source(std::string_view name) const {
    const auto found = sources_.find(name);
    if (found == sources_.end()) {
        throw std::runtime_error(fmt::format("there is no source {}.svg", name));
    }
    return found->second;
}

Library::Shape Library::shape(std::string_view reference, const Source& from) const {
    const size_t hash = reference.find('#');
    // Without a "#", hash is npos and adding 1 gives 0, so the whole reference is the id.
    const std::string_view id = reference.substr(hash + 1);
    if (hash == 0 || hash == reference.npos) {
        const Source* parts = from.name.starts_with("rigs/") ? rigParts() : nullptr;
        // A rig that lacks the shape itself looks in the common parts, and then in art/lib.
        const Source& near = parts && !from.shapes.contains(id) ? *parts : from;
        const Source& home = near.shapes.contains(id) ? near : owner(shapeOwners_, "shape", id);
        return {home, *home.shapes.find(id)->second};
    }
    const Source& home = source(reference.substr(0, hash));
    if (const auto found = home.shapes.find(id); found != home.shapes.end()) {
        return {home, *found->second};
    }
    // Frames go by the name attribute of the root's direct children. A reference that names a file
    // has no fallback on art/lib.
    for (const Element& element : home.root.children) {
        if (element.get("name") == id) {
            return {home, element};
        }
    }
    throw std::runtime_error(fmt::format("{}.svg has no shape or frame \"{}\"", home.name, id));
}

const Element::Attributes& Library::styleClass(std::string_view name, const Source& from) const {
    const Source& home = from.classes.contains(name) ? from : owner(classOwners_, "class", name);
    return home.classes.find(name)->second;
}

const std::string* Library::sharedValue(std::string_view name) const {
    // The contains() test keeps an unknown name from throwing in owner(). A name that two files
    // define still throws.
    const Source* home = valueOwners_.contains(name) ? &owner(valueOwners_, "value", name) : rigParts();
    return home && home->palette.contains(name) ? &home->palette.find(name)->second : nullptr;
}

const Source& Library::owner(const Owners& owners, std::string_view kind, std::string_view name) {
    const auto found = owners.find(name);
    if (found == owners.end()) {
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    }
    const auto& files = found->second;
    // A clash counts only when a lookup gets here, so files of art/lib may repeat a name that
    // nobody asks them to share.
    if (files.size() > 1) {
        throw std::runtime_error(
            fmt::format("both {}.svg and {}.svg define the {} \"{}\"", files[0]->name, files[1]->name, kind, name));
    }
    return *files.front();
}

std::vector<fs::path> filesBelow(const fs::path& directory, std::string_view extension) {
    std::vector<fs::path> paths;
    std::error_code missing;
    // With the error code, a directory that can't be opened gives an empty range. Errors later in
    // the walk still throw.
    for (const auto& entry : fs::recursive_directory_iterator(directory, missing)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            paths.push_back(entry.path());
        }
    }
    // Directory order is unspecified, and stampOf() needs the same order for the same files.
    std::ranges::sort(paths);
    return paths;
}

} // namespace torvane::baker
