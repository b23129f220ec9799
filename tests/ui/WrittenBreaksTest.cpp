#include <set>

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/Resources.h"
#include "ui/Label.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

/// The lines of the staged skirmishes that their soldiers say in bubbles; the others are told on a board.
bool isSaidInLesson(std::string_view key) {
    static const std::set<std::string_view> said{"gameT1_5", "gameT1_6", "gameT2_5", "gameT2_6",
                                                 "gameT2_7", "gameT2_8", "gameT2_9", "gameT2_10"};
    return said.contains(key);
}

/// A short Chinese text would otherwise break where the line is full, which may be inside a word or a name.
class WrittenBreaksTest : public UiTest {
protected:
    /// The texts of a language whose keys pass the test, as their lines.
    std::vector<std::pair<std::string, std::string>> lines(std::string_view name,
                                                           const std::function<bool(std::string_view)>& wanted) {
        std::vector<std::pair<std::string, std::string>> found;
        const std::string content = readFile(Language::fileOf(engine.resources().path(""), name));
        for (const auto& [key, text] : parseLanguage(content)) {
            if (wanted(key)) {
                for (const std::string& line : split(text, '\n')) {
                    found.emplace_back(key, line);
                }
            }
        }
        return found;
    }

    /// Each written line of the texts stands on one line of the label.
    void expectOneLineEach(Label& label, const std::function<bool(std::string_view)>& wanted) {
        for (const std::string_view name : {chinese, traditionalChinese}) {
            context.language.set(name);
            label.style.font = context.language.font();
            label.setText("一");
            const double lineHeight = label.height();
            const auto written = lines(name, wanted);
            ASSERT_FALSE(written.empty());
            for (const auto& [key, line] : written) {
                label.setText(line);
                EXPECT_EQ(label.height(), lineHeight) << name << " " << key << ": " << line;
            }
        }
    }
};

TEST_F(WrittenBreaksTest, WhatUnitsSayInBattleBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "gameUI", "bubble");
    expectOneLineEach(stage.get<Label>("text"), [](std::string_view key) {
        return key.starts_with("bubble_") || contains(key, "SkillBubble") || key.ends_with("dyingBubble") ||
               isSaidInLesson(key);
    });
}

TEST_F(WrittenBreaksTest, TheFirstLessonBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "Guidance");
    expectOneLineEach(stage.get<Label>("text"), [](std::string_view key) { return key == "tu0_cv1"; });
}

TEST_F(WrittenBreaksTest, WhatTheStagedSkirmishesTellBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "Guidance", "lesson");
    expectOneLineEach(stage.get<Label>("guidanceText"),
                      [](std::string_view key) { return key.starts_with("gameT") && !isSaidInLesson(key); });
}

TEST_F(WrittenBreaksTest, WhatAlliesCallInTheirBattleStripsBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "gameUI", "dialog");
    expectOneLineEach(stage.get<Label>("text"), [](std::string_view key) {
        return key.starts_with("tu_cv") && key != "tu_cv4" && key != "tu_cv14";
    });
}

TEST_F(WrittenBreaksTest, TheGuideBesideTheSpotlightBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "Spotlight");
    expectOneLineEach(stage.get<Label>("text"), [](std::string_view key) { return key.starts_with("helpStep"); });
}

} // namespace
} // namespace torvane::ui
