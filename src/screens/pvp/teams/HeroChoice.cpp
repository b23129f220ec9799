/*
 * Swaps a placeholder for a hero's avatar and wires up the choice.
 */
#include "screens/pvp/teams/HeroChoice.h"

#include "catalog/UnitId.h"
#include "shell/Screen.h"

namespace torvane {

void offerHero(App& app, Node& placeholder, int heroType, std::function<void()> choose) {
    UnitIcon& avatar = icons::createAvatarItemWithoutData(app, *placeholder.parent(), catalog::heroName(heroType),
                                                          {.lock = true, .levelTag = true});
    // The scale is taken over before the placeholder is replaced.
    avatar.setScale(placeholder.xScale);
    ui::replacePic(placeholder, avatar);
    // A locked avatar gets no touch handler from here, so choose is dropped.
    if (avatar.isLocked()) {
        return;
    }
    avatar.onTouch = [choose = std::move(choose)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            choose();
        }
        return true;
    };
}

} // namespace torvane
