/*
 * Shows a few opponents' mines as cards and starts a raid on the one chosen. Opening the overlay
 * and asking for other opponents both go through loadOpponents, whose reply replaces the cards and
 * notes the ids on show, to be sent along with the following request. Each card's button leads to
 * attack, which has the server count the attack before the loading scene takes over with the
 * battle.
 */
#include "screens/pvp/mine/SceneMine_attack.h"

#include <cmath>

#include "catalog/Teams.h"
#include "screens/pvp/PvpBattle.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr int cardCount = 3;
constexpr Vec2 cardSpacing{240, 0};
constexpr double defenderScale = 0.4;

} // namespace

void SceneMine_attack::createUI() {
    onClick("btn_close", [this] { close(); });
    onClick("down.btn_other", [this] {
        app.flurry.add("ChangeMineOpponent");
        loadOpponents();
    });
    loadOpponents();
}

void SceneMine_attack::loadOpponents() {
    app.api.pvp.getMineralAttackPlayers(previousIds_)
        .withRetry()
        .send(*this, [this](const protocol::OpponentList& opponents) {
            // The old cards and ids go only once a reply has come, so the current choice stays on
            // screen meanwhile. previousIds_ therefore names the last set alone, not every
            // opponent seen since the overlay opened.
            group("cards").removeChildren();
            previousIds_.clear();
            for (int index = 0; index < cardCount && index < std::ssize(opponents); ++index) {
                previousIds_.push_back(opponents[index].accountgeneral.playerId);
                addCard(opponents[index], index);
            }
        });
}

void SceneMine_attack::addCard(const protocol::Opponent& opponent, int index) {
    Group& holder = app.ui.layouts.build(group("cards"), "Mine_attack_objs");
    holder.name = "card";
    holder.setPosition(ui::hypodispersionW(index, cardCount, cardSpacing));

    auto& card = holder.get<Group>("grp");
    const protocol::General& owner = opponent.accountgeneral;
    const std::vector<protocol::TeamSoldier>& soldiers = opponent.team.soldierList;
    card.get<ui::Label>("label1").setText(owner.name);
    card.get<ui::Label>("label2").setText(text("lv") + std::to_string(owner.level));
    card.get<ui::Label>("label3").setText(catalog::getServerTeamPrompt(app.catalog, app.serverData, soldiers));
    card.get<ui::Label>("label4").setText(static_cast<int>(std::ceil(opponent.huntCoins)));
    icons::createPlayerhead(app, card.get<Group>("headIcon"), owner.profile);
    showDefenders(card, soldiers);
    // The handler keeps its own copy of the opponent, because it runs after the reply's callback
    // has returned. Index 0 is reported as card 1.
    onClick(card.get<ui::Button>("btn_attack"), [this, opponent, index] { attack(opponent, index + 1); });
}

void SceneMine_attack::showDefenders(Group& card, const std::vector<protocol::TeamSoldier>& soldiers) {
    int number = 0;
    for (const protocol::TeamSoldier& soldier : soldiers) {
        // The number also rises for a soldier without a slot, who is skipped.
        if (auto* slot = card.find<Group>(fmt::format("team.obj{}", ++number))) {
            slot->removeChildren();
            icons::createSoldierIcon(app, *slot, catalog::soldierName(soldier.type), soldier.level,
                                     soldier.soulLevel.value_or(0))
                .setScale(defenderScale);
        }
    }
}

// The battle is built while the request is being made, but the scene changes only when the reply
// arrives.
void SceneMine_attack::attack(const protocol::Opponent& opponent, int cardNumber) {
    app.flurry.addWithName("MineAttackPlayer", cardNumber);
    app.api.users.updateAccountCount(ServerUserApiUtil::mineAttack)
        .withRetry()
        .send(*this,
              [this, battle = mineBattle(app.serverData, opponent)] { app.scenes.gotoScene("SceneLoading", battle); });
}

} // namespace torvane
