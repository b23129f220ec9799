#include <gmock/gmock.h>

#include <map>

#include "engine/Fonts.h"
#include "engine/Text.h"

namespace torvane {
namespace {

/// The lines of a text wrapped at so many of its Chinese characters, each line followed by "|".
std::string wrapped(Fonts& fonts, const std::string& text, double characters) {
    constexpr double size = 20; // A Chinese character is as wide as the size.
    std::map<double, std::string> lines;
    for (const TextRun& run : fonts.layOut(text, {.size = size, .wrapWidth = characters * size}).runs) {
        lines[run.origin.y] += run.text;
    }
    std::string joined;
    for (const auto& [baseline, line] : lines) {
        joined += line + "|";
    }
    return joined;
}

TEST(TextWrap, ChineseEndsALineAfterAPhraseWhereThatCostsNoLineMore) {
    struct Case {
        std::string text;
        double characters;
        std::string lines;
    };
    const std::vector<Case> cases{
        {"风暴女巫伊索德加入队伍，另赠一万金币和百点体力。", 13, "风暴女巫伊索德加入队伍，|另赠一万金币和百点体力。|"},
        {"守住城门，击退敌军，赢得胜利！", 12, "守住城门，击退敌军，|赢得胜利！|"},
        {"風暴女巫加入隊伍，另贈金幣。", 10, "風暴女巫加入隊伍，|另贈金幣。|"},
        {"一座城、两座塔", 5, "一座城、|两座塔|"},
        // A phrase that ends early on its line keeps the line full.
        {"好的，我们从第一章出发去远方吧", 10, "好的，我们从第一章出|发去远方吧|"},
        // Ending at the comma would take a third line.
        {"敌人攻破了城门，骑士们快回来守住城堡吧", 10, "敌人攻破了城门，骑士|们快回来守住城堡吧|"},
        // No line begins with a closing mark, and a number stays whole.
        {"一二三四五。六七", 4.5, "一二三四|五。六七|"},
        {"另赠10,000金币", 4, "另赠|10,000|金币|"},
        {"1234567890。", 6.5, "123456789|0。|"},
        {"Hold the castle\ngate", 4.25, "Hold the|castle|gate|"},
    };
    Fonts fonts;
    for (const Case& row : cases) {
        EXPECT_EQ(wrapped(fonts, row.text, row.characters), row.lines) << row.text;
    }
}

} // namespace
} // namespace torvane
