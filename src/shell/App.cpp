/*
 * Puts one game together and takes it apart. The constructor makes each part through own(), which
 * stores it in `owned_` and hands back the reference that the member keeps. The initialisers run
 * in the order of the members in the class, so a part may use only those declared above it.
 * Teardown runs the other way, after the destructor's body.
 */
#include "shell/App.h"

#include "base/Strings.h"
#include "catalog/Catalog.h"
#include "client/Api.h"
#include "client/LocalSave.h"
#include "client/ServerData.h"
#include "client/TimeControl.h"
#include "engine/Resources.h"
#include "services/Services.h"
#include "shell/AppOptions.h"
#include "shell/BackKey.h"
#include "shell/Help.h"
#include "shell/KitAlertLook.h"
#include "shell/LoadingIndicator.h"
#include "shell/NotSystemPoP.h"
#include "shell/Payments.h"
#include "shell/SceneWrapper.h"
#include "shell/ServerPoP.h"
#include "shell/Tips.h"
#include "shell/TopBar.h"
#include "ui/Context.h"

namespace torvane {

namespace {

Group& addLayer(Engine& engine, std::string name) {
    Group& layer = engine.stage().add();
    layer.name = std::move(name);
    return layer;
}

} // namespace

// The country matters only for the two names tested here: "zh-Hans" with "CN" gives Chinese,
// "zh-Hans" with "HK" traditional Chinese, and "fr" English with either.
std::string languageFor(const SystemLocale& locale) {
    if (locale.language != "zh-Hans" && locale.language != "中文") {
        return std::string(ui::english);
    }
    return std::string(contains(locale.country, "CN") ? ui::chinese : ui::traditionalChinese);
}

App::Owned::~Owned() {
    // A vector promises no order for destroying its elements, so they are popped from the back: a
    // part goes before those it was built on.
    while (!objects.empty()) {
        objects.pop_back();
    }
}

App::App(AppOptions options)
    : engine(own<Engine>(std::move(options.engine))),
      layers{addLayer(engine, "barLayer"), addLayer(engine, "spotlightLayer"), addLayer(engine, "modalLayer")},
      settings(own<Settings>(std::move(options.settings))),
      services(own<Services>(engine, settings)),
      re(services.re),
      flurry(services.flurry),
      iAds(services.iAds),
      catalog(own<catalog::Catalog>(engine.resources().path(""))),
      ui(own<ui::Context>(engine)),
      language(ui.language),
      music(ui.music),
      game(own<LocalSave>(engine)),
      serverData(own<ServerData>()),
      loading(layers.modal.add<LoadingIndicator>()),
      popups(own<NotSystemPoP>(*this)),
      serverPoP(own<ServerPoP>(*this)),
      api(own<Api>(engine.http(), serverPoP, game, serverData, ServerAddress{settings.host, settings.port},
                   re.channelCode)),
      timeControl(own<TimeControl>(engine, api.account)),
      gameData(own<Payments>(*this)),
      tips(own<Tips>(*this)),
      help(own<Help>(serverData)),
      screens(own<ScreenTable>()),
      topBar(layers.bar.add<TopBar>(*this)),
      scenes(own<SceneWrapper>(*this)) {
    // No member refers to it. Its constructor connects it to the engine's back key, and `owned_`
    // keeps it alive.
    own<BackKey>(*this);
    // Here alone, so that every alert of the game wears its popups' look, whatever else uses the toolkit.
    engine.native().setLook(std::make_unique<KitAlertLook>(ui));
    services.standIns.hooks.moreGames = [this] {
        engine.native().showAlert(
            {.title = language["more_apps"], .message = language["more_apps_none"], .buttons = {language["ok"]}});
    };
    // A language already in the save wins over the locale. `options.locale` can still be read
    // here, as only the engine's options and the settings were moved from.
    setLanguage(game.language.empty() ? languageFor(options.locale) : game.language);
}

App::~App() {
    // The engine outlives the toolkit that the look draws with.
    engine.native().setLook(nullptr);
    // Every part still exists at this point, because `owned_` is destroyed only after this body.
    engine.shutDown();
}

void App::setLanguage(std::string_view name) {
    // The copy is made before the assignment, so `name` may be a view of `game.language` itself,
    // as it is when the constructor passes the saved one. The top bar is reset last, once the new
    // language is set.
    game.language = std::string(name);
    language.set(game.language);
    help.restart();
    topBar.reset();
}

void App::download() {
    engine.native().openUrl(settings.storePage);
}

} // namespace torvane
