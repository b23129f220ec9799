/*
 * Keeps one scene and one overlay above it, and carries them through their changes. Entering puts
 * a fresh view in a layer and starts a fade; taking down sends the hide calls, destroys the scene
 * and removes its view. An overlay that fades out waits in a slot of its own until its tween ends.
 * The shields are derived from these slots and fades, so they must be updated after either
 * changes.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Shapes.h"

namespace torvane {

namespace {

Group& addLayer(Engine& engine, std::string name) {
    Group& layer = engine.stage().add();
    layer.name = std::move(name);
    return layer;
}

/// An unseen sheet that keeps touches from what lies beneath it.
Node& addShield(Engine& engine) {
    Rect& shield = engine.stage().addAt<Rect>(engine.centre(), engine.size(), Color::black(0));
    shield.name = "shield";
    shield.isVisible = false;
    shield.swallowTouches();
    return shield;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list, and that order
// decides how layers and shields join the stage.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      sceneLayer_(addLayer(engine, "scene")),
      sceneShield_(addShield(engine)),
      overlayLayer_(addLayer(engine, "overlay")),
      overlayShield_(addShield(engine)) {}

void SceneManager::gotoScene(std::string name, std::unique_ptr<Scene> scene, double fadeMs) {
    // A scene that is being taken down may itself ask for another, or for an overlay.
    do {
        // If the old scene's hide asks for scene B, B is entered at once and taken down by the
        // next turn, so the outer request wins.
        removeScene();
    } while (scene_ || overlay_);
    scene_ = std::move(scene);
    enter(*scene_, std::move(name), sceneLayer_, fadeMs);
}

void SceneManager::removeScene() {
    takeDownOverlays();
    takeDown(std::move(scene_), nullptr);
}

void SceneManager::showOverlay(std::string name, std::unique_ptr<Scene> overlay, double fadeMs) {
    takeDownOverlays();
    overlay_ = std::move(overlay);
    enter(*overlay_, std::move(name), overlayLayer_, fadeMs);
}

void SceneManager::hideOverlay(double fadeMs) {
    if (!overlay_) {
        return;
    }
    fadingOverlay_ = std::move(overlay_);
    Scene& overlay = *fadingOverlay_;
    overlay.fade_.cancel();
    overlay.fade_ = engine_.plainTimers().tween(overlay.view(), {.time = fadeMs, .alpha = 0, .onComplete = [this] {
                                                                     takeDown(std::move(fadingOverlay_), scene());
                                                                 }});
    // Set before hide, so that a takedown, even from within it, does not send Will again.
    overlay.isLeaving_ = true;
    updateShields();
    overlay.hide(ScenePhase::Will, scene());
}

bool SceneManager::isChanging() const {
    return fadingOverlay_ || (scene_ && scene_->fade_.isActive()) || (overlay_ && overlay_->fade_.isActive());
}

void SceneManager::enter(Scene& scene, std::string name, Group& layer, double fadeMs) {
    scene.view_ = &layer.add();
    scene.view_->name = name;
    scene.name_ = std::move(name);
    scene.view_->alpha = fadeMs > 0 ? 0 : 1;
    const auto arrive = [this, &scene] {
        updateShields();
        scene.show(ScenePhase::Did);
    };
    // Started before create, so that a scene sent away during create has its arrival cancelled
    // too. Without a fade, Did still goes through a timer, to come after Will.
    scene.fade_ = fadeMs > 0
                      ? engine_.plainTimers().tween(scene.view(), {.time = fadeMs, .alpha = 1, .onComplete = arrive})
                      : engine_.plainTimers().after(scene, 0, arrive);
    updateShields();
    scene.create();
    // create may already have sent the scene away, and Will must not follow its hide.
    if (scene.alive() && !scene.isLeaving_) {
        scene.show(ScenePhase::Will);
    }
}

void SceneManager::takeDown(std::unique_ptr<Scene> scene, Scene* parent) {
    if (!scene) {
        return;
    }
    Scene& leaving = *scene;
    // The engine takes ownership because this can run inside the scene's own calls, which still
    // need the object.
    engine_.freeLater(std::move(scene));
    leaving.fade_.cancel();
    updateShields();
    if (!std::exchange(leaving.isLeaving_, true)) {
        leaving.hide(ScenePhase::Will, parent);
    }
    leaving.hide(ScenePhase::Did, parent);
    leaving.destroy();
    leaving.retire();
    leaving.view().remove();
}

void SceneManager::takeDownOverlays() {
    // The hide calls may show another overlay, so both slots are checked again after each
    // takedown.
    while (fadingOverlay_ || overlay_) {
        takeDown(std::move(fadingOverlay_ ? fadingOverlay_ : overlay_), nullptr);
    }
}

void SceneManager::updateShields() {
    // A fading overlay no longer counts here, but the upper shield stays on until it is gone.
    sceneShield_.isHitTestable = overlay_ != nullptr;
    overlayShield_.isHitTestable = isChanging();
}

} // namespace torvane
