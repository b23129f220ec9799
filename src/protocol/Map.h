#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

/// One level that the player has reached.
struct Section : Record {
    static constexpr int eliteTries = 3;

    /// 0 until the level is won.
    int star = 0;
    /// 1 while the level's purse or chest is still shut.
    int openBox = 0;
    /// Set until the level is won.
    bool first = false;
    /// Elite only: the tries left, `eliteTries` when absent, and how often they were bought back.
    std::optional<int> count;
    int purchaseCount = 0;

    void fields(Fields& field);
};

/// The player's progress in one chapter of the campaign or of the elite mode.
struct ChapterProgress : Record {
    /// 0 is the prologue.
    int chapter = 0;
    /// One for each level reached, in order.
    std::vector<Section> sections;

    void fields(Fields& field);
};

/// In order. The campaign's list begins with the prologue, the elite list with chapter 1.
using ChapterList = std::vector<ChapterProgress>;

/// Progress in the story event.
struct StoryProgress : Record {
    /// The level to play next.
    int step = 0;
    int stepStatus = 0;
    int finishStatus = 0;
    /// Which of its places on the menu the hook takes.
    int indexPosition = 0;

    bool isOpen() const { return stepStatus == 0 && finishStatus == 0; }

    void fields(Fields& field);
};

} // namespace torvane::protocol
