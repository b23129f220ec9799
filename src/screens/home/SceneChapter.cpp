/*
 * Shows the landmarks of the prologue and the chapters on a panorama and leads on to the battle or
 * the map behind them. addChapters() runs once the progress records are there and sorts the
 * chapters into locked, just unlocked and open. From then on the animation on a landmark's track 0
 * is its state: touches start "click" or "lock_click", and finishAnimation() decides what follows.
 * The tutorial is started only when the landmarks stand and any scroll to a new chapter is over.
 */
#include "screens/home/SceneChapter.h"

#include <algorithm>

#include "shell/Panorama.h"
#include "shell/Screen.h"
#include "shell/params/BattleParams.h"
#include "shell/params/HomeParams.h"

namespace torvane {

namespace {

constexpr int prologue = 0;

/// The player level that each chapter asks for, from the prologue on.
constexpr int levelGates[] = {0, 1, 6, 18, 28, 28, 28, 28};

constexpr Vec2 worldSize{1880, 768};
constexpr double restingScroll = 200;
/// Room kept between the screen's left edge and the prologue's name when the view rests.
constexpr double captionMargin = 10;
constexpr double scrolledPerMs = 200;
constexpr double captionFadeMs = 300;
constexpr const char* chapterAtlas = "Scenes/UI_images/ChapterUI";

} // namespace

void SceneChapter::createUI() {
    panorama_ = &view().add<Panorama>(worldSize);
    Group& world = panorama_->picture();
    app.ui.layouts.buildInto(world, "ChapterUI", "world");
    app.ui.spineEditor.createEffect(world.get<Group>("Bg"), {"spine/chapter/bigmap", chapterAtlas}, "cloud_loop", {},
                                    {.loop = true});
    // Without records all chapters would look locked, so they are fetched first.
    if (app.serverData.map.empty()) {
        app.api.map.getAllMaps().withRetry().send(*this, [this] { addChapters(); });
    } else {
        addChapters();
    }
}

Group& SceneChapter::place(int chapter) const {
    return panorama_->picture().get<Group>(fmt::format("Chapters.chapter{}", chapter));
}

Vec2 SceneChapter::restingView() const {
    // The prologue stands so near the picture's left edge that the full rest would cut its name in half.
    const double captionLeft = place(prologue).get("caption").contentBounds().left - panorama_->contentPosition().x;
    // The smaller of two scrolls wins. A caption starting at 150 gives -140, which leaves it 10
    // from the edge; one starting at 250 would allow -240, so the usual -200 holds.
    return {std::max(-restingScroll, captionMargin - captionLeft), 0};
}

ui::SkeletonObject& SceneChapter::landmark(int chapter) const {
    return place(chapter).get<ui::SkeletonObject>("landmark");
}

void SceneChapter::addChapters() {
    // During the tutorial the view is left where it is.
    if (!app.help.isHelp()) {
        panorama_->scrollTo(restingView());
    }
    std::vector<int> unlocking;
    for (int chapter = prologue; chapter < std::ssize(levelGates); ++chapter) {
        auto& icon =
            app.ui.spineEditor.init(place(chapter), {fmt::format("spine/chapter/zj_0{}", chapter + 1), chapterAtlas});
        // landmark() finds the skeleton by this name, so it must be set before any callback or
        // touch asks for it.
        icon.name = "landmark";
        icon.toBack();
        icon.onComplete = [this, chapter](int, int) { finishAnimation(chapter); };
        // The common start. Open chapters switch to "loop" below, while those about to unlock keep
        // the lock until the view has reached them.
        icon.setAnimation(0, "lock", true);
        place(chapter)
            .get<ui::Label>("caption.num")
            .setText(text(chapter == prologue ? "synopsis" : fmt::format("map_chapter_{}", chapter)));

        const protocol::ChapterProgress* record = app.serverData.chapter(chapter);
        if (!record) {
            addLocked(chapter);
            continue;
        }
        addOpen(chapter);
        // A chapter with no more than one section on record counts as newly opened, so its
        // unlocking plays on each visit until a second section is there. The prologue is exempt.
        if (chapter != prologue && record->sections.size() <= 1) {
            unlocking.push_back(chapter);
        } else {
            icon.setAnimation(0, "loop", true);
            place(chapter).get("caption").alpha = 1;
        }
    }
    if (unlocking.empty()) {
        app.help.init();
        return;
    }
    const Vec2 target = panorama_->centredOn(place(unlocking.back()).x);
    // Contents move to negative x as the view goes right, hence the minus sign for the duration.
    // The list is captured by copy because the callback can run after this function has returned.
    panorama_->scrollTo(target, -target.x / scrolledPerMs, [this, unlocking] {
        for (const int chapter : unlocking) {
            landmark(chapter).setAnimation(0, "unlock", false);
        }
        app.help.init();
    });
}

void SceneChapter::addLocked(int chapter) {
    onTouchBegan(place(chapter).get("zj_1"),
                 [this, chapter] { landmark(chapter).setAnimation(0, "lock_click", false); });
}

void SceneChapter::addOpen(int chapter) {
    Node& area = place(chapter).get("zj_1");
    onTap(area, [this, chapter] {
        // Taking taps only in "loop" keeps a chapter from being opened while it unlocks or while
        // an earlier press is still playing.
        if (landmark(chapter).currentAnimation(0) == "loop") {
            landmark(chapter).setAnimation(0, "click", false);
        }
    });
    // The tutorial's press opens the chapter at once, without the "click" animation.
    app.help.addBtn(area, std::to_string(chapter), [this, chapter] { open(chapter); });
}

void SceneChapter::finishAnimation(int chapter) {
    ui::SkeletonObject& icon = landmark(chapter);
    const std::string_view finished = icon.currentAnimation(0);
    if (finished == "click") {
        open(chapter);
    } else if (finished == "unlock") {
        // The caption of a newly opened chapter comes in only now; addChapters() shows those of
        // the other open ones at once.
        app.engine.timers().tween(place(chapter).get("caption"), {.time = captionFadeMs, .alpha = 1});
        icon.setAnimation(0, "loop", true);
    } else if (finished == "lock_click") {
        icon.setAnimation(0, "lock", true);
    }
}

void SceneChapter::open(int chapter) {
    if (chapter == prologue) {
        // The prologue has no map of levels and goes straight to its battle.
        app.scenes.gotoScene("SceneLoading", BattleParams{.map = catalog::prologueMap, .sceneName = "SceneGame_Zero"});
    } else if (general().level < levelGates[chapter]) {
        showPopup_Info(text("menuUnlockLevel", levelGates[chapter]));
        // The landmark is still on its finished "click", and addOpen() takes taps only in "loop";
        // without this the chapter could not be pressed again.
        landmark(chapter).setAnimation(0, "loop", true);
    } else {
        app.music.playSoundEffect("common_click");
        // SceneMap also reads this remembered choice, so a mode left over from an earlier visit
        // would open the elite map.
        app.scenes.chosen.isElite = false;
        app.scenes.gotoScene("SceneMap", MapParams{.chapter = chapter});
    }
}

} // namespace torvane
