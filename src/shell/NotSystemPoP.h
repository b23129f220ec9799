#pragma once

#include <string>
#include <string_view>

#include "shell/Popup.h"

namespace torvane {

class App;

inline constexpr Vec2 smallPopup{400, 200};
inline constexpr Vec2 mediumPopup{500, 300};
inline constexpr Vec2 announcementPopup{700, 600};

/// A text on a board, with OK and perhaps Cancel.
struct PopupMessage {
    Vec2 size = mediumPopup;
    std::string text;
    Action onOk;
    Action onHide; ///< Follows either button.
    bool hasCancel = false;
    double sizeDelta = 0; ///< Added to the size of the letters.
};

/// The game's own dialogs. One modal popup is open at a time: while it is, every request for another gives null and is
/// lost. A popup outlives a change of scene, so screens open theirs through the shortcuts of OriginalScene, which tie
/// the actions to the screen.
class NotSystemPoP {
public:
    explicit NotSystemPoP(App& app) : app_(app) {}

    /// The open popup; null from the moment that it starts to close.
    Popup* getIsDisplay() const;

    /// A popup at the centre of the screen that holds a table of a layout, placed around its origin.
    Popup* open(std::string_view layout, std::string_view table = {});
    /// The same for what stands in for the device's own sheets: it lies above everything, the activity indicator and
    /// the open popup included, and takes no turn, as a device's sheet comes whatever the game shows.
    Popup& openAboveAll(std::string_view layout, std::string_view table);
    /// Whether such a sheet is open and not yet closing.
    bool isSheetOpen() const { return sheet_ && !sheet_->isClosing(); }

    Popup* newMessage(const PopupMessage& message);
    Popup* newRetry(Vec2 size, Action retry);

    /// The boards only show the offer; `use` checks the balance and pays.
    Popup* newBuyCoinPop(int price, const std::string& countText, Action use);
    Popup* newBuyActionPop(int price, const std::string& countText, Action use);
    Popup* newBuyEliteNum(const std::string& text, Action onOk);
    Popup* newCodePop(std::function<void(const std::string& code)> use);

    /// A prompt without a veil, which goes with `parent`.
    Popup* newSweepNotEnough(Group& parent, const std::string& text, Action onOk);

    /// A line that fades away, in place of the last one. It is not modal and lets touches through.
    void newInfo(Group& parent, const std::string& text);

private:
    Popup* openOver(Group& parent, std::string_view backdropFile, std::string_view layout, std::string_view table);
    Popup& build(Group& parent, std::string_view backdropFile, std::string_view layout, std::string_view table);
    Popup* openBuyBoard(std::string_view table, const std::string& countText, Action use);

    App& app_;
    Handle<Popup> modal_;
    Handle<Popup> sheet_;
    Handle<Group> toast_;
};

} // namespace torvane
