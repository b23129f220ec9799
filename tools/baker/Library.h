#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baker/Element.h"
#include "baker/Expression.h"

namespace torvane::baker {

/// One SVG file below art/, with an index of what it defines.
struct Source {
    std::filesystem::path path;
    /// The path below art/ without ".svg".
    std::string name;
    Element root;
    /// Elements by id.
    std::map<std::string, const Element*, std::less<>> shapes;
    Variables palette;
    std::map<std::string, Element::Attributes, std::less<>> classes;
};

/// Every SVG source. A file sees its own shapes, palette and classes first, and then those of art/lib.
class Library {
public:
    struct Shape {
        const Source& source;
        const Element& element;
    };

    /// Reads all of them. Throws FileError.
    explicit Library(const std::filesystem::path& artDirectory);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    const std::map<std::string, Source, std::less<>>& sources() const { return sources_; }

    /// These throw std::runtime_error for a name that is unknown, or that two files of art/lib define.
    const Source& source(std::string_view name) const;
    /// `reference` is "id", "#id" or, for any file below art/, "folder/file#id".
    Shape shape(std::string_view reference, const Source& from) const;
    const Element::Attributes& styleClass(std::string_view name, const Source& from) const;

    /// A palette entry of art/lib or else of the rigs' common parts, or null.
    const std::string* sharedValue(std::string_view name) const;

private:
    /// The files of art/lib that define each name.
    using Owners = std::map<std::string, std::vector<const Source*>, std::less<>>;

    void add(Source source);
    /// The parts that all rigs share, if there are any. Files below art/rigs see them before art/lib.
    const Source* rigParts() const;
    static const Source& owner(const Owners& owners, std::string_view kind, std::string_view name);

    std::filesystem::path directory_;
    std::map<std::string, Source, std::less<>> sources_;
    Owners shapeOwners_;
    Owners classOwners_;
    Owners valueOwners_;
};

/// The files with this extension below a directory, sorted. None if it is missing.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& directory, std::string_view extension);

} // namespace torvane::baker
