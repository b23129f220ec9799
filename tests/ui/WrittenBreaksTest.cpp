/*
 * Checks that Chinese texts wrap nowhere but at the line breaks written in them. Each test builds
 * a layout into the stage, picks the label that shows the texts and passes a filter for their
 * keys. The shared helper reads the language files, sets each written line on that label and
 * compares the height with that of a single character. The layout has to be built first, since the
 * label brings the width and style that decide where a line wraps.
 */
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
    // The views point at string literals, which live as long as the static set. Two tests use this
    // choice in opposite senses, so a key that starts with gameT is measured either in the bubble
    // or on the board.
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
        // The pairs own their strings, so they outlast the file content read below. A text of
        // several lines gives several entries under the same key.
        std::vector<std::pair<std::string, std::string>> found;
        const std::string content = readFile(Language::fileOf(engine.resources().path(""), name));
        for (const auto& [key, text] : parseLanguage(content)) {
            if (wanted(key)) {
                for (const std::string& line : split(text, '\n')) {
                    // A blank line between paragraphs has nothing to wrap.
                    if (!line.empty()) {
                        found.emplace_back(key, line);
                    }
                }
            }
        }
        return found;
    }

    /// Each written line of the texts stands on one line of the label, after `fill` has put in what the game does.
    void expectOneLineEach(Label& label, const std::function<bool(std::string_view)>& wanted,
                           const std::function<std::string(std::string)>& fill = std::identity()) {
        for (const std::string_view name : {chinese, traditionalChinese}) {
            context.language.set(name);
            // The font follows the language and has to be in place before the height is measured,
            // or the two heights would come from different fonts.
            label.style.font = context.language.font();
            // One character cannot wrap, so its height is that of a single line; a text that wraps
            // makes the label taller than this.
            label.setText("一");
            const double lineHeight = label.height();
            const auto written = lines(name, wanted);
            // Without this, a filter that matches no key would pass with nothing checked. The
            // assertion leaves this helper, not the test that called it.
            ASSERT_FALSE(written.empty());
            for (const auto& [key, line] : written) {
                label.setText(fill(line));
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

/// The names and lines of the pieces of equipment and of the soul gems, which their info bubbles show.
bool describesAPieceOrItsGems(std::string_view key) {
    // The length is checked first so that key[2] exists. A key such as ab_1Describe has the right
    // shape: two characters, an underscore and the ending.
    const bool isPiece = key.size() > 3 && key[2] == '_' && key.ends_with("Describe");
    return isPiece || key.ends_with("_soulDescribe");
}

TEST_F(WrittenBreaksTest, WhatABubbleSaysOfAPieceOrItsGemsBreaksOnlyWhereItsTextDoes) {
    for (const std::string_view table : {"DROPS", "PVPSHOP"}) {
        // Both tables are built into the same stage, so the first has to go before the second is
        // looked up by path.
        stage.removeChildren();
        context.layouts.buildInto(stage, "PoPUI", table);
        Label& label = stage.get<Label>(table == "DROPS" ? "info.label2" : "info.label1");
        expectOneLineEach(label, describesAPieceOrItsGems);
    }
}

TEST_F(WrittenBreaksTest, ASoldiersDetailsBreakOnlyWhereTheirTextDoes) {
    constexpr double popupWidth = 500;
    constexpr double textShare = 0.75;
    constexpr double largerBy = 4;
    context.layouts.buildInto(stage, "Popups", "message");
    Label& label = stage.get<Label>("text");
    // The wrap width becomes 500 * 0.75 = 375 points. The helper replaces nothing in the style but
    // the font, so this width and the larger size hold for both languages.
    label.style.wrapWidth = popupWidth * textShare;
    label.style.size += largerBy;
    expectOneLineEach(label, [](std::string_view key) { return key.ends_with("DetailedInfo"); });
}

TEST_F(WrittenBreaksTest, TheWelcomeLetterBreaksOnlyWhereItsTextDoes) {
    context.layouts.buildInto(stage, "MailDetailUI");
    expectOneLineEach(stage.get<Label>("letter.message"), [](std::string_view key) { return key == "server_welcome"; });
}

TEST_F(WrittenBreaksTest, AHerosSkillsBreakOnlyWhereTheirTextDoesWhateverTheirFigure) {
    context.layouts.buildInto(stage, "PoPUI", "SKILL");
    const auto isHeroSkill = [](std::string_view key) {
        return key.starts_with("hero") && contains(key, "skill") && key.ends_with("Describe");
    };
    expectOneLineEach(stage.get<Label>("grp.label"), isHeroSkill, [](std::string line) {
        // The placeholder is filled with a wide figure before measuring, because the line has to
        // fit with the number in it. A line without [0] is measured as it stands.
        if (const size_t at = line.find("[0]"); at != std::string::npos) {
            line.replace(at, 3, "999.9");
        }
        return line;
    });
}

TEST_F(WrittenBreaksTest, ANoticeBreaksOnlyWhereItsTextDoesWhateverItsPrice) {
    context.layouts.buildInto(stage, "overlayUI_all_objs", "PVP");
    expectOneLineEach(
        stage.get<Label>("grp.label"), [](std::string_view key) { return key.starts_with("overlay_"); },
        [](std::string line) {
            // As with the skills, the three characters of the placeholder give way to a longer
            // price, here of five.
            if (const size_t at = line.find("[0]"); at != std::string::npos) {
                line.replace(at, 3, "1,200");
            }
            return line;
        });
}

} // namespace
} // namespace torvane::ui
