/*
 * Builds the scrolling main menu and sends presses on its buildings and side buttons to their
 * screens. Entry has two stages: the background and side buttons are made first, then a short
 * delay after the show enter() adds the buildings, fills the head, fades the controls in and asks
 * for news. Scrolling moves the three layers by different shares and fades the buildings beside
 * the left column. The map of buildings ties the parts together: presses, badges and the guide
 * look them up by key, and while it is empty refreshScene leaves everything to enter().
 */
#include "screens/home/SceneMenu.h"

#include "screens/home/FeatureButton.h"
#include "screens/home/StoryHook.h"
#include "shell/Marquee.h"
#include "shell/Panorama.h"
#include "shell/Screen.h"

namespace torvane {

/// A building of the panorama and the screen that it opens.
struct MenuFeature {
    // The values index both layerLooks and layers_, so the order here must match the order of
    // those arrays.
    enum Layer { Far, Middle, Near };

    const char* key;
    const char* skeleton;
    Layer layer;
    Vec2 place; ///< From the panorama's left edge and its middle line.
    const char* caption;
    const char* event;
    const char* screen;
    bool isOverlay = false;
    /// How far the top of the hit area comes down, leaving the caption of the building just above to that building.
    double hitLowered = 0;
};

namespace {

using enum MenuFeature::Layer;

// The entries have static storage, which lets the press handlers keep references to them and
// features_ keep views of their keys. A place may lie beyond the panorama's width of 1600, because
// the layers outrun the scroll: after a scroll of 464 the middle layer has moved by 464 * 1.5 =
// 696, which brings x 1720 to 1024.
constexpr MenuFeature features[] = {
    {"playBtn", "btn_zhanyi", Near, {870, 130}, "menu_1", "Btn_Story", "SceneChapter"},
    {"expeditionBtn", "btn_yuanzheng", Middle, {1720, -100}, "menu_2", "Btn_Expedition", "SceneExpeditionMap"},
    {"shopBtn", "btn_jiaoyi", Middle, {320, -110}, "menu_3", "Btn_Market", "treasureShop", true},
    {"pvpBtn", "btn_vs", Middle, {792, -100}, "menu_4", "Btn_PVP", "ScenePvPPrepare"},
    {"challengeBtn", "btn_tuita", Middle, {1100, 0}, "menu_5", "Btn_Siege", "SceneChallenge", false, 40},
    {"bossBtn", "btn_boss", Far, {1100, -130}, "menu_6", "Btn_Boss", "SceneBossChallenge"},
    {"mineBtn", "btn_duokuang", Middle, {1520, 100}, "menu_7", "Btn_Mining", "SceneMine_prepare"},
    {"luckdrawBtn", "btn_choujiang", Middle, {550, 0}, "menu_8", "Btn_Chest", "SceneLuckdraw"}};

struct LayerLook {
    const char* name;
    const char* skeleton;
    /// The share of the scrolled distance by which the layer runs ahead.
    double parallax;
    // The loops take consecutive tracks from here, so that they play side by side: the four of bg2
    // run on tracks 2 to 5. Unfilled places in loops are empty and use no track.
    int firstTrack;
    std::array<std::string_view, 4> loops;
};

constexpr LayerLook layerLooks[] = {
    {"bg3", "spine/menu/menu_3", 0.2, 1, {"boss_loop"}},
    {"bg2", "spine/menu/menu_2", 0.5, 2, {"ship_loop", "bird_loop", "cloud_loop", "flag_loop"}},
    {"bg1", "spine/menu/menu_1", 0.9, 0, {"hero_loop"}}};

constexpr Vec2 panoramaSize{1600, 640};
// Its y is the middle line of the panorama, 320. Places of buildings count from that line, so a y
// of 130 becomes 450 in the layer.
constexpr Vec2 sceneryOrigin{568, panoramaSize.y / 2};
constexpr double entryDelayMs = 200;
constexpr double fadeInMs = 300;
constexpr double guideScrollMs = 500;
constexpr double avatarScale = 0.65;
/// Between a caption and the right edge of the opening view.
constexpr double captionMargin = 4;
constexpr int bonusDays = 7;

void addGlow(App& app, Group& button) {
    icons::createSoulEffect(app, 1, 0, button, true, 0.85)->toBack();
}

} // namespace

void SceneMenu::createBackground() {
    panorama_ = &view().add<Panorama>(panoramaSize);
    panorama_->onScroll = [this] { followScroll(); };
    for (size_t index = 0; index < layers_.size(); ++index) {
        const LayerLook& look = layerLooks[index];
        layers_[index] = &panorama_->picture().add();
        layers_[index]->name = look.name;
        auto& scenery = app.ui.spineEditor.init(*layers_[index], {look.skeleton, menuAtlas}, sceneryOrigin);
        int track = look.firstTrack;
        for (const std::string_view loop : look.loops) {
            if (!loop.empty()) {
                scenery.setAnimation(track++, loop, true);
            }
        }
    }
    addMarquee(app, view(), MarqueeMode::Endless);
}

// Layers shift in addition to the scrolling of the picture: at a content position of -200 they get
// x values of -40, -100 and -180 from far to near. Before enter() there are no buildings, and the
// second loop does nothing.
void SceneMenu::followScroll() {
    for (size_t index = 0; index < layers_.size(); ++index) {
        layers_[index]->x = layerLooks[index].parallax * panorama_->contentPosition().x;
    }
    for (const auto& [key, building] : features_) {
        building->fadeBeside(leftColumn_);
    }
}

void SceneMenu::createUI() {
    app.topBar.initAlpha();
    wireSideButtons();
    showSideButtons();
    onTouchBegan(node("headSmall"), [this] { app.scenes.showOverlay("ScenePlayerOverlay"); });
}

void SceneMenu::wireSideButtons() {
    const auto opensScene = [this](const char* path, const char* event, const char* scene) {
        // The handler outlives this helper call, so it copies the three pointers; a capture by
        // reference would be left dangling.
        onClick(path, [=, this] {
            app.flurry.add(event);
            app.scenes.gotoScene(scene);
        });
    };
    const auto opensOverlay = [this](const char* path, const char* event, const char* overlay) {
        onClick(path, [=, this] {
            app.flurry.add(event);
            app.scenes.showOverlay(overlay);
        });
    };
    opensScene("left.ranking", "Btn_Ranking", "ScenePvPOverlay_ranking");
    opensScene("left.dayReward", "Btn_DailyReward", "SceneDayReward");
    opensScene("left.mail", "Btn_Mail", "SceneMail");
    opensOverlay("right.firstRecharge", "Btn_FirstBuy", "SceneFirstRecharge");
    opensOverlay("right.day7", "Btn_LoginBonus", "SceneSevenDayOverlay");
    onClick("right.activity", [this] { app.scenes.showOverlay("SceneDayActivity"); });
    app.help.addBtn(button("right.day7"), "day7");

    addGlow(app, group("right.activityGlow"));
    addGlow(app, group("right.firstRechargeGlow"));
    if (general().signedToday == 0) {
        addGlow(app, group("left.dayRewardGlow"));
    }
}

void SceneMenu::showSideButtons() {
    const bool hasPaid = general().buyDiamondCount > 0 || general().monthCardCount > 0;
    node("right.firstRecharge").isVisible = node("right.firstRechargeGlow").isVisible = !hasPaid;
    // The button goes away only when the seventh day is reached and also signed. On day 7 with
    // sevenSigned at 0 it is still shown.
    node("right.day7").isVisible = general().sevenDay != bonusDays || general().sevenSigned != 1;
}

void SceneMenu::didShow() {
    after(entryDelayMs, [this] { enter(); });
}

void SceneMenu::enter() {
    // The box has to be complete before followScroll below, which fades the buildings against it.
    // It covers right.activity together with the three buttons on the left.
    leftColumn_ = node("right.activity").contentBounds();
    for (const char* side : {"left.ranking", "left.dayReward", "left.mail"}) {
        leftColumn_ = leftColumn_.united(node(side).contentBounds());
    }
    for (const MenuFeature& feature : features) {
        addFeature(feature);
    }
    followScroll();
    fillHead();
    for (const char* part : {"left", "right", "headSmall"}) {
        app.engine.timers().tween(node(part), {.time = fadeInMs, .alpha = 1});
    }
    app.topBar.showAlphaTrans();
    // destroyUI switches this off under the same condition, so the two tests must stay alike.
    if (app.re.channelFollowsPlayer()) {
        app.flurry.controlBuo(true);
    }
    refreshRedDots();
    guide(); // Last, as it may leave the menu.
}

void SceneMenu::addFeature(const MenuFeature& feature) {
    auto& building = layers_[feature.layer]->addAt<FeatureButton>(feature.place + Vec2(0, sceneryOrigin.y), app,
                                                                  feature.key, feature.skeleton, feature.caption);
    // A wide screen ends just past the buildings at the right of the opening view, which their captions would cross.
    if (feature.place.x < app.engine.width()) {
        // Buildings placed beyond the opening view keep their captions where they are, as they
        // come into sight only by scrolling.
        building.keepCaptionLeftOf(app.engine.width() - captionMargin);
    }
    building.lowerHitTop(feature.hitLowered);
    building.onPress = [this, &feature] { press(feature); };
    // The help gets the same handler as the building, so it has to be set first. A guided press
    // then goes through the same lock and unlock checks.
    app.help.addBtn(building.hitArea(), feature.key, building.onPress);
    features_[feature.key] = &building;
}

bool SceneMenu::isUnlocked(std::string_view key) const {
    // Reaching the unlock level is enough: a feature that unlocks at 10 opens at level 10.
    return general().level >= app.catalog.menus.menuUnlockLevel(key);
}

void SceneMenu::press(const MenuFeature& feature) {
    if (isClicked_) {
        return;
    }
    app.music.playSoundEffect("common_click");
    if (!isUnlocked(feature.key)) {
        showPopup_Info(text("menuUnlockLevel", app.catalog.menus.menuUnlockLevel(feature.key)));
        return;
    }
    // Set after the lock check, so a press on a locked building does not block the others. It
    // holds until the click has finished and calls back.
    isClicked_ = true;
    features_.at(feature.key)->click([this, &feature] {
        // Cleared before the screen opens: an overlay leaves this menu in place, and its buildings
        // must answer again afterwards.
        isClicked_ = false;
        app.flurry.add(feature.event);
        if (feature.isOverlay) {
            app.scenes.showOverlay(feature.screen);
        } else {
            app.scenes.gotoScene(feature.screen);
        }
    });
}

void SceneMenu::fillHead() {
    label("headSmall.name").setText(general().name);
    label("headSmall.lv").setText(fmt::format("{}{}", text("lv"), general().level));
    Group& avatar = group("headSmall.head_s_bg");
    // refreshScene fills the head again, so the old avatar and badge are removed first or they
    // would pile up.
    avatar.removeChildren();
    icons::createPlayerhead(app, avatar, general().profile).setScale(avatarScale);
    Group& vip = group("headSmall.vip");
    vip.removeChildren();
    icons::createVipBadge(app, vip, general().isVip);
}

// At most one branch runs, in order of precedence: help already in progress, help waiting to open,
// the seven-day bonus, then the daily reward.
void SceneMenu::guide() {
    if (app.help.isHelp()) {
        app.help.init();
    } else if (app.help.isOpenHelp()) {
        // Exactly at the unlock level of the arena the guide turns to pvpBtn, at other levels to
        // bossBtn. Help starts from the callback of the scroll, when the building has reached its
        // place.
        const bool isArena = general().level == app.catalog.menus.menuUnlockLevel("pvpBtn");
        const double screenX = features_.at(isArena ? "pvpBtn" : "bossBtn")->localToContent().x;
        panorama_->scrollTo({-screenX / 2, 0}, guideScrollMs, [this] { app.help.init(); });
    } else if (general().sevenDay < bonusDays && general().sevenSigned == 0) {
        // The order of the test matters: the exchange runs only while today is unsigned, so the
        // flag is not used up on a day that has nothing to offer. Once used, it keeps later
        // entries from jumping to the reward again.
        app.scenes.showOverlay("SceneSevenDayOverlay");
    } else if (general().signedToday == 0 && std::exchange(app.help.isFirstOverlayDayReward, false)) {
        app.scenes.gotoScene("SceneDayReward");
    }
}

void SceneMenu::refreshScene() {
    if (features_.empty()) {
        return; // The entry is still to come, and draws all of this.
    }
    fillHead();
    showSideButtons();
    refreshRedDots();
}

void SceneMenu::refreshRedDots() {
    // The old hook goes first, so repeated refreshes leave one at most. When the story is not
    // open, or its step or place is out of range, none takes its place.
    storyHook_.remove();
    if (const auto& story = app.serverData.juqing; story && story->isOpen()) {
        storyHook_ = addStoryHook(app, *layers_[Middle], *story);
    }
    app.tips.resetTable();
    app.topBar.setRedTips();
    // The marks are set from the data at hand and again when the reply comes. The storing step
    // captures the top bar alone, not the menu, while the badges belong to the menu and are drawn
    // through send.
    app.api.users.getRedData()
        .alsoStoring([&bar = app.topBar](const protocol::TipsData&) { bar.setRedTips(); })
        .send(*this, [this] { drawBadges(); });
}

void SceneMenu::drawBadges() {
    const protocol::TipsData& changes = app.serverData.tipsdata;
    app.tips.refreshOnce(button("left.mail"), changes.mailCount);
    app.tips.refreshOnceWithoutNumber(button("left.ranking"), changes.pvpRankChange);
    app.tips.refreshOnceWithoutNumber(button("left.dayReward"), general().signedToday == 0);

    features_.at("shopBtn")->setBadge(changes.shopRefresh);
    features_.at("luckdrawBtn")->setBadge(changes.awardFree);
    // Without a value in pvpNewRecord there is no badge, even if the rank has changed. With one,
    // either a new record or a changed rank is enough.
    features_.at("pvpBtn")->setBadge(changes.pvpNewRecord.has_value() &&
                                     (*changes.pvpNewRecord || changes.pvpRankChange));
    features_.at("mineBtn")->setBadge(general().mineralsCoins > 0);
    // The last three badges also ask for the unlock, so a locked building does not call for
    // attention.
    features_.at("expeditionBtn")->setBadge(isUnlocked("expeditionBtn") && general().expeditionFight);
    features_.at("bossBtn")->setBadge(isUnlocked("bossBtn") && !general().bossNew.empty());
    features_.at("challengeBtn")->setBadge(isUnlocked("challengeBtn") && !general().towerNew.empty());
}

void SceneMenu::destroyUI() {
    if (app.re.channelFollowsPlayer()) {
        app.flurry.controlBuo(false);
    }
}

} // namespace torvane
