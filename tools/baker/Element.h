#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane::baker {

/// A node of an XML source. A run of text is an element without a tag.
struct Element {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    int line = 0;

    /// The attribute's value, or null.
    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback = "") const;
    void set(std::string_view name, std::string value);
};

/// The root element. Throws a FileError that names `path` and the line.
Element parseXml(std::string_view xml, const std::filesystem::path& path);

} // namespace torvane::baker
