#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/ItemId.h"
#include "shell/ScreenTable.h"
#include "shell/params/HomeParams.h"
#include "shell/params/NoticeParams.h"

namespace torvane {

class OriginalScene;

/// What the player has picked, kept from one screen to the next.
struct Selections {
    std::string soldier = "soldier1";
    catalog::ItemId item{.heroType = 1, .equipmentType = catalog::weaponType, .quality = 1};
    bool isElite = false; ///< The map shows the elite levels.
};

/// The only road between screens. It keeps the history to go back along and the stack of overlays, and decides when the
/// top bar shows. Asking for a screen that is not in the table changes nothing.
class SceneWrapper {
public:
    struct Entry {
        std::string name;
        ScreenParams params;
    };

    explicit SceneWrapper(App& app) : app_(app) {}

    Selections chosen;

    /// Saves the game, ends every managed timer and builds the scene afresh, unless it is the current one.
    void gotoScene(std::string name, ScreenParams params = {});

    /// Only the top overlay exists: the one that it covers is destroyed, and built again when this one closes.
    void showOverlay(const std::string& name, const ScreenParams& params = {});
    void showNotice(NoticeParams notice) { showOverlay("SceneOverlay_all", ScreenParams(std::move(notice))); }
    void hideOverlay();

    /// Forgets the overlays; the one on screen stays.
    void clearOverlay() { overlays_.clear(); }

    void previous();

    /// From the result screen back to the screen that started the battle.
    void restartGame();

    /// Back to the map, as it was last entered.
    void nextGame(bool isElite);

    void resetInfo() { chosen = {}; }

    /// Empty when there is none.
    std::string sceneName() const;
    std::string overlayName() const;
    bool isCurrentScene(std::string_view name) const { return sceneName() == name; }

    /// Null before the first scene.
    OriginalScene* currentScene() const;
    const std::vector<Entry>& history() const { return history_; }

private:
    void record(const Entry& entry);
    void passOnMaps(Entry& entry);

    App& app_;
    std::vector<Entry> history_;
    std::vector<Entry> overlays_;
    MapParams nextMapParams_;
    catalog::MapId lastBattleMap_;
};

} // namespace torvane
