/*
 * Pairs news items and the menu's counters with their JSON keys. `TipsData` holds a list of
 * `Announcement` records, so a change to an item's keys changes the format of the tips as well.
 */
#include "protocol/Announcement.h"

namespace torvane::protocol {

void Announcement::fields(Fields& field) {
    field.sparse("announcementType", announcementType);
    field("content", content);
    field.sparse("msgType", msgType);
    field.sparse("heroType", heroType);
    field.sparse("equipmentType", equipmentType);
    field.sparse("quality", quality);
}

void TipsData::fields(Fields& field) {
    field.sparse("userAnnouncement", userAnnouncement);
    field("mailCount", mailCount);
    field("shopRefresh", shopRefresh);
    field("awardFree", awardFree);
    field("pvpNewRecord", pvpNewRecord);
    field("pvpRankChange", pvpRankChange);
    field("dayCount", dayCount);
    field("mainCount", mainCount);
}

} // namespace torvane::protocol
