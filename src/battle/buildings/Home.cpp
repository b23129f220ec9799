/*
 * Sets up what a castle and a ship have in common: a place on the tower line, a body and a health
 * bar. The enemy's bar hangs by the building in the front layer, while the player's goes into the
 * HUD panel.
 */
#include "battle/buildings/Home.h"

#include "battle/Battle.h"
#include "catalog/GameData.h"

namespace torvane::battle {

namespace {

constexpr Vec2 barInPanel{44, -40};

} // namespace

Home::Home(Battle& battle, const catalog::CastleRecord& record, double homeX)
    : Role(battle, {record.name, record.id, record.hp, toVec2(record.bloodBarOffset)}), info(record) {
    // Waves reads this flag to tell harm to a base from harm to a monster.
    isBase = true;
    setPosition({homeX, catalog::towerLine});
    battle.addBody(*this, record.physics.role);
    if (!isPlayerSide()) {
        bloodbar =
            battle.layer(Layer::Front)
                .addAt<BloodBar>(position() + bloodBarOffset, BarStyle{"baseEnemybloodbarBg", "baseEnemybloodbar"}, hp);
        return;
    }
    Group& panel = battle.view().castlePanel();
    bloodbar = panel.addAt<BloodBar>(barInPanel, BarStyle{"basebloodbarBg", "basebloodbar"}, hp);
    bloodbar->isVisible = true;
    // The bar was added last, so the icon is raised above it again.
    if (Node* icon = panel.find("baseIcon")) {
        icon->toFront();
    }
}

} // namespace torvane::battle
