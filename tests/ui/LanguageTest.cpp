/*
 * Checks how texts are read from a language file, filled with values and switched at run time, and
 * how numbers are written out. Parsing, filling and number format are tested as plain functions;
 * the switch goes through the Language of the shared context.
 */
#include "ui/Language.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

using LanguageTest = UiTest;

TEST(LanguageFile, SplitsEachLineAtItsLastSeparatorWithATextAfterIt) {
    std::vector<std::string> found;
    // A separator with nothing after it does not count, so "tail = x = " splits at the one before.
    // Lines without a key, a text or a separator are skipped. A written \n becomes a line break,
    // and the carriage return is dropped.
    for (const auto& [key, text] : parseLanguage("a = b = c\nempty = \n = x\nplain\nlines = 1\\n2\r\ntail = x = \n")) {
        found.push_back(key + "|" + text);
    }
    EXPECT_THAT(found, testing::ElementsAre("a = b|c", "lines|1\n2", "tail|x = "));
}

TEST(LanguageFile, PlaceholdersAreFilledLiterallyAndOnce) {
    // The inserted "%s[1]" is not searched again, and [2], which has no value, stays as it is.
    EXPECT_EQ(fillPlaceholders("[0] and [1], [0] [2] [x] [", {"%s[1]", "$1"}), "%s[1] and $1, %s[1] [2] [x] [");
}

TEST_F(LanguageTest, ASwitchChangesTextsAndFontAndAMissingKeyIsAnError) {
    Language& language = context.language;
    language.set(traditionalChinese);
    EXPECT_EQ(language["ok"], "確定");
    EXPECT_EQ(language.font(), systemFontBold);

    // An unknown language gives the English texts.
    language.set("Klingon");
    EXPECT_THAT(language.format("overlay_buyGems", 1200), testing::HasSubstr("for 1,200 diamonds"));
    EXPECT_EQ(language.font(), systemFontBold);

    language.set(chinese);
    EXPECT_EQ(language.font(), "BDZongYi-A001");
    EXPECT_FALSE(language.find("no_such_key"));
    EXPECT_THROW(language["no_such_key"], FileError);
}

TEST(NumberFormat, GroupsTheWholePartInThrees) {
    // The product in the second last case is slightly above 30 in binary and must not show it.
    // Zero loses its minus sign, and 1e14 is left in exponent form without grouping.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {-0.0, "0"},
                                                    {999, "999"},
                                                    {1000, "1,000"},
                                                    {1234567, "1,234,567"},
                                                    {-123, "-123"},
                                                    {-1234, "-1,234"},
                                                    {1234.5678, "1,234.5678"},
                                                    {(1.3 - 1) * 100, "30"},
                                                    {1e14, "1e+14"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numToEngilshNum(number), text);
    }
}

} // namespace
} // namespace torvane::ui
