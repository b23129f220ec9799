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
    if (const auto found = outfits_.find(outfit); found != outfits_.end()) {
        for (const Piece& piece : found->second) {
            skeleton.changeItem(piece.slot, piece.attachment);
        }
    }
}

} // namespace torvane::battle
