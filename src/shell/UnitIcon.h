#pragma once

#include <optional>
#include <string>

#include "engine/Image.h"

namespace torvane {

namespace ui {
class Context;
}

/// The portrait of a soldier or a hero with its soul badge. The parts that it may gain are its children "lv", "index"
/// and "locked".
class UnitIcon final : public Group {
public:
    /// `pictureScale` applies to the portrait and the lock, not to the badges.
    UnitIcon(Engine& engine, ui::Context& context, std::string unitId, int soulLevel, double pictureScale = 1);

    /// The unit's level; 0 when the player does not have it.
    int level = 0;

    const std::string& unitId() const { return unitId_; }
    Image& icon() const { return icon_; }

    /// Puts a tag with `level` on it.
    Group& addLevelTag();
    /// Puts the level tag's plate on it with a word in place of the level, as for a unit that a level lends.
    Group& addTag(std::string text);
    void addClassMark(std::string_view frame);

    /// Shows another level, and no tag at 0. Does nothing on an icon without a tag.
    void refreshLevel(int newLevel);

    void lock();
    void unlock();
    bool isLocked() const { return find("locked") != nullptr; }

    /// Darkens all of it: 1 is the normal look.
    void setFillColor(double grey) { tint = {grey, grey, grey}; }

private:
    bool isHero() const;
    void setGrey(double amount);

    ui::Context& context_;
    const Atlas& avatars_;
    std::string unitId_;
    Image& icon_;
};

} // namespace torvane
