/*
 * Marks the current language with a tick and turns its button off, while the other buttons set
 * their language and reload the menu. Once shown, it refreshes the scene beneath, if there is one.
 */
#include "screens/home/SceneOptionOverlay.h"

#include "shell/Screen.h"
#include "shell/params/MenuLoadingParams.h"

namespace torvane {

namespace {

struct Choice {
    const char* button;
    const char* language;
};

// Static storage matters here, as the click handlers keep references to these entries.
constexpr Choice choices[] = {{"Chinese", "Chinese"}, {"Chinese1", "TraditionalChinese"}, {"English", "English"}};
constexpr Vec2 tickOffset{52, 25};
constexpr double veilOpacity = 0.6;

} // namespace

double SceneOptionOverlay::backdropOpacity() const {
    return veilOpacity;
}

void SceneOptionOverlay::createUI() {
    onClick("grp_main.close", [this] { close(); });
    for (const Choice& choice : choices) {
        auto& flag = group("grp_main").get<ui::Button>(choice.button);
        if (app.language.get() == choice.language) {
            flag.isActive = false;
            node("grp_main.right").setPosition(flag.position() + tickOffset);
            continue;
        }
        onClick(flag, [this, &choice] {
            // The language is set before the scene change, so the screens built next start with
            // it.
            app.setLanguage(choice.language);
            app.scenes.gotoScene("SceneMenuLoading", MenuLoadingParams{});
        });
    }
}

void SceneOptionOverlay::didShow() {
    if (OriginalScene* beneath = app.scenes.currentScene()) {
        beneath->refreshScene();
    }
}

} // namespace torvane
