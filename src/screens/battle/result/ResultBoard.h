#pragma once

#include "catalog/Drops.h"
#include "engine/Node.h"
#include "shell/params/BattleParams.h"

namespace torvane {

class App;

namespace ui {
class SkeletonObject;
}

/// What the result screen has to show. The server's answer may still change a figure until its turn has come.
struct ResultFigures {
    int coins = 0;
    int diamonds = 0;
    int experience = 0;
    int rank = 0;
    std::vector<catalog::DroppedItem> items;
    std::string opponent;
};

/// The animated part of the result screen: the mode's skeleton plays its steps in turn, and their events bring in the
/// figures. It lies on the design canvas.
class ResultBoard final : public Group {
public:
    ResultBoard(Engine& engine, App& app, const ResultParams& result, ResultFigures figures);

    ResultFigures figures;

private:
    void chooseLanguage();
    void playNextStep();
    void handleEvent(const std::string& event);
    Group& reveal(std::string_view element);
    void showItems();
    void showTitle();

    App& app_;
    bool hasWon_;
    std::vector<std::string> steps_;
    size_t nextStep_ = 0;
    ui::SkeletonObject& skeleton_;
    Group& elements_;
};

} // namespace torvane
