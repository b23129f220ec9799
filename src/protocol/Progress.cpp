/*
 * Lists the fields of the progress answers and looks up records in the progress that is held. The
 * lookups return pointers into its vectors, so a pointer is good only until that vector is resized
 * or replaced. Campaign and elite chapters share one lookup, which the section lookup builds on.
 */
#include "protocol/Progress.h"

#include <algorithm>
#include <utility>

namespace torvane::protocol {

void ProgressUpdate::fields(Fields& field) {
    field("general", general);
    field("heroList", heroList);
    field("soldier", soldier);
    field("equipmentList", equipmentList);
    field("map", map);
    field("eliteMap", eliteMap);
    field("juqing", juqing);
    field("newAnnouncement", newAnnouncement);
}

void FullLoad::fields(Fields& field) {
    // `fields` is not virtual and this one hides the base's, so without this call the inherited
    // records would not be read.
    ProgressUpdate::fields(field);
    field("systemAnnouncement", systemAnnouncement);
    field("signMonth", signMonth);
}

void Redemption::fields(Fields& field) {
    field("diamonds", diamonds);
    field("coins", coins);
    field("type", type);
    field("count", count);
}

const HeroProgress* Progress::hero(int heroType) const {
    const auto found = std::ranges::find(heroes, heroType, &HeroProgress::heroType);
    return found == heroes.end() ? nullptr : &*found;
}

HeroProgress* Progress::hero(int heroType) {
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<HeroProgress*>(std::as_const(*this).hero(heroType));
}

const HeroProgress* Progress::heroWithId(Id id) const {
    const auto found = std::ranges::find(heroes, id, &HeroProgress::id);
    return found == heroes.end() ? nullptr : &*found;
}

const ChapterProgress* Progress::chapter(int chapter, bool isElite) const {
    const ChapterList& list = isElite ? eliteMap : map;
    // The place in the list decides, not the stored `chapter`: campaign chapter 1 is at index 1,
    // after the prologue, elite chapter 1 at index 0.
    const int index = isElite ? chapter - 1 : chapter;
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

const Section* Progress::section(int chapter, int level, bool isElite) const {
    const ChapterProgress* progress = this->chapter(chapter, isElite);
    return progress && level >= 1 && level <= std::ssize(progress->sections) ? &progress->sections[level - 1] : nullptr;
}

HeroList Progress::changedHeroes() const {
    HeroList changed;
    std::ranges::copy_if(heroes, std::back_inserter(changed), &HeroProgress::needSave);
    return changed;
}

} // namespace torvane::protocol
