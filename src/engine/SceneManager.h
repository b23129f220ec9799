#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace torvane {

enum class ScenePhase { Will, Did };

/// A screen or an overlay, built afresh for each entry. It hears create, show (Will, and Did on a later frame), hide
/// (Will, Did) and destroy. After destroy it is dead as an Owner and its view is removed; its memory goes at the end of
/// the frame. When the whole engine shuts down only its destructor runs.
class Scene : public Owner {
public:
    /// There from create() on, not yet in the constructor.
    Group& view() const { return *view_; }
    const std::string& sceneName() const { return name_; }

protected:
    virtual void create() {}
    virtual void show(ScenePhase /*phase*/) {}

    /// `parent` is the scene beneath when an overlay is hidden; null when it is replaced or taken down with its scene.
    virtual void hide(ScenePhase /*phase*/, Scene* /*parent*/) {}
    virtual void destroy() {}

private:
    friend class SceneManager;

    Group* view_ = nullptr;
    std::string name_;
    Timer fade_;
    bool isLeaving_ = false;
};

/// Shows one scene and at most one modal overlay over it, at the back of the stage. Any operation may be called from
/// any handler, a scene's own create() included.
class SceneManager : private Owner {
public:
    explicit SceneManager(Engine& engine);

    /// Removes what is shown and enters the scene, fading it in.
    void gotoScene(std::string name, std::unique_ptr<Scene> scene, double fadeMs = 0);

    /// Takes down the overlay and the scene at once.
    void removeScene();

    /// Replaces the overlay. No touch reaches the scene beneath.
    void showOverlay(std::string name, std::unique_ptr<Scene> overlay, double fadeMs = 0);

    /// The overlay takes no more touches, fades out and is removed.
    void hideOverlay(double fadeMs = 0);

    /// Null when there is none; an overlay that is fading out no longer counts.
    Scene* scene() const { return scene_.get(); }
    Scene* overlay() const { return overlay_.get(); }

    /// True until what was last entered or hidden has had its Did phase. Scene and overlay take no touches meanwhile.
    bool isChanging() const;

private:
    void enter(Scene& scene, std::string name, Group& layer, double fadeMs);
    void takeDown(std::unique_ptr<Scene> scene, Scene* parent);
    void takeDownOverlays();
    void updateShields();

    Engine& engine_;
    Group& sceneLayer_;
    Node& sceneShield_;
    Group& overlayLayer_;
    Node& overlayShield_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<Scene> fadingOverlay_;
};

} // namespace torvane
