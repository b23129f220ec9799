/*
 * Plays an entrance on two tracks of one skeleton over a dark veil and turns each into a loop when
 * it ends. The end of the card's entrance also calls greet(), which adds the words and the touch
 * handler that removes the view. Until then the view takes touches without closing. Should the
 * skeleton vanish first, a check on each frame removes the view instead.
 */
#include "shell/NewHero.h"

#include "catalog/UnitId.h"
#include "shell/Action.h"
#include "shell/App.h"
#include "ui/Context.h"
#include "ui/LayoutFile.h"
#include "ui/Toolkit.h"

namespace torvane {

namespace {

constexpr int cardTrack = 1;
constexpr int lightTrack = 3;
constexpr double veilOpacity = 0.6;
constexpr Vec2 greetingPlace{0, -165};

void greet(App& app, Group& view, int heroType) {
    const std::string& hero = app.language[fmt::format("scene_heroSkill_heroName{}", heroType)];
    app.ui.addLabel(view, greetingPlace, app.language.format("getNewHero", hero), 20).name = "greeting";
    // The release, so that the end of this touch does not fall on what lies beneath.
    view.onTouch = [&view](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            view.remove();
        }
        return true;
    };
}

} // namespace

Group& effectHero(App& app, int heroType) {
    Group& view = app.layers.modal.addAt(app.engine.centre());
    view.name = "newHero";
    view.swallowTouches();
    Node& veil = ui::addScreenCover(view, Color::black(veilOpacity));
    onTap(veil, {});

    auto& figure = app.ui.spineEditor.init(view, {"spine/effects/unlock_hero_fx", ui::atlasPath("HeroUI")});
    figure.name = "figure";
    figure.changeItem("title", app.language["box_reward_title"]);
    figure.changeItem("herocard", catalog::heroName(heroType));
    // Separate tracks let the card and the light play at the same time.
    figure.setAnimation(cardTrack, "step_1", false);
    figure.setAnimation(lightTrack, "step_2", false);
    figure.onComplete = [&app, &view, &figure, heroType](int track, int /*loopCount*/) {
        // The loops have names of their own, so their later turns match neither branch and greet()
        // runs just once.
        if (figure.currentAnimation(track) == "step_1") {
            greet(app, view, heroType);
            figure.setAnimation(track, "step_1_loop", true);
        } else if (figure.currentAnimation(track) == "step_2") {
            figure.setAnimation(track, "step_2_loop", true);
        }
    };
    // A screen that is left removes every skeleton; without this one the veil could never be dismissed.
    app.engine.onFrame.connect(view, [&view, figure = Handle(figure)] {
        if (!figure) {
            view.remove();
        }
    });
    return view;
}

} // namespace torvane
