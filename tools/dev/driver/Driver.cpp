/*
 * Drives the app frame by frame against a server in the same process, both on one manual clock.
 * The app's requests pass through network_ to askServer(), and step() moves the clock and the
 * engine together. Touches, keys and scene changes go in through the app's own input and scene
 * objects, then settle() lets their effects arrive. Whatever cannot be done ends in refuse(),
 * which throws. A restart replaces only the app, while server, network and clock stay.
 */
#include "dev/driver/Driver.h"

#include <fmt/format.h>

#include <thread>

#include "app/StartUp.h"
#include "client/Api.h"
#include "client/LocalSave.h"
#include "dev/driver/NodeSearch.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "shell/Help.h"
#include "shell/OriginalScene.h"
#include "shell/Payments.h"
#include "shell/Tips.h"

namespace torvane::dev {

namespace {

constexpr int httpOk = 200;

class SceneBlank final : public OriginalSceneNew {
public:
    explicit SceneBlank(App& app) : OriginalSceneNew(app) {}
};

// A node that is not shown itself still counts when it takes touches and its parent is shown, as
// with an invisible touch area.
bool canBeTouched(const Node& node) {
    return node.isShown() || (node.isHitTestable && node.parent() && node.parent()->isShown());
}

} // namespace

// Members are built in the order the header declares them, and later ones use earlier ones:
// documents_ needs directory_, server_ needs clock_, accounts_ needs server_. Reordering the
// declarations would hand over members that are not built yet.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      documents_(options_.dataDirectory.empty() ? directory_.path() : options_.dataDirectory / "game"),
      clock_(options_.start.toSeconds() * 1000),
      server_(clock_, {.dataDirectory = options_.dataDirectory.empty() ? "" : options_.dataDirectory / "server",
                       .seed = options_.seed,
                       .passwordCost = 1}),
      accounts_(server_),
      network_(std::make_shared<Network>([this](const HttpRequest& request) { return askServer(request); })) {
    options_.settings.host = "127.0.0.1";
    if (options_.usesHttp) {
        // The port is known only once the server listens, so the address is put together after
        // this.
        options_.settings.port = server_.listen();
        socket_ = makeNetworkHttp();
    }
    network_->serverAddress = fmt::format("http://{}:{}/", options_.settings.host, options_.settings.port);
    // Has to come before launch(), so that faults are already in place for the first request the
    // app sends.
    callIfSet(options_.prepareNetwork, *network_);
    launch();
    app_->setLanguage(options_.language);
    if (options_.account) {
        logIn();
        // A scene the app does not know gives way to the blank one instead of being refused.
        gotoScene(app_->screens.has(options_.scene) ? options_.scene : blankScene);
        // Comes last, so the log starts without the traffic of login, loading and the first scene.
        network_->clearLog();
    } else {
        enterFirstScene(*app_);
        settle();
    }
}

// Members go in reverse order, so app_, declared last, is destroyed while the clock, network and
// server it uses still exist.
Driver::~Driver() = default;

HttpResponse Driver::askServer(const HttpRequest& request) {
    // Without a socket the server is called directly, and its body is returned with status 200
    // whatever it says.
    if (!socket_) {
        return {.status = httpOk, .body = server_.answer({request.method, request.url, request.headers, request.body})};
    }
    // Waiting here keeps a run over a socket as repeatable as one without.
    std::optional<HttpResponse> answer;
    // The callback writes to a local by reference; the loop below returns only once that has
    // happened.
    socket_->send(request, [&answer](const HttpResponse& response) { answer = response; });
    while (!answer) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        socket_->poll();
    }
    return *answer;
}

void Driver::launch() {
    app_ = makeGame({.engine = {.contentSize = options_.contentSize,
                                .documentsDirectory = documents_,
                                .clock = &clock_,
                                .seed = options_.seed,
                                .http = network_},
                     .settings = options_.settings});
    app_->screens.add<SceneBlank>(blankScene);
    app_->engine.audio().onPlay.connect(lifetime_, [this](std::string_view file) { sounds.emplace_back(file); });
}

