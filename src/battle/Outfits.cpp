/*
 * Loads named sets of slot and attachment pairs from a JSON object and puts them on skeletons.
 * Each value is a string such as "hat=hat_2 belt=belt_1": spaces part the pieces, "=" parts slot
 * from attachment.
 */
#include "battle/Outfits.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Strings.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

Outfits::Outfits(const std::filesystem::path& file) {
    const Json outfits = readJsonFile(file);
    for (const auto& [name, pieces] : outfits.items()) {
        for (const std::string& piece : split(pieces.get<std::string>(), ' ')) {
            const std::vector<std::string> names = split(piece, '=');
            outfits_[name].push_back({names.front(), names.back()});
        }
    }
}

void Outfits::dress(ui::SkeletonObject& skeleton, std::string_view outfit) const {
    for (const Piece& piece : pieces(outfit)) {
        skeleton.changeItem(piece.slot, piece.attachment);
    }
}

// An unknown name gives an empty span. The span looks into the map, so it must not outlive this
// object.
std::span<const Outfits::Piece> Outfits::pieces(std::string_view outfit) const {
    const auto found = outfits_.find(outfit);
    return found == outfits_.end() ? std::span<const Piece>() : found->second;
}

} // namespace torvane::battle
