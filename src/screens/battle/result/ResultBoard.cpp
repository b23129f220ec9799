/*
 * Plays the result animation as a list of named steps and brings in the figures when the
 * skeleton's events call for them. The constructor picks the steps by battle kind, outcome and
 * stars, and starts the first after a short delay; from then on, the end of each step starts the
 * next. The events read `figures` at the moment they fire, so a change made from outside shows
 * only if it comes before its event.
 */
#include "screens/battle/result/ResultBoard.h"

#include "base/Strings.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"
#include "ui/DigitBoard.h"
#include "ui/Placement.h"

namespace torvane {

using catalog::BattleKind;

namespace {

constexpr double openingDelayMs = 600;
constexpr int stepTrack = 0;
constexpr int loopTrack = 2;

constexpr double itemSpacing = 120;
/// A longer row of drops closes up, so that it stays on the board.
constexpr double itemRowWidth = 420;
constexpr Vec2 rankPlace{30, 0};

std::string_view skeletonOf(BattleKind kind) {
    switch (kind) {
    case BattleKind::Pvp:
        return "end_jingji";
    case BattleKind::Expedition:
        return "end_yuanzheng";
    case BattleKind::Mine:
        return "end_duokuang";
    case BattleKind::Tower:
    case BattleKind::Boss:
        return "end_tuita";
    case BattleKind::Pve:
    case BattleKind::SpecialEvent:
        break;
    }
    return "end_zhanyi";
}

ui::SkeletonSource sourceOf(catalog::MapId map) {
    return {fmt::format("spine/result/{}", skeletonOf(battleKindOf(map))), "Scenes/UI_images/resultUI"};
}

std::string_view tableOf(catalog::MapId map) {
    return nameOf(ui::gameModeOf(map.world, map.level));
}

} // namespace

// result.mapID must hold a value, since it is read here unchecked.
ResultBoard::ResultBoard(Engine& engine, App& app, const ResultParams& result, ResultFigures figures)
    : Group(engine),
      figures(std::move(figures)),
      app_(app),
      hasWon_(result.won),
      steps_(app.catalog.menus.resultAnimation(battleKindOf(*result.mapID), result.won, result.stars)),
      skeleton_(app.ui.spineEditor.init(*this, sourceOf(*result.mapID), ui::canvasSize * 0.5)),
      elements_(app.ui.layouts.build(*this, "Result_mode", tableOf(*result.mapID))) {
    name = "board";
    // A win without a star ends at its banner.
    steps_.erase(std::ranges::find(steps_, "star_0"), steps_.end());

    chooseLanguage();
    skeleton_.name = "skeleton";
    skeleton_.isVisible = false;
    skeleton_.onEvent = [this](int, const SkeletonEvent& event) { handleEvent(event.name); };
    skeleton_.onComplete = [this](int track, int) {
        // The looping animation runs on a track of its own, and its completions must not push the
        // steps on.
        if (track == stepTrack) {
            playNextStep();
        }
    };
    app.music.playSoundEffect(hasWon_ ? "battle_win" : "battle_lose");
    engine.timers().after(*this, openingDelayMs, [this] {
        skeleton_.isVisible = true;
        playNextStep();
    });
}

void ResultBoard::chooseLanguage() {
    const std::string& language = app_.language.get();
    // English turns "winC" into "winE"; a language that is neither English nor Chinese gets
    // "winC2".
    const std::string suffix = language == ui::english ? "E" : language == ui::chinese ? "C" : "C2";
    skeleton_.changeItem("winC", "win" + suffix);
    skeleton_.changeItem("loseC", "lose" + suffix);
}

// nextStep_ counts the steps already started. With two steps, the first call plays step 0; the
// second starts the loop of step 0 beneath and plays step 1; the third changes nothing.
void ResultBoard::playNextStep() {
    if (nextStep_ == 1) {
        skeleton_.setAnimation(loopTrack, steps_.front() + "_loop", true);
    }
    if (nextStep_ < steps_.size()) {
        skeleton_.setAnimation(stepTrack, steps_[nextStep_++], false);
    }
}

Group& ResultBoard::reveal(std::string_view element) {
    auto& group = elements_.get<Group>(element);
    group.isVisible = true;
    // Elements come in one after another, and each is drawn above those shown before it.
    group.toFront();
    return group;
}

void ResultBoard::handleEvent(const std::string& event) {
    if (event == "coin") {
        Group& coins = reveal("coins");
        coins.get<ui::Label>("label1").setText(figures.coins);
        coins.get<ui::Label>("label2").setText(figures.diamonds);
    } else if (event == "exp") {
        reveal("experience").get<ui::Label>("label1").setText(figures.experience);
    } else if (event == "item") {
        showItems();
    } else if (event == "mingci") {
        reveal("ranking").addAt<ui::DigitBoard>(rankPlace, ui::DigitOptions{.left = true}).showNumber(figures.rank);
    } else if (event.starts_with("title")) {
        showTitle();
    } else if (event.starts_with("star")) {
        // The event's name serves twice: as the sound to play and as the part of the skeleton that
        // receives the star.
        app_.music.playSoundEffect(event);
        // The later steps cannot know how many stars there are to hold.
        skeleton_.changeItem(event, "bigStar");
    }
}

void ResultBoard::showItems() {
    Group& row = reveal("items");
    row.get("nothing").isVisible = figures.items.empty();
    // Four drops stay 120 apart, as 420 / 3 = 140 is more than that; eight close up to 420 / 7 =
    // 60. The subtraction is done in floating point, so an empty list gives -1 and not a huge
    // number, and the lower bound of 1 keeps the divisor from being zero or negative.
    const double spacing = std::min(itemSpacing, itemRowWidth / std::max(1.0, figures.items.size() - 1.0));
    double x = 0;
    for (const catalog::DroppedItem& item : figures.items) {
        Group& drop = app_.ui.layouts.build(row, "Result_mode", "drop");
        drop.name = item.name;
        drop.x = std::exchange(x, x + spacing);
        icons::createItemsIcon(app_, drop.get<Group>("tile.icon"), item.name, 1);
        drop.get<ui::Label>("tile.count").setText(fmt::format("x{}", item.num));
        popInfo::touch(app_, drop, DropsBubble{item.name});
    }
}

void ResultBoard::showTitle() {
    // Without an opponent's name, the title comes from the key with "1" added, such as
    // "win_title1". The plain key holds a text in which "xx" stands for the name.
    const std::string key = hasWon_ ? "win_title" : "lose_title";
    reveal("playerInfo")
        .get<ui::Label>("label1")
        .setText(figures.opponent.empty() ? app_.language[key + "1"]
                                          : replaceAll(app_.language[key], "xx", figures.opponent));
}

} // namespace torvane
