#pragma once

#include "screens/battle/prepare/TeamSlots.h"
#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

namespace catalog {
struct LevelRecord;
}

/// Team preparation: the player picks a hero and soldiers for a level, and every change is saved at once. The team is
/// the mirror's, so that what a level forces on it reaches the battle without being sent.
class ScenePrepare final : public OriginalSceneNew {
public:
    ScenePrepare(App& app, const PrepareParams& params);

private:
    using Names = std::vector<std::string>;

    void createUI() override;
    void wireButtons();
    void load();
    void showTeam();
    void saveTeam(Action onSaved = {}, std::optional<protocol::SoldierTable> unlocked = {});

    void fitHeroToLevel();
    void drawHeroes();
    void chooseHero(protocol::Id id);
    bool allows(const protocol::HeroProgress& hero) const;

    void fitSoldiersToLevel();
    void drawSoldiers();
    void tapSoldier(const std::string& name);
    void addSoldier(size_t slot, const std::string& name, Action onAdded);
    void removeSoldier(size_t slot, Action onRemoved);
    void dismiss(size_t slot);
    void finishMove();
    /// False, after offering the way to the castle, when one of them costs more food than it can hold.
    bool checkFood(const Names& soldiers);

    void offerSlot();
    void offerSoldier(const std::string& name);
    void unlockSoldier(const std::string& name);

    /// The one-key team: buys what the level's recommended team lacks, then puts that team in place.
    void configSoldiers();
    void offerSlotForConfig();
    void offerSoldiersForConfig(const Names& locked);
    void addConfiguredSoldiers();

    Group& makeGrid(std::string_view panel) const;
    Group& soldierCell(const std::string& name) const { return soldierGrid_->get<Group>(name); }
    protocol::Team& team() const { return app.serverData.teams[protocol::TeamType::Team]; }
    Names members() const;
    const protocol::HeroProgress* chosenHero() const;
    int levelOf(const std::string& soldier) const;

    PrepareParams params_;
    const catalog::LevelRecord& level_;
    std::optional<TeamSlots> slots_;
    Group* heroGrid_ = nullptr;
    Group* soldierGrid_ = nullptr;

    /// The team is loaded and no icon is on its way.
    bool isEditable_ = false;
};

} // namespace torvane
