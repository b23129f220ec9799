/*
 * Runs one line of text after another through a clipped window. showNextLine() picks the line,
 * show() slides it across, and the end of the slide calls showNextLine() again, so the chain keeps
 * itself going. Queued announcements come before tips, and each is gone from the queue once its
 * turn starts.
 */
#include "shell/Marquee.h"

#include "base/Strings.h"
#include "catalog/ItemId.h"
#include "catalog/UnitId.h"
#include "client/ServerData.h"
#include "engine/Image.h"
#include "shell/App.h"
#include "shell/Help.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr double stripWidth = 960;
constexpr double windowWidth = 650;
constexpr double aboveCentre = 200;
constexpr double msPerPoint = 8;
constexpr double textSize = 30;

constexpr Color tipColour{1, 1, 1};
constexpr Color newsColour{1, 0.85, 0};
constexpr Color ownNewsColour{0.85, 1, 0};

// Endings of the language keys, so that 110 stands for "system_110".
constexpr int tipNumbers[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 110, 111, 112};
constexpr int equipmentWon = 2021;

/// A word of the announcements of these types, and the language key of what stands for it.
struct Placeholder {
    int firstType;
    int lastType;
    std::string_view word;
    std::string_view key;
};

// Both ends of a range count. The rows apply from top to bottom, each to the result of the one
// before. The closing "#" keeps "#1#" from matching inside "#10#" or "#100#".
constexpr Placeholder placeholders[] = {{21, 29, "#player#", "user_player"},
                                        {21, 29, "#become#", "user_become"},
                                        {2010, 2018, "#attack#", "user_pvp"},
                                        {2010, 2018, "#100#", "user_top100"},
                                        {2010, 2018, "#70#", "user_top70"},
                                        {2010, 2018, "#40#", "user_top40"},
                                        {2010, 2018, "#20#", "user_top20"},
                                        {2010, 2018, "#10#", "user_top10"},
                                        {2010, 2018, "#5#", "user_top5"},
                                        {2010, 2018, "#3#", "user_top3"},
                                        {2010, 2018, "#2#", "user_top2"},
                                        {2010, 2018, "#1#", "user_top1"},
                                        {2019, 2019, "#pvpall#", "user_win"},
                                        {2020, 2020, "#mineral1#", "user_attack"},
                                        {2020, 2020, "#mineral2#", "user_attack_mineral"},
                                        {2020, 2020, "#coin#", "user_coins"},
                                        {equipmentWon, equipmentWon, "#award#", "user_award"}};

std::string wordsOf(const protocol::Announcement& news, const ui::Language& language) {
    std::string words = news.content;
    for (const auto& [firstType, lastType, word, key] : placeholders) {
        if (news.announcementType >= firstType && news.announcementType <= lastType) {
            words = replaceAll(words, word, language[key]);
        }
    }
    // This type also gets the hero and the piece appended after the replaced text. A name that the
    // language lacks becomes an empty string here.
    if (news.announcementType == equipmentWon) {
        words += language.find(catalog::heroName(news.heroType)).value_or("") + language["user_eq"] +
                 language.find(catalog::getEquipmentName(news.heroType, news.equipmentType, news.quality)).value_or("");
    }
    return words;
}

class Marquee final : public Group {
public:
    Marquee(Engine& engine, App& app, MarqueeMode mode) : Group(engine), app_(app), mode_(mode) { name = "marquee"; }

    void start() {
        Image& strip = add<Image>("images/menu_notice.png");
        strip.stretchTo({stripWidth, strip.height()});
        window_ = &add();
        window_->name = "window";
        window_->clip = Box::around({}, {windowWidth, strip.height()});
        showNextLine();
    }

private:
    void showNextLine() {
        if (auto& queue = app_.serverData.userAnnouncement; !queue.empty()) {
            // Moved out before erase() destroys the element, because wordsOf() still needs it
            // afterwards.
            const protocol::Announcement news = std::move(queue.front());
            queue.erase(queue.begin());
            show(wordsOf(news, app_.language), news.msgType == news.ownMessage ? ownNewsColour : newsColour);
        } else if (mode_ == MarqueeMode::Endless) {
            show(app_.language[fmt::format("system_{}", takeTip())], tipColour);
        } else {
            remove();
        }
    }

    // Deals the tips like a shuffled pack: all twelve come up once before any returns. Only a new
    // shuffle can bring the same tip twice in a row.
    int takeTip() {
        if (tips_.empty()) {
            tips_.assign(std::begin(tipNumbers), std::end(tipNumbers));
            engine().random().shuffle(tips_);
        }
        const int tip = tips_.back();
        tips_.pop_back();
        return tip;
    }

    void show(std::string words, Color colour) {
        window_->removeChildren();
        ui::Label& line = app_.ui.addLabel(*window_, {windowWidth / 2, 0}, std::move(words), textSize);
        line.name = "line";
        // With the anchor at its left edge, the line starts just outside the right end of the
        // window, at x = 325.
        line.anchorX = 0;
        line.style.color = colour;
        const double distance = windowWidth + line.width();
        engine().timers().tween(
            line, {.time = distance * msPerPoint, .x = line.x - distance, .onComplete = [this] { showNextLine(); }});
    }

    App& app_;
    MarqueeMode mode_;
    Group* window_ = nullptr;
    std::vector<int> tips_;
};

} // namespace

Group& addMarquee(App& app, Group& parent, MarqueeMode mode) {
    auto& marquee = parent.addAt<Marquee>(parent.contentToLocal(app.engine.centre() - Vec2(0, aboveCentre)), app, mode);
    // start() puts in the strip and the first line; without it the group stays empty and, in
    // either mode, does not remove itself.
    if (!app.help.isHelp()) {
        marquee.start();
    }
    return marquee;
}

} // namespace torvane
