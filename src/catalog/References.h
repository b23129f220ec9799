#pragma once

#include <compare>
#include <functional>
#include <string>
#include <vector>

namespace torvane::catalog {

struct Catalog;

/// Something outside the catalogue that its data names.
struct Reference {
    enum class Kind { Text, Frame, Skeleton, Sound };

    Kind kind = Kind::Text;
    std::string name;
    std::string atlas; ///< That of a frame or a skeleton.

    auto operator<=>(const Reference&) const = default;
};

/// A line for each reference that `exists` denies.
std::vector<std::string> unresolvedReferences(const Catalog& catalog,
                                              const std::function<bool(const Reference&)>& exists);

} // namespace torvane::catalog
