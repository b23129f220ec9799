#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::ui {
class SkeletonObject;
}

namespace torvane::battle {

/// Sets of attachments that dress a skeleton: the heroes' weapons, the elite monsters' gear, snow on the castles.
class Outfits {
public:
    struct Piece {
        std::string slot;
        std::string attachment;
    };

    explicit Outfits(const std::filesystem::path& file);

    /// Most figures have no outfit of their name, and stay as they are.
    void dress(ui::SkeletonObject& skeleton, std::string_view outfit) const;

    std::span<const Piece> pieces(std::string_view outfit) const;

private:
    std::map<std::string, std::vector<Piece>, std::less<>> outfits_;
};

} // namespace torvane::battle
