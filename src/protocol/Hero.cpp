/*
 * Lists the fields of a hero record once, so that reading and writing share the same names.
 */
#include "protocol/Hero.h"

namespace torvane::protocol {

void HeroProgress::fields(Fields& field) {
    field("id", id);
    field("heroType", heroType);
    field("level", level);
    field("skillLevels", skillLevels);
    field("soulLevel", soulLevel);
    field("soulGem", soulGem);
    // Each false flag is left out when writing, while numbers go out even at 0.
    field.sparse("isUnlock", isUnlock);
    field.sparse("isLevelUpgrade", isLevelUpgrade);
    field.sparse("isSkill", isSkill);
    field.sparse("isSoulLevelUpgrade", isSoulLevelUpgrade);
    field.sparse("needSave", needSave);
    field("accountGeneral", accountGeneral);
}

} // namespace torvane::protocol
