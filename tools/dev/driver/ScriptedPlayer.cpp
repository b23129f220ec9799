/*
 * Starts a level with a recommended team and then fights it by touching the controls. play() runs
 * the loop: a paused battle gets a dismissal, a running one gets one act(), and then the player
 * waits. act() tries a finishing blow first and otherwise sends a soldier, casts and leads the
 * hero, in that order. Decisions are made from the scene as it stands at that moment; only the
 * next slot, the next skill, the mustering flag and the held heading carry over from turn to turn.
 */
#include "dev/driver/ScriptedPlayer.h"

#include "catalog/Recommended.h"
#include "catalog/UnitId.h"
#include "dev/driver/NodeSearch.h"
#include "screens/battle/OriginalSceneGame.h"
#include "shell/Screen.h"

namespace torvane::dev {

using battle::Action;
using catalog::MissionKind;

namespace {

// Each turn of play() ends in this wait, so at most five decisions fall in a second.
constexpr double reactionMs = 200;
// Counted over a whole call of play(), not for one pause: the 501st paused turn throws.
constexpr int mostDismissals = 500;
/// The steering finger rests on the sky while another presses the buttons.
constexpr int steeringFinger = 1;
constexpr double steeringY = 180;

// The distances here are compared with differences between the x of units, which grows from the
// player's side towards the enemy's. The shares are fractions, of the hero's health or of the food
// cap.
constexpr double meleeCastRange = 330;
constexpr double woundedShare = 0.6;
constexpr double dyingShare = 0.25;
constexpr double safeDistance = 520;
constexpr double behindSoldiers = 150;
constexpr double homeGround = 600;
constexpr double escortDistance = 250;
constexpr double closeEnough = 70;
constexpr double alarmDistance = 700;
constexpr double musterShare = 0.9;

bool isMelee(catalog::RoleType type) {
    return type == catalog::RoleType::GroundFighter || type == catalog::RoleType::GroundDefender;
}

// A mission on Hold counts as undecided, just like an open one. The first match is returned, null
// when there is none.
const battle::MissionState* undecided(const battle::Battle& battle, MissionKind kind) {
    using Progress = battle::MissionState::Progress;
    for (const battle::MissionState& state : battle.missions.getMissionInfo()) {
        if (state.mission.kind == kind && (state.isComplete == Progress::Open || state.isComplete == Progress::Hold)) {
            return &state;
        }
    }
    return nullptr;
}

/// The foremost of the player's soldiers who can hold a line.
const battle::Unit* shieldOf(battle::Battle& battle) {
    const battle::Unit* shield = nullptr;
    for (const battle::Unit* unit : battle.getAllSoldiers()) {
        if (!unit->isHero() && isMelee(unit->roleType) && (!shield || unit->x > shield->x)) {
            shield = unit;
        }
    }
    return shield;
}

} // namespace

void enterLevel(Driver& game, catalog::MapId map, bool isElite, double strength) {
    App& app = game.app();
    const catalog::LevelRecord* level = app.catalog.levels.find(map, isElite);
    // Unknown and PvP levels are refused here, before anything in the app has been overwritten.
    if (!level || catalog::isPvp(level->mode)) {
        throw std::runtime_error(fmt::format("There is no {}level {}", isElite ? "elite " : "", map.text()));
    }
    const catalog::RecommendedPlayer player = catalog::recommendedPlayer(*level, strength);
    app.serverData.heroes = player.progress.heroes;
    app.serverData.soldiers = player.progress.soldiers;
    app.serverData.equipment = player.progress.equipment;
    app.serverData.general.castleBaseList = player.progress.general.castleBaseList;

    BattleParams params{.map = map, .isElite = isElite, .hero = {catalog::heroName(player.heroType)}};
    for (const protocol::TeamSoldier& soldier : player.team) {
        params.soldiers.push_back({catalog::soldierName(soldier.type), soldier.level});
    }
    game.gotoScene("SceneLoading", params);
    // The loading scene comes first, so the battle can be used only once the scene's name begins
    // with SceneGame.
    game.waitUntil([&game] { return game.scene().starts_with("SceneGame"); });
    game.settle();
}

OriginalSceneGame& battleScene(const Driver& game) {
    auto* scene = dynamic_cast<OriginalSceneGame*>(game.app().scenes.currentScene());
    if (!scene) {
        throw std::runtime_error(game.scene() + " is not a battle");
    }
    return *scene;
}

// The limit is compared with the battle's own clock, not with the time since the call. After
// play(60) has run out, play(120) goes on for 60 seconds more, while a second play(60) returns at
// once.
BattleReport ScriptedPlayer::play(double limitSeconds) {
    const battle::Battle& battle = battleScene(game_).battle();
    for (int dismissals = 0; !battle.isGameOver() && battle.timeMs() < limitSeconds * 1000;) {
        if (battle.isPaused()) {
            if (++dismissals > mostDismissals) {
                throw std::runtime_error("The battle stays paused");
            }
            dismissInterruption();
        } else if (!isIdle_ && !battle.allRoleStand()) {
            act();
        }
        game_.wait(reactionMs);
    }
    // Lifts the steering finger, so that a later call starts with no touch held and heading_ at
    // None.
    steer(Heading::None);
    const bool won = battle.isGameOver() == battle::Outcome::Win;
    return {battle.isGameOver(), won ? battle.missions.stars() : 0, battle.timeMs() / 1000};
}

// With an overlay open the pointers are ignored and the centre is tapped. Without one, the last
// pointer found is pressed, and the centre serves again when that pointer is hidden or off the
// screen.
void ScriptedPlayer::dismissInterruption() {
    steer(Heading::None);
    const std::vector<Node*> pointers = findNodes(game_.app().engine.root(), "mainPoint");
    if (!game_.overlay().empty() || pointers.empty() || !press(*pointers.back())) {
        game_.tapAt(game_.app().engine.centre());
    }
}

// True means only that the touch was sent, not that the control did anything. A hidden control, or
// one whose point lies off the screen, gets no touch.
bool ScriptedPlayer::press(const Node& control) {
    const Engine& engine = game_.app().engine;
    const Vec2 point = control.localToContent();
    if (!control.isShown() || !Box::around(engine.centre(), engine.size()).contains(point)) {
        return false;
    }
    game_.touch(TouchPhase::Began, point);
    game_.touch(TouchPhase::Ended, point);
    return true;
}

void ScriptedPlayer::act() {
    const battle::Hero* hero = battleScene(game_).battle().mainHero();
    // The steps below use mainHero() without a check, so they depend on this guard. A finishing
    // blow takes the whole turn.
    if (!hero || hero->isNPC || execute()) {
        return;
    }
    sendSoldier();
    castSkill();
    leadHero();
}

bool ScriptedPlayer::execute() {
    // Stops at the first enemy whose point could be pressed; one whose point is off the screen is
    // passed over.
    return std::ranges::any_of(battleScene(game_).battle().getAllMonsters(), [this](const battle::Unit* enemy) {
        return enemy->executeGuidance && press(enemy->executeGuidance->mainPoint);
    });
}

// Takes the smallest x among what is not dead: with a monster at 1500 and a tower at 1200 the
// front is 1200. It is empty when nothing stands.
std::optional<double> ScriptedPlayer::enemyFront() const {
    OriginalSceneGame& scene = battleScene(game_);
    std::optional<double> front;
    const auto consider = [&front](const battle::Role* role) {
        if (role && !role->isDead()) {
            front = std::min(front.value_or(role->x), role->x);
        }
    };
    consider(scene.battle().getFirstMonster());
    consider(scene.field().enemyBase.get());
    for (const Handle<battle::Tower>& tower : scene.field().enemyTowers) {
        consider(tower.get());
    }
    return front;
}

// Looks for a slot to press out of turn and returns the first ready one in panel order. The panel
// must exist and have slots, which sendSoldier() checks first.
std::optional<size_t> ScriptedPlayer::urgentSlot() const {
    OriginalSceneGame& scene = battleScene(game_);
    battle::Battle& battle = scene.battle();
    const FoodPanel& panel = *scene.hud().foodPanel;
    const battle::MissionState* training = undecided(battle, MissionKind::TrainSoldiers);
    const battle::Unit* enemy = battle.getFirstMonster();
    // The distance is signed, so an enemy that has passed the hero counts as near too.
    const bool needsShield = enemy && !shieldOf(battle) && enemy->x - battle.mainHero()->x < alarmDistance;
    const bool isFull = panel.food.value() == panel.food.cap();
    for (size_t index = 0; index < panel.slots().size(); ++index) {
        const FoodPanel::Slot& slot = panel.slots()[index];
        const bool canShield = isMelee(game_.app().catalog.soldierList.find(slot.soldier.name)->roleType);
        const bool isWanted = (needsShield && canShield) || (training && training->mission.unit == slot.soldier.name);
        // At the food cap waiting gains nothing, so any ready soldier may go while the one whose
        // turn it is cannot.
        if (slot.button.isReady() && (isWanted || (isFull && !panel.slots()[nextSlot_].button.isReady()))) {
            return index;
        }
    }
    return std::nullopt;
}

// Saving starts when the next soldier cannot be paid for and no melee soldier stands, and then
// lasts until food reaches the share of the cap. With a cap of 100 and a cost of 20 it starts at
// 15 and holds until 90; between the two the flag keeps its value.
bool ScriptedPlayer::musters() {
    OriginalSceneGame& scene = battleScene(game_);
    battle::Battle& battle = scene.battle();
    const FoodPanel& panel = *scene.hud().foodPanel;
    const battle::Unit* enemy = battle.getFirstMonster();
    // Near home there is no time to save: with a left bound of 100, an enemy below 100 + 600 + 700
    // = 1400 ends it.
    const bool isPressed = enemy && enemy->x < battle.mainHero()->leftBound + homeGround + alarmDistance;
    if (isPressed || !scene.field().enemyBase || panel.food.value() >= panel.food.cap() * musterShare) {
        isMustering_ = false;
    } else if (panel.food.value() < panel.slots()[nextSlot_].button.cost && !shieldOf(battle)) {
        isMustering_ = true;
    }
    return isMustering_;
}

void ScriptedPlayer::sendSoldier() {
    const std::optional<FoodPanel>& panel = battleScene(game_).hud().foodPanel;
    if (!panel || panel->slots().empty() || musters()) {
        return;
    }
    const FoodPanel::Slot& next = panel->slots()[nextSlot_];
    // An urgent soldier leaves nextSlot_ as it is, so the regular order resumes where it was.
    if (const std::optional<size_t> urgent = urgentSlot(); urgent && urgent != nextSlot_) {
        press(panel->slots()[*urgent].button);
    } else if (next.isCD || next.button.cost > panel->food.cap() || (next.button.isReady() && press(next.button))) {
        nextSlot_ = (nextSlot_ + 1) % panel->slots().size();
    }
}

void ScriptedPlayer::castSkill() {
    OriginalSceneGame& scene = battleScene(game_);
    const battle::Hero& hero = *scene.battle().mainHero();
    const std::optional<SkillPanel>& panel = scene.hud().skillPanel;
    const std::optional<double> front = enemyFront();
    // An attack range of 250 is raised to 330, one of 400 stays.
    const bool isInReach = hero.isIn(Action::Attack) ||
                           (front && *front - hero.x < std::max<double>(meleeCastRange, hero.info.attackRange.high));
    // While a mission against magic is undecided, skills are held back until health falls to 0.6
    // or less.
    const bool isSworn = undecided(scene.battle(), MissionKind::NoMagic) && hero.hpShare() > woundedShare;
    if (!panel || panel->buttons().empty() || !isInReach || isSworn) {
        return;
    }
    // Skill numbers may have gaps: with 1, 2 and 4, a cast of 2 asks for 3 and finds 4, and after
    // 4 the search wraps to 1.
    const auto later = panel->buttons().lower_bound(nextSkill_);
    const auto [number, button] = later == panel->buttons().end() ? *panel->buttons().begin() : *later;
    const int magic = panel->magic.value();
    // Only a drop in magic proves the cast. Without it the same skill is tried again on the next
    // turn.
    if (button->isReady() && press(*button) && panel->magic.value() < magic) {
        nextSkill_ = number + 1;
    }
}

void ScriptedPlayer::leadHero() {
    OriginalSceneGame& scene = battleScene(game_);
    const battle::Hero& hero = *scene.battle().mainHero();
    const bool hasArmy = scene.hud().foodPanel && !scene.hud().foodPanel->slots().empty();
    const battle::Unit* shield = shieldOf(scene.battle());
    const bool isAlone = hero.x > hero.leftBound + homeGround && (!shield || shield->x < hero.x - escortDistance);
    const std::optional<double> front = enemyFront();
    const bool isOutflanked = front && *front < hero.x - closeEnough;
    const bool keepsBack = hasArmy && (hero.hpShare() < woundedShare || isAlone || isOutflanked);
    // The button toggles, so it is pressed only on a mismatch: automatic running is wanted exactly
    // when the hero need not keep back.
    if (hero.isAuto == keepsBack) {
        press(scene.hud().autoHeroBtn().get("autoRun"));
    }
    if (!keepsBack) {
        return steer(Heading::None);
    }
    // Without a front this comes to hero.x, so nothing pushes the hero back.
    const double safe = front.value_or(hero.x + safeDistance) - safeDistance;
    const bool isCovered = shield && !isAlone;
    const double wanted = isCovered ? shield->x - behindSoldiers : hero.x;
    const bool dares = isCovered && !isOutflanked && hero.hpShare() > dyingShare;
    // With the shield at 1200 and the front at 1400, wanted is 1050 and safe is 880. A hero at
    // half health goes to 1050, one at a fifth to 880, and neither goes beyond the left bound.
    const double goal = std::max(hero.leftBound, dares ? wanted : std::min(wanted, safe));
    // Within this distance the hero stands, which keeps him from turning to and fro around the
    // goal.
    if (std::abs(goal - hero.x) < closeEnough) {
        steer(Heading::None);
    } else {
        steer(goal < hero.x ? Heading::Left : Heading::Right);
    }
}

void ScriptedPlayer::steer(Heading heading) {
    Engine& engine = game_.app().engine;
    const battle::Battle& battle = battleScene(game_).battle();
    // A blow, a skill or a soldier's button ends the run, though the finger is still down.
    const bool isObeyed =
        heading == Heading::None || (battle.isHeroInControl && battle.mainHero()->isIn(Action::Run, Action::RunBack));
    // A heading that is already obeyed needs no new touch; a run that was broken off is asked for
    // again though heading_ has not changed.
    if (heading == heading_ && isObeyed) {
        return;
    }
    heading_ = heading;
    const Vec2 point(heading == Heading::Left ? 1 : engine.width() - 1, steeringY);
    engine.input().touch(heading == Heading::None ? TouchPhase::Ended : TouchPhase::Began, point, steeringFinger);
}

} // namespace torvane::dev
