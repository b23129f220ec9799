/*
 * Loads the sounds of two fixed tables at construction and plays them by name through the engine's
 * Audio. Volumes are set once, after loading, from the stored levels or from defaults. Effects are
 * simply started, while music goes to a channel of its own and its name is remembered, so that
 * asking for the current piece again does not restart it. The same object pauses and resumes the
 * audio with the system's suspend and resume events.
 */
#include "ui/Music.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "ui/AudioBase.h"

namespace torvane::ui {

namespace {

// Music is played on the first channel, but every channel up to the last music channel follows the
// music level rather than the sound level.
constexpr int musicChannel = 1;
constexpr int lastMusicChannel = 2;
constexpr int reservedChannels = 5;
constexpr int musicFadeInMs = 3000;

// Both names share one file, yet playMusic compares names, so going from `uiMusic` to `gameMusic`
// starts the piece again.
constexpr SoundFile musicTable[] = {{"uiMusic", "music/gameMusic.mp3"}, {"gameMusic", "music/gameMusic.mp3"}};

// The names are what playSoundEffect accepts. Numbers in a name and its file can differ:
// `hero1_skill2` plays the file of skill 03.
constexpr SoundFile effectTable[] = {
    {"common_click", "music/common_click_feedback.mp3"},
    {"battle_begin", "music/battle_begin.mp3"},
    {"battle_cheer", "music/battle_cheer.mp3"},
    {"battle_win", "music/battle_win.mp3"},
    {"battle_lose", "music/battle_lose.mp3"},
    {"star1", "music/battledown_star_one.mp3"},
    {"star2", "music/battledown_star_two.mp3"},
    {"star3", "music/battledown_star_three.mp3"},
    {"number_change", "music/battledown_number_change.mp3"},
    {"coin_change", "music/common_coin_change.mp3"},
    {"unlock", "music/common_unlock_success.mp3"},
    {"evolution", "music/common_fraft_success.mp3"},
    {"building_destroy", "music/battle_tower_destroy.mp3"},
    {"reinforcements_arrive", "music/battle_ok_change.mp3"},
    {"hero_revive", "music/battle_hero_revive.mp3"},
    {"sword_attack", "music/battle_sword_attack.mp3"},
    {"arrow_attack", "music/battle_arrow_attack.mp3"},
    {"gun_attack", "music/battle_gun_attack.mp3"},
    {"boom_attack", "music/battle_bomb_attack.mp3"},
    {"cannon_attack", "music/cannonshoot.mp3"},
    {"cannonBoom", "music/cityBeated.mp3"},
    {"hero1_attack1", "music/warrior_attack1.mp3"},
    {"hero1_attack2", "music/warrior_attack2.mp3"},
    {"hero1_skill1", "music/warrior_attack_skill01.mp3"},
    {"hero1_skill2", "music/warrior_attack_skill03.mp3"},
    {"hero1_skill3", "music/warrior_attack_skill02.mp3"},
    {"hero1_die", "music/warrior_die.mp3"},
    {"hero2_attack1", "music/ranger_attack1.mp3"},
    {"hero2_attack2", "music/ranger_attack2.mp3"},
    {"hero2_skill1", "music/ranger_attack_skill01.mp3"},
    {"hero2_skill2", "music/ranger_attack_skill02.mp3"},
    {"hero2_skill3", "music/ranger_attack_skill03.mp3"},
    {"hero2_die", "music/ranger_die.mp3"},
    {"hero3_attack1", "music/paladin_attack1.mp3"},
    {"hero3_attack2", "music/paladin_attack2.mp3"},
    {"hero3_skill1", "music/paladin_attack_skill01.mp3"},
    {"hero3_skill2", "music/paladin_attack_skill02.mp3"},
    {"hero3_skill3", "music/paladin_attack_skill03.mp3"},
    {"hero3_die", "music/paladin_die.mp3"},
    {"hero4_attack1", "music/mage_attack1.mp3"},
    {"hero4_attack2", "music/mage_attack2.mp3"},
    {"hero4_skill1", "music/mage_attack_skill02.mp3"},
    {"hero4_skill2", "music/mage_attack_skill01.mp3"},
    {"hero4_skill3", "music/mage_attack_skill03.mp3"},
    {"hero4_die", "music/mage_die.mp3"},
    {"luckdraw", "music/luckDraw.mp3"},
    {"luckdraw_getItem", "music/luckdraw_getItem.mp3"},
};

/// The game is playable without a sound, so a missing one is reported and left out.
auto loadSounds(Audio& audio, std::span<const SoundFile> table) {
    // Names that share a file share one loaded sound within a table. The string views used as keys
    // stay valid because the tables are static.
    std::map<std::string_view, Sound, std::less<>> byFile;
    decltype(byFile) byName;
    for (const auto& [name, file] : table) {
        try {
            if (!byFile.contains(file)) {
                // The load runs before the entry is made, so a failure leaves no empty sound
                // behind, and the name is missing from the result as well.
                byFile[file] = audio.load(file);
            }
            byName[name] = byFile[file];
        } catch (const FileError& error) {
            log::error("{}", error.what());
        }
    }
    return byName;
}

double volumeOf(int level) {
    // A negative level counts as silence, and the cast keeps the division from dropping the
    // fraction: half of the full level gives 0.5.
    return std::max(level, 0) / static_cast<double>(VolumeLevels::full);
}

} // namespace

std::span<const SoundFile> soundEffectFiles() {
    return effectTable;
}

std::span<const SoundFile> musicFiles() {
    return musicTable;
}

Music::Music(Engine& engine)
    : audio_(engine.audio()), effects_(loadSounds(audio_, effectTable)), music_(loadSounds(audio_, musicTable)) {
    audio_.reserveChannels(reservedChannels);
    const auto& documents = engine.documentsDirectory();
    // Without a documents directory there is nothing to load from, so the default levels apply.
    apply(documents.empty() ? VolumeLevels() : loadVolumeLevels(documents));
    engine.onSystem.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Suspend) {
            audio_.pause();
        } else if (event == SystemEvent::Resume) {
            audio_.resume();
        }
    });
}

void Music::apply(const VolumeLevels& levels) {
    audio_.setMasterVolume(volumeOf(levels.master));
    // Channels count from 1, so the last one is included. Channels 1 and 2 get the music level,
    // those from 3 on the sound level.
    for (int channel = 1; channel <= Audio::channelCount; ++channel) {
        const bool isMusic = channel <= lastMusicChannel;
        audio_.setVolume(channel, volumeOf(isMusic ? levels.music : levels.sound));
        if (isMusic && levels.music <= 0) {
            audio_.pause(channel);
        }
    }
}

void Music::playSoundEffect(std::string_view name) {
    if (const auto effect = effects_.find(name); effect != effects_.end()) {
        audio_.play(effect->second);
    } else {
        log::debug("there's no audio:{}", name);
    }
}

void Music::playMusic(std::string_view name) {
    const auto music = music_.find(name);
    // An unknown name, or one whose file failed to load, returns before the stop, so whatever is
    // playing goes on.
    if (music == music_.end() || name == currentMusic_) {
        return;
    }
    audio_.stop();
    audio_.play(music->second, {.channel = musicChannel, .loop = true, .fadeInMs = musicFadeInMs});
    currentMusic_ = name;
}

void Music::fadeOut(bool forgetMusic) {
    if (forgetMusic) {
        // After `playMusic("uiMusic")` and `fadeOut(false)`, the same request is still taken for
        // the current music and stays silent. Clearing the name lets it start again.
        currentMusic_.clear();
    }
    audio_.stop();
}

} // namespace torvane::ui