void Driver::logIn() {
    account_ = options_.login ? *options_.login : accounts_.create(*options_.account);
    // Only a newly made account is prepared, and before the login, so the app loads the changed
    // state. One handed over in options_.login stays as it was left.
    if (options_.prepare && !options_.login) {
        accounts_.edit(account_->id, options_.prepare);
    }
    app_->api.account
        .login({.accountType = protocol::AccountType::Named,
                .userName = account_->userName,
                .password = account_->passwordDigest})
        .send();
    // Lets the reply to the login arrive before load() asks for the player's data.
    settle();
    load();
    app_->help.getServerHelp();
}

void Driver::load() {
    bool isLoaded = false;
    app_->api.users.getServerData().send({}, [&isLoaded] { isLoaded = true; });
    waitUntil([&isLoaded] { return isLoaded; });
    app_->gameData.setMaxAP();
    app_->tips.resetTable();
}

// Goes by the id the app holds and not by account_, so it follows whoever is logged in now.
server::Player Driver::stored() {
    return accounts_.player(app_->game.account.userId);
}

void Driver::edit(const std::function<void(server::Player&)>& change) {
    accounts_.edit(app_->game.account.userId, change);
    // Without loading again the app would go on with its copy from before the change.
    load();
}

void Driver::restart() {
    app_->engine.onSystem.emit(SystemEvent::Exit);
    // The network outlives the app and is handed to the next one, so it is hung up before the old
    // app goes.
    network_->hangUp();
    // Destroys the old app before the new one is built; the assignment in launch() alone would
    // have both alive at once.
    app_.reset();
    launch();
    enterFirstScene(*app_);
    settle();
}

void Driver::gotoScene(const std::string& name, ScreenParams params) {
    if (!app_->screens.find(name, params)) {
        refuse(fmt::format("The scene {} cannot be entered", name));
    }
    app_->scenes.gotoScene(name, std::move(params));
    settle();
}

void Driver::showOverlay(const std::string& name, const ScreenParams& params) {
    if (!app_->screens.find(name, params)) {
        refuse(fmt::format("The overlay {} cannot be shown", name));
    }
    app_->scenes.showOverlay(name, params);
    settle();
}

// Keeps the nodes that can be touched and are uncovered at their centre. Two left over are refused
// as ambiguous. With none left, findNode() still picks one, so that the other tap() can scroll it
// into reach or say exactly what is in the way.
void Driver::tap(std::string_view path) {
    std::vector<Node*> nodes = findNodes(app_->engine.root(), path);
    std::erase_if(
        nodes, [](const Node* node) { return !canBeTouched(*node) || coverOf(*node, node->contentBounds().centre()); });
    if (nodes.size() > 1) {
        refuse(fmt::format("\"{}\" may be {} or {}", path, pathOf(*nodes[0]), pathOf(*nodes[1])));
    }
    tap(nodes.empty() ? findNode(path) : *nodes.front());
}

void Driver::tap(Node& node) {
    if (!canBeTouched(node)) {
        refuse(pathOf(node) + " is hidden");
    }
    scrollTo(node);
    // Measured after scrolling, which may have moved the node.
    const Vec2 point = node.contentBounds().centre();
    if (!Box::around(app_->engine.centre(), app_->engine.size()).contains(point)) {
        refuse(pathOf(node) + " is off the screen");
    }
    if (const Node* cover = coverOf(node, point)) {
        refuse(pathOf(node) + " is covered by " + pathOf(*cover));
    }
    tapAt(point);
}

void Driver::scrollTo(const Node& node) {
    // Half the way at a time, as the layers of a panorama move further than their view.
    constexpr int mostMoves = 10;
    // A frame can destroy the node, and the handle then tests as empty, which is checked after
    // each step.
    const Handle<const Node> target = node;
    for (Group* above = node.parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        for (int move = 0; view && move < mostMoves; ++move) {
            const Vec2 point = target->contentBounds().centre();
            if (view->contentBounds().contains(point) && !coverOf(node, point)) {
                break;
            }
            // Each move covers half of what remains: where content and view move alike, 200 units
            // off becomes 100, then 50.
            view->scrollTo(view->contentPosition() + (view->contentBounds().centre() - point) * 0.5);
            step();
            if (!target) {
                refuse("The node went while it was being scrolled to");
            }
        }
    }
}

