/*
 * Records how far a player has come on the normal and the elite map. A level gets its section when
 * it is reached, so opening one means appending it, and the look-up before each append keeps a
 * repeated win from opening it twice.
 */
#include "server/Campaign.h"

#include <algorithm>

namespace torvane::server {
namespace {

using namespace protocol;

void reachNextLevel(ChapterProgress& chapter, bool isElite) {
    chapter.sections.push_back(newSection());
    if (isElite) {
        chapter.sections.back().count = Section::eliteTries;
    }
}

void openChapter(Player& player, int chapter, bool isElite) {
    if (chapter <= catalog::chapterCount && !player.chapter(chapter, isElite)) {
        ChapterList& chapters = isElite ? player.eliteMap : player.map;
        chapters.push_back({.chapter = chapter});
        reachNextLevel(chapters.back(), isElite);
    }
}

} // namespace

Section newSection() {
    return {.openBox = chestShut, .first = true};
}

void beginCampaign(Player& player) {
    player.map = {{.chapter = 0, .sections = {newSection()}}};
}

void finishPrologue(Player& player) {
    player.map.front().sections = {{.star = mostStars, .openBox = chestOpen}};
    openChapter(player, 1, false);
}

void winLevel(Player& player, catalog::MapId level, bool isElite, int stars) {
    Section& section = *player.reached(level, isElite);
    section.star = std::max(section.star, stars);
    section.first = false;
    if (level.level < catalog::levelsPerChapter) {
        if (!player.section(level.world, level.level + 1, isElite)) {
            // The normal map starts with the prologue as chapter 0 and the elite map with chapter
            // 1, so world 2 is map[2] but eliteMap[1].
            reachNextLevel(isElite ? player.eliteMap[level.world - 1] : player.map[level.world], isElite);
        }
    } else if (!isElite) {
        openChapter(player, level.world + 1, false);
        openChapter(player, level.world, true);
    }
}

} // namespace torvane::server
