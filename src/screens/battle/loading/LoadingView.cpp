/*
 * Fills the loading layout with three things drawn at random: a promotion that suits the player's
 * account, a tip, and a running hero with some weapon. The promotion is picked from a list built
 * anew from the account's data, and the hero is drawn only if the caller names none.
 */
#include "screens/battle/loading/LoadingView.h"

#include "catalog/UnitId.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int tipCount = 16;
constexpr int bonusDays = 7;
constexpr int promotedVipLevel = 2;
constexpr double heroScale = 0.5;

/// English puts "Day" before the number, Chinese wraps the number in its words.
constexpr double englishDayShift = -50;

/// One of these is drawn, so the plainest weapon comes half of the time.
constexpr std::string_view weaponLooks = "abcdefaaaa";

// The names are those of panels in the layout Loading_objs. With sevenDay at 7, isVip at 1 and
// buyDiamondCount at 0, the choice is among vip2, first and advanced.
std::vector<std::string> promotionsFor(const protocol::General& general) {
    std::vector<std::string> panels;
    if (general.sevenDay < bonusDays) {
        panels.emplace_back("seven");
    }
    if (general.isVip < promotedVipLevel) {
        panels.emplace_back("vip2");
    }
    if (general.buyDiamondCount == 0) {
        panels.emplace_back("first");
    }
    // The other set is for players to whom none of the three offers above applies. It has to be
    // tested before "advanced" is added, or the list would never be empty.
    if (panels.empty()) {
        return {"advanced", "luck", "vip2_more"};
    }
    panels.emplace_back("advanced");
    return panels;
}

void addPromotion(App& app, Group& place) {
    const std::string name = app.engine.random().pick(promotionsFor(app.serverData.general));
    Group& panel = app.ui.layouts.build(place, "Loading_objs", name);
    panel.name = name;
    if (name == "seven" && app.language.get() == ui::english) {
        panel.get("grp.label2").x += englishDayShift;
        panel.get("grp.label4").x += englishDayShift;
    }
}

void addRunner(App& app, Group& place, const std::string& hero) {
    // The hero's name serves as both folder and file, so it must match the skeleton's path
    // exactly.
    auto& runner = app.ui.spineEditor.createEffect(
        place, {.file = fmt::format("spine/{0}/{0}", hero), .scale = heroScale}, "run", {}, {.loop = true});
    runner.name = hero;
    runner.changeItem("hero_weapon_a", fmt::format("hero_weapon_{}", app.engine.random().pick(weaponLooks)));
}

} // namespace

void fillLoadingView(App& app, Group& layout, const std::optional<std::string>& hero) {
    Random& random = app.engine.random();
    addPromotion(app, layout.get<Group>("promotion"));
    // Tips are looked up by a number from 1, so a new text is shown only once tipCount covers it.
    layout.get<ui::Label>("tip").setText(app.language[fmt::format("loadingTips{}", random.between(1, tipCount))]);
    addRunner(app, layout.get<Group>("runner"),
              hero ? *hero : catalog::heroName(random.between(1, protocol::heroCount)));
}

} // namespace torvane
