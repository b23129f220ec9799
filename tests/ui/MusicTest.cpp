/*
 * Checks when the music hands a file to the player, and which volume levels are read back from the
 * database in the scratch folder.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "ui/AudioBase.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

using MusicTest = UiTest;

TEST_F(MusicTest, MusicStartsOnceUntilItIsForgotten) {
    std::vector<std::string> played;
    engine.audio().onPlay.connect(stage, [&played](std::string_view file) { played.emplace_back(file); });
    Music& music = context.music;
    music.playMusic("gameMusic");
    music.playMusic("gameMusic");
    // The track starts again after fadeOut(true) but not after this call, so a fade with `false`
    // leaves it remembered as playing.
    music.fadeOut(false);
    music.playMusic("gameMusic");
    music.playSoundEffect("elf_die");
    music.playSoundEffect("hero1_skill2");
    music.fadeOut(true);
    music.playMusic("gameMusic");
    EXPECT_THAT(played,
                testing::ElementsAre("music/gameMusic.mp3", "music/warrior_attack_skill03.mp3", "music/gameMusic.mp3"));
}

TEST_F(MusicTest, TheFirstRunSeedsTheLevelsAndLaterRunsKeepThem) {
    {
        // Opened without the create flag, so this throws unless the fixture has already made the
        // file. The inner block closes the connection before the levels are read again.
        SQLite::Database database((scratch.path() / "audiobase.db").string(), SQLite::OPEN_READWRITE);
        EXPECT_EQ(database.execAndGet("SELECT count(*) FROM audios WHERE value = 10").getInt(), 3);
        database.exec("UPDATE audios SET value = '-7' WHERE name = 'music'; DELETE FROM audios WHERE name = 'sound'");
    }
    // The deleted row reads as 10, and the stored -7 comes back unchanged.
    EXPECT_THAT(loadVolumeLevels(scratch.path()), testing::FieldsAre(10, -7, 10));

    write("audiobase.db", "This is no database, whatever its name says.");
    EXPECT_THAT(loadVolumeLevels(scratch.path()), testing::FieldsAre(10, 10, 10));
}

} // namespace
} // namespace torvane::ui