void Driver::tapAt(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    settle();
}

void Driver::drag(Vec2 from, Vec2 to, double ms) {
    // At least one frame, so that even a very short drag sends a move to its end point. With 4
    // frames the touch passes a quarter, half and three quarters of the way.
    const int frames = std::max(1, static_cast<int>(ms / Engine::frameMs));
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / frames));
        step();
    }
    touch(TouchPhase::Ended, to);
    settle();
}

void Driver::touch(TouchPhase phase, Vec2 point) {
    app_->engine.input().touch(phase, point);
}

void Driver::type(std::string_view text) {
    waitUntil([this] { return app_->engine.input().keyboardFocus() != nullptr; });
    app_->engine.input().type(text);
    settle();
}

void Driver::key(Key key) {
    app_->engine.input().key(key);
    settle();
}

void Driver::step() {
    Engine& engine = app_->engine;
    const double before = engine.timeMs();
    // The clock takes whole milliseconds, so the running totals are rounded, not the single frame,
    // and no error builds up. Frames of 16.667 ms advance it by 17, 16 and 17, which makes 50. It
    // moves before the engine, so the frame sees the new time.
    clock_.advance(std::llround(before + Engine::frameMs) - std::llround(before));
    engine.step();
}

void Driver::settle() {
    // One frame passes in any case, so that the input just given can send its requests or start a
    // scene change before the wait looks for them.
    step();
    waitUntil([this] { return !network_->hasReplyDue() && !app_->engine.scenes().isChanging(); });
}

void Driver::wait(double ms) {
    // Keeps rounding in the sum from adding a frame: 50 ms at three frames of a third each stays
    // three.
    constexpr double tolerance = 1e-6;
    for (double passed = tolerance; passed < ms; passed += Engine::frameMs) {
        step();
    }
}

void Driver::waitUntil(const std::function<bool()>& isDone, double limitMs) {
    // The condition is asked before any frame, so one that already holds costs no time.
    for (double passed = 0; !isDone(); passed += Engine::frameMs) {
        if (passed > limitMs) {
            refuse(fmt::format("Waited {} ms in vain", limitMs));
        }
        step();
    }
}

void Driver::waitFor(std::string_view screen, double limitMs) {
    waitUntil([&] { return scene() == screen || overlay() == screen; }, limitMs);
    settle();
}

Node& Driver::findNode(std::string_view path) const {
    const std::vector<Node*> nodes = findNodes(app_->engine.root(), path);
    if (nodes.empty()) {
        refuse(fmt::format("There is no node \"{}\"", path));
    }
    // Searches from the end of the list, where the foremost node stands.
    const auto shown = std::find_if(nodes.rbegin(), nodes.rend(), [](const Node* node) { return node->isShown(); });
    return shown == nodes.rend() ? *nodes.back() : **shown;
}

bool Driver::isShown(std::string_view path) const {
    return std::ranges::any_of(findNodes(app_->engine.root(), path), &Node::isShown);
}

std::string Driver::text(std::string_view path) const {
    const std::vector<std::string> shown = shownTexts(findNode(path));
    return shown.empty() ? "" : shown.front();
}

std::vector<std::string> Driver::texts() const {
    return shownTexts(app_->engine.root());
}

std::string Driver::popupText() const {
    const Popup* popup = app_->popups.getIsDisplay();
    const Text* message = popup ? popup->find<Text>("text") : nullptr;
    return message ? message->text() : "";
}

std::string Driver::tree() const {
    return describeTree(app_->engine.root());
}

void Driver::draw() const {
    app_->engine.canvas().render(app_->engine.root());
}

void Driver::shot(const std::filesystem::path& file) const {
    app_->engine.screenshot(file);
}

// Adds the scene, overlay and popup of this moment, so the error shows where the game stood.
void Driver::refuse(const std::string& reason) const {
    throw std::runtime_error(
        fmt::format("{} (scene \"{}\", overlay \"{}\", popup \"{}\")", reason, scene(), overlay(), popupText()));
}

} // namespace torvane::dev
