#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace torvane {

namespace catalog {
struct Catalog;
}

namespace ui {
class Context;
class Language;
class Music;
} // namespace ui

class Advertising;
class Analytics;
class Engine;
class Group;
class Help;
class LoadingIndicator;
class LocalSave;
class NotSystemPoP;
class Payments;
class SceneWrapper;
class ScreenTable;
class ServerPoP;
class TimeControl;
class Tips;
class TopBar;
struct Api;
struct AppOptions;
struct RuntimeEnvironment;
struct ServerData;
struct Services;
struct Settings;

/// What lies over every scene and overlay, from back to front.
struct Layers {
    Group& bar;
    Group& spotlight;
    /// Popups and the loading indicator; the one shown last is in front.
    Group& modal;
};

/// One running game: it owns every service and is handed to each screen. The services are only declared here, so that
/// a file pays for the headers that it uses; they are made in the order below and may use those above them.
class App {
    /// Destroys its objects in the reverse order of their making.
    struct Owned {
        ~Owned();
        std::vector<std::shared_ptr<void>> objects;
        std::map<std::type_index, void*> kept;
    };
    Owned owned_;

public:
    /// Throws FileError when a resource is missing or the data directory cannot be written to.
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& engine;
    const Layers layers;
    const Settings& settings;
    Services& services;
    RuntimeEnvironment& re;
    Analytics& flurry;
    Advertising& iAds;
    const catalog::Catalog& catalog;

    ui::Context& ui;
    ui::Language& language;
    ui::Music& music;

    LocalSave& game;
    ServerData& serverData;

    LoadingIndicator& loading;
    NotSystemPoP& popups;
    ServerPoP& serverPoP;
    Api& api;
    TimeControl& timeControl;

    Payments& gameData;
    Tips& tips;
    Help& help;
    ScreenTable& screens;
    TopBar& topBar;
    SceneWrapper& scenes;

    /// Switches the language for whatever is built from now on, and for the top bar at once.
    void setLanguage(std::string_view name);

    /// Opens the game's page in the store.
    void download();

    /// What an area keeps beyond the life of its screens: one `T(app)` to a game, made when it is first asked for.
    template <class T>
    T& keep() {
        if (!owned_.kept.contains(typeid(T))) {
            T& object = own<T>(*this);
            owned_.kept.emplace(typeid(T), &object);
        }
        return *static_cast<T*>(owned_.kept.at(typeid(T)));
    }

private:
    template <class T, class... Args>
    T& own(Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned_.objects.push_back(object);
        return *object;
    }
};

} // namespace torvane
