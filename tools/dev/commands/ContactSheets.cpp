/*
 * Writes the sheets of all the art, then four more that show figures dressed as in battle. The
 * wardrobe builds a list of figures for each of these four, taking the skeletons from the
 * catalogue, or for heroes from their numbers, and the pieces from the outfits by name. Every list
 * goes through one helper that joins a caption, a skeleton path and the pieces of an outfit, and
 * each list is then drawn into one picture.
 */
#include <fmt/format.h>

#include <set>

#include "base/Files.h"
#include "battle/Outfits.h"
#include "catalog/Catalog.h"
#include "dev/commands/Commands.h"
#include "sheets/Sheets.h"

namespace torvane::dev {

namespace {

namespace fs = std::filesystem;

constexpr int heroCount = 4;
constexpr std::string_view weaponLetters = "abcdef";
constexpr int highestTowerLevel = 100;

/// Dresses figures as a battle does, from the outfits of resources/battle.
class Wardrobe {
public:
    Wardrobe() : catalog_(resourceDirectory()), outfits_(resourceDirectory() / "battle/outfits.json") {}

    /// Each hero with each of the weapons of the six qualities, and the glow that it gives.
    std::vector<sheets::Dressed> heroes() const {
        std::vector<sheets::Dressed> figures;
        for (int number = 1; number <= heroCount; ++number) {
            const std::string hero = fmt::format("hero{}", number);
            for (const char letter : weaponLetters) {
                // Hero 2 with letter c is captioned "hero2 c", stands on spine/hero2/hero2 and
                // wears the outfit "hero2.c". The reference lasts only until the next
                // emplace_back, which may move the list's elements.
                sheets::Dressed& figure =
                    figures.emplace_back(dressed(fmt::format("{} {}", hero, letter), fmt::format("spine/{0}/{0}", hero),
                                                 fmt::format("{}.{}", hero, letter)));
                // The slot keeps its name for every quality; only the attachment in it changes
                // with the letter.
                figure.pieces.emplace_back("hero_weapon_a", fmt::format("hero_weapon_{}", letter));
            }
        }
        return figures;
    }

    /// The elite monsters that wear more than their plain kin.
    std::vector<sheets::Dressed> elites() const {
        std::vector<sheets::Dressed> figures;
        for (const catalog::UnitRecord& monster : catalog_.monsterList.all()) {
            // An elite without pieces of its own is left out. The plain figure that follows each
            // elite uses the same skeleton, so the outfit alone sets the two apart.
            if (catalog::isEliteVariant(monster.name) && !outfits_.pieces(monster.name).empty()) {
                figures.push_back(dressed(monster.name, monster.json, monster.name));
                figures.push_back(dressed(catalog::baseMonsterName(monster.name), monster.json));
            }
        }
        return figures;
    }

    /// Each piece of both castles as it stands, in snow and, for the player's, in a rival's colours.
    std::vector<sheets::Dressed> castles() const {
        std::vector<sheets::Dressed> figures;
        for (const std::string castle : {"base", "baseEnemy"}) {
            // A copy, because the list below keeps pointers into it. A castle or parts that are
            // absent throw here.
            const catalog::CastleParts parts = catalog_.baseList.getBaseInfo(castle).value().parts.value();
            const std::vector<std::pair<std::string, const catalog::Look*>> pieces = {
                {"innerCity", &parts.innerCity}, {"wall", &parts.wall},    {"gate1", &parts.gate1},
                {"gate2", &parts.gate2},         {"tower", &parts.tower1}, {"tower", &parts.tower2}};
            for (const auto& [part, look] : pieces) {
                figures.push_back(dressed(part, look->json));
                figures.push_back(dressed(part + " snow", look->json, fmt::format("{}.Snow.{}", castle, part)));
                // So base gives 6 pieces in 3 forms and baseEnemy 6 in 2, 30 figures in all.
                if (castle == "base") {
                    figures.push_back(dressed(part + " rival", look->json, "rival." + part));
                }
            }
        }
        return figures;
    }

    /// Each piece of the player's towers, and beside it in a rival's colours.
    std::vector<sheets::Dressed> towers() const {
        std::vector<sheets::Dressed> figures;
        std::set<std::string> shown;
        const auto add = [&](const catalog::Look& look, const std::string& outfit) {
            // Levels can share a skeleton, so a path is drawn only the first time it comes, with
            // the outfit of that first use.
            if (shown.insert(look.json).second) {
                figures.push_back(dressed(fs::path(look.json).stem(), look.json));
                figures.push_back(dressed(fs::path(look.json).stem().string() + " rival", look.json, outfit));
            }
        };
        for (int level = 1; level <= highestTowerLevel; ++level) {
            const catalog::TowerParts parts = catalog_.towerList.getTowerInfo(level).parts;
            add(parts.bottom, "rival.bottom");
            add(parts.shooter1, "rival.storey");
            if (parts.shooter2) {
                add(*parts.shooter2, "rival.storey");
            }
            add(parts.top, "rival.top");
        }
        return figures;
    }

private:
    /// Without an outfit, the figure as it is baked.
    sheets::Dressed dressed(std::string caption, const std::string& json, const std::string& outfit = {}) const {
        // The extension goes, so "a/b.json" becomes "a/b"; a hero's path has none and stays as it
        // is.
        sheets::Dressed figure{std::move(caption), fs::path(json).replace_extension()};
        for (const battle::Outfits::Piece& piece : outfits_.pieces(outfit)) {
            figure.pieces.emplace_back(piece.slot, piece.attachment);
        }
        return figure;
    }

    const catalog::Catalog catalog_;
    const battle::Outfits outfits_;
};

} // namespace

void writeContactSheets(const fs::path& directory) {
    sheets::writeAllSheets(directory);
    const Wardrobe wardrobe;
    // The directory must exist before the pictures are written into it; one that is already there
    // is no error.
    fs::create_directories(directory / "outfits");
    sheets::writeDressed(wardrobe.heroes(), directory / "outfits/heroes.png");
    sheets::writeDressed(wardrobe.elites(), directory / "outfits/elites.png");
    sheets::writeDressed(wardrobe.castles(), directory / "outfits/castles.png");
    sheets::writeDressed(wardrobe.towers(), directory / "outfits/towers.png");
}

} // namespace torvane::dev
