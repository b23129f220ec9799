#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

/// News for the marquee or the start screen. Words between "#" signs in the content are placeholders.
struct Announcement : Record {
    static constexpr int ownMessage = 1;

    /// What happened; picks the placeholders.
    int announcementType = 0;
    std::string content;
    /// `ownMessage` when it is about the player.
    int msgType = 0;
    /// The piece, when equipment was won.
    int heroType = 0;
    int equipmentType = 0;
    int quality = 0;

    void fields(Fields& field);
};

/// The changes record, from which the menu draws its red dots.
struct TipsData : Record {
    std::vector<Announcement> userAnnouncement;
    int mailCount = 0;
    bool shopRefresh = false;
    bool awardFree = false;
    /// Absent, the reply says nothing of the fight log, and the arena then shows no rank change either.
    std::optional<bool> pvpNewRecord;
    bool pvpRankChange = false;
    /// The daily and the main tasks that can be claimed.
    int dayCount = 0;
    int mainCount = 0;

    void fields(Fields& field);
};

} // namespace torvane::protocol
