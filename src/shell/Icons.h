#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/ItemCatalog.h"
#include "shell/UnitIcon.h"

namespace torvane {

class App;

namespace protocol {
struct EquipmentPiece;
struct RewardItem;
} // namespace protocol

namespace ui {
class ProgressBar;
class SkeletonObject;
} // namespace ui

/// The icons of units, equipment, rewards and players, alike on every screen. Each builder adds a new node, about 88
/// points a side, at the origin of `parent`; its picture is the child "icon" and its text the child "label". To put one
/// where a layout marks its place, hand it to ui::replacePic.
namespace icons {

inline constexpr std::string_view avatarAtlas = "Avatar/SoldiersAvatar";
inline constexpr std::string_view playerHeadAtlas = "Avatar/playerHead";
inline constexpr std::string_view itemAtlas = "spine/itemIcons";

/// The badge "soulLevel" for so many advancements, over a picture; null when there are none.
Image* addSoulBadge(Group& icon, int advancements);

struct AvatarOptions {
    double scale = 1;  ///< Of the portrait and the lock.
    bool lock = false; ///< Grey and locked when the player does not have the unit.
    bool levelTag = false;
    bool attackType = false;
    bool nextSoul = false; ///< As it will look after one more advancement.
};

/// One of the player's own soldiers or heroes, at the level and soul level of the mirror.
UnitIcon& createAvatarItemWithoutData(App& app, Group& parent, std::string_view unitId,
                                      const AvatarOptions& options = {});

/// Anybody's soldier, with its class mark and, when a level is given, a level tag.
UnitIcon& createSoldierIcon(App& app, Group& parent, std::string_view name, std::optional<int> level, int soulLevel);
UnitIcon& createHeroIcon(App& app, Group& parent, std::string_view name, int soulLevel);

/// A piece of equipment. The parts that it may have are its children "soulLevel", "lv", "e" and "lock".
class EquipIcon final : public Group {
public:
    EquipIcon(Engine& engine, catalog::ItemRecord info) : Group(engine), info(std::move(info)) {}

    const catalog::ItemRecord info;
};

struct EquipOptions {
    std::optional<int> soulLevel; ///< Unless given, that of the player's piece.
    bool equippedMark = false;    ///< Marked when `record` says that it is worn.
    bool lock = false;            ///< Grey and locked without a `record` of level 1 or more.
    const protocol::EquipmentPiece* record = nullptr;
};

/// Throws std::invalid_argument for a piece that the catalogue lacks.
EquipIcon& createEquipItemByData(App& app, Group& parent, catalog::ItemId id, const EquipOptions& options = {});

/// A piece by its frame, with the badge of its soul level.
Group& createItemsIcon(App& app, Group& parent, std::string_view frame, int level);

/// A piece with its name beneath it.
Group& createItems(App& app, Group& parent, catalog::ItemId id);

/// "coins", "diamond", "pvpcoins" or "actions" with the amount in gold beneath it.
Group& createCoins(App& app, Group& parent, std::string_view frame, double count);

/// Soul gems by their soul id, or sweep tickets by "sweep", with the count on a plate.
Group& createSoul(App& app, Group& parent, std::string_view frame, double count);
Group& createSweep(App& app, Group& parent, std::string_view frame, double count);

struct RewardOptions {
    bool withRareGlow = false; ///< Behind a piece of quality 3 or more, as the child "rareEffect".
    bool withInfo = false;     ///< Holding a piece or soul gems shows a bubble.
};

struct RewardIcon {
    Group& view;
    /// The language key of the reward's kind, and with "Describe" of its description. Empty for an empty reward and
    /// for equipment, whose pieces and gems have titles of their own.
    std::string name;
};

/// The language key of what a reward shows: its kind, or a piece or a piece's soul gems. Empty for an empty reward.
std::string titleOf(const protocol::RewardItem& reward);

RewardIcon createImage(App& app, Group& parent, const protocol::RewardItem& reward, const RewardOptions& options = {});

/// A player's `profile`; one that this version does not know shows the first head.
Group& createPlayerhead(App& app, Group& parent, std::string_view frame);

/// The same picture on top of a placeholder, which stays.
Image& createPlayerHead(App& app, Node& placeholder, std::string_view frame);

/// The glinting "VIP" badge with a level from 0 to 9, about 60 x 28.
Group& createVipBadge(App& app, Group& parent, int level);

/// A frame of the item icons, a little smaller.
Group& createHeroHead(App& app, Group& parent, std::string_view frame);

/// Keeps a looping glow, the child "btnfx", on the target while `held` covers `needed`. Null when there is none. The
/// first look suits a button of about 150 x 56, the second a round or square one of about 100.
ui::SkeletonObject* createSoulEffect(App& app, int held, int needed, Group& target, bool secondLook = false,
                                     double scale = 1);

/// The bar of a task's or the VIP level's progress, centred on the position.
ui::ProgressBar& createBar(Group& parent, Vec2 position, double total, double current);

} // namespace icons

} // namespace torvane
