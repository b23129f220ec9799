#pragma once

#include <optional>

#include "base/Clock.h"
#include "base/Files.h"
#include "dev/driver/Network.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "server/SampleAccounts.h"
#include "services/Settings.h"
#include "shell/App.h"
#include "shell/SceneWrapper.h"

namespace torvane::dev {

using server::SampleStage;

/// A scene with nothing but the background and the top bar, which only driven games have.
inline constexpr const char* blankScene = "SceneBlank";

struct DriverOptions {
    /// The sample account that is logged in and loaded. With none the game starts at its login screen.
    std::optional<SampleStage> account = SampleStage::Mid;
    /// Changes the account on the server before it is loaded.
    std::function<void(server::Player&)> prepare;
    /// Where the loaded game begins.
    std::string scene = "SceneMenu";
    std::string language = "English";
    Vec2 contentSize{1136, 640};
    Settings settings;
    uint64_t seed = 1;
    DateTime start{.year = 2025, .month = 3, .day = 12, .hour = 10};
    /// Requests go through a socket, and not straight into the server.
    bool usesHttp = false;
    /// Where the game's files and the server's database lie, to outlast the driver. Empty: a directory of its own.
    std::filesystem::path dataDirectory;
    /// An account that an earlier driver made on the same data directory, to be logged in again in place of a new one.
    std::optional<server::SampleAccount> login;
    /// Sets faults on the line before the game starts, for what it sends at once.
    std::function<void(Network&)> prepareNetwork;
};

/// The real game and the real server, without a window and on a clock that moves only with the game's frames. Whatever
/// it cannot do as a player could, it refuses with a std::runtime_error that says why. Paths are those of findNodes().
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    App& app() const { return *app_; }
    Network& network() const { return *network_; }
    server::SampleAccounts& accounts() { return accounts_; }

    /// The sample account, when the game began with one.
    const server::SampleAccount& account() const { return account_.value(); }

    /// The player who is logged in, as the server has it.
    server::Player stored();

    /// Changes that player on the server, and loads the account again.
    void edit(const std::function<void(server::Player&)>& change);

    /// Quits, and starts again at the login screen with the same files and the same server.
    void restart();

    // Each action ends with settle().

    void gotoScene(const std::string& name, ScreenParams params = {});
    void showOverlay(const std::string& name, const ScreenParams& params = {});

    /// Touches the centre of a node, after scrolling to it. It must be the only one of its path that is shown and not
    /// covered.
    void tap(std::string_view path);
    void tap(Node& node);
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, double ms = 300);
    void type(std::string_view text);
    void key(Key key);

    /// One phase of a touch, for holding something down. No time passes.
    void touch(TouchPhase phase, Vec2 point);

    /// Lets a frame pass, and more until the replies that are due have come and the scenes have stopped changing.
    void settle();
    void wait(double ms);
    void waitUntil(const std::function<bool()>& isDone, double limitMs = 10'000);

    /// Waits until this scene or overlay takes touches.
    void waitFor(std::string_view screen, double limitMs = 10'000);

    /// Moves the clock of the game and the server without any frame: hours or days go by.
    void skip(int64_t ms) { clock_.advance(ms); }

    std::string scene() const { return app_->scenes.sceneName(); }
    std::string overlay() const { return app_->scenes.overlayName(); }

    /// The foremost shown node of the path or, when none is shown, the foremost hidden one.
    template <class T = Node>
    T& node(std::string_view path) const {
        return dynamic_cast<T&>(findNode(path));
    }
    bool isShown(std::string_view path) const;
    Vec2 centreOf(std::string_view path) const { return node(path).contentBounds().centre(); }

    /// The text of a label, or the first one inside a button or a group; empty when none is shown.
    std::string text(std::string_view path) const;

    /// Every shown text, back to front.
    std::vector<std::string> texts() const;

    /// The message of the open popup; empty when there is none.
    std::string popupText() const;

    /// The files of the sounds played so far.
    std::vector<std::string> sounds;

    std::string tree() const;

    /// Draws the screen, into memory or into a PNG file.
    void draw() const;
    void shot(const std::filesystem::path& file) const;

private:
    HttpResponse askServer(const HttpRequest& request);
    void launch();
    void logIn();
    void load();
    void step();
    void scrollTo(const Node& node);
    Node& findNode(std::string_view path) const;
    [[noreturn]] void refuse(const std::string& reason) const;

    DriverOptions options_;
    TemporaryDirectory directory_;
    std::filesystem::path documents_;
    ManualClock clock_;
    server::LocalServer server_;
    server::SampleAccounts accounts_;
    std::optional<server::SampleAccount> account_;
    std::unique_ptr<Http> socket_;
    std::shared_ptr<Network> network_;
    Lifetime lifetime_;
    std::unique_ptr<App> app_;
};

} // namespace torvane::dev
