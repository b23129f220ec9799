#pragma once

#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Outfits.h"
#include "engine/SkeletonData.h"

namespace torvane {
class Resources;
struct Atlas;
} // namespace torvane

namespace torvane::battle {

using SkeletonFaults = std::set<std::string>;

/// One skeleton with the atlas that it is drawn from. What is asked of it and missing becomes a fault, as does an
/// attachment without its frame. A file that cannot be read is one fault, and answers nothing more.
class SkeletonInspection {
public:
    static constexpr double endless = std::numeric_limits<double>::infinity();

    SkeletonInspection(Resources& resources, SkeletonFaults& faults, std::string_view file, std::string_view atlas);

    /// Names between spaces; one that ends in "!" must have an event.
    void needAnimations(std::string_view names);
    /// An attack has one "attackStart", no later than `latest`, and goes on for `tail` seconds at least.
    void needBlow(std::string_view name, double latest = endless, double tail = 0);
    void needLength(std::string_view name, double shortest, double longest);
    /// The last events of an animation carry these texts, and this name if one is given.
    void needLastEvents(std::string_view name, const std::vector<std::string>& texts, std::string_view event = {});
    /// Where each event does something, their number is part of the balance.
    void needEventCount(std::string_view name, size_t count);
    void needPieces(std::span<const Outfits::Piece> pieces);
    void needFrame(std::string_view frame);

private:
    const SkeletonData::Animation* animation(std::string_view name);
    void fail(std::string_view reason);

    SkeletonFaults& faults_;
    std::string file_;
    const Atlas* atlas_ = nullptr;
    const SkeletonData* data_ = nullptr;
};

} // namespace torvane::battle
