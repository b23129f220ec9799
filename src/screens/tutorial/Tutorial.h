#pragma once

#include "screens/tutorial/HelpSteps.h"
#include "shell/Help.h"

namespace torvane {

class App;
class Spotlight;

/// Leads the player through the stages of the main tutorial and, later, through the guides, and keeps the progress on
/// the server. It never presses anything or changes the scene: a step waits until its control is there.
class Tutorial final : public HelpScript {
public:
    explicit Tutorial(App& app);

    void init() override;
    void other(std::string_view key) override;
    void clearSpotlight() override;
    bool hasFeatureGuide(int playerLevel) const override { return !featureAt(playerLevel).empty(); }

private:
    /// Null when the step's scene or control is not there.
    const HelpControl* controlOf(const HelpStep& step) const;
    /// False when there is no control to point at.
    bool show(const HelpStep& step, Action onPressed);

    HelpSteps stage() const { return stageSteps(progress_.stage, progress_.isResumed); }
    void addStep2();
    void setServerHelp();
    void finishHelp();

    /// The guided feature that opens at a level; empty when there is none.
    std::string_view featureAt(int playerLevel) const;
    /// Whether the guide's first step is on this screen.
    bool startsHere(std::string_view guide) const;
    std::string_view dueGuide() const;
    void openInit();
    /// Counts a press of a guide's control, unless it has not done what the step asks.
    void pressOpenHelp();
    void addOpenHelp();

    App& app_;
    HelpProgress& progress_;
    Handle<Spotlight> spotlight_;
    /// Where the main tutorial last looked for its step.
    std::string lastScene_;
    /// The guide that the step of the progress counts in.
    std::string_view guide_;
    /// The guide speaks in it whatever language is chosen later.
    const std::string startFont_;
};

} // namespace torvane
