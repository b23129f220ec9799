#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Text.h"

namespace torvane {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};

    /// Gets the index of the chosen button. The back key chooses the first.
    std::function<void(int button)> onChoice;
};

enum class AlertText { Title, Message, Caption };

/// How the alerts are drawn. These plain shapes serve until the game gives them its own board and buttons.
class AlertLook {
public:
    virtual ~AlertLook() = default;

    /// Behind the texts.
    virtual void addBoard(Group& alert, const Box& box) const;
    /// Behind its caption, about the button's centre. The first button is the one that the back key chooses.
    virtual void addButtonFace(Group& button, Vec2 size, bool isFirst) const;
    virtual TextStyle textStyle(AlertText text, double size) const;
};

/// The language and country of the desktop, from its locale.
struct SystemLocale {
    std::string language; ///< "en", "zh-Hans", "zh-Hant"...
    std::string country;  ///< "CN", "TW"...; may be empty.
};

SystemLocale systemLocale();

/// What a phone's system would draw over the game: alerts and the activity indicator. Both lie above the whole stage
/// and take every touch.
class Native {
public:
    Native(Engine& engine, Group& layer) : engine_(engine), layer_(layer) {}

    /// Tells every address that is opened.
    Signal<const std::string&> onOpenUrl;

    /// Its node is named "alert", its buttons "button0", "button1"... A later alert covers an earlier one.
    void showAlert(Alert alert);

    /// Null brings the plain look back.
    void setLook(std::unique_ptr<AlertLook> look);

    /// The alert in front, if any.
    const Alert* alert() const;
    void chooseAlertButton(int button);

    void setActivityIndicator(bool isShown);

    /// Hands the address to the desktop's browser; without a window it only tells onOpenUrl.
    void openUrl(const std::string& url);

private:
    struct OpenAlert {
        Alert alert;
        Handle<Group> view;
    };

    Group& addBackdrop(std::string name);
    void addAlertButton(Group& view, const std::string& caption, int index, const Box& box);

    Engine& engine_;
    Group& layer_;
    std::vector<OpenAlert> alerts_;
    std::unique_ptr<AlertLook> look_ = std::make_unique<AlertLook>();
    Handle<Group> indicator_;
};

} // namespace torvane
