#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "protocol/RecordFile.h"

namespace torvane {

/// A short list that outlasts the game, in a file that only the player may read, replaced whole at each change. When
/// the file cannot be written, or there is none, the list serves for this run. A file that cannot be read whole is set
/// aside beside itself before it is first written over, and the list holds what could still be read of it.
template <class T>
class SavedList {
public:
    explicit SavedList(std::filesystem::path file) : file_(std::move(file)) {
        if (std::error_code error; file_.empty() || !std::filesystem::exists(file_, error)) {
            return;
        }
        try {
            isWhole_ = protocol::readListFile(
                file_, [this](const Json& entry) { items_.push_back(protocol::fromJson<T>(entry)); });
        } catch (const FileError&) {
            // The reason might quote a receipt.
            isWhole_ = false;
        }
        if (!isWhole_) {
            log::warning("{} cannot be read whole; what could be read of it is kept", file_.string());
            save();
        }
    }

    const std::vector<T>& items() const { return items_; }

    void add(T item) {
        items_.push_back(std::move(item));
        save();
    }

    void removeIf(std::predicate<const T&> auto isDone) {
        std::erase_if(items_, isDone);
        save();
    }

    /// Changes each item that `isChosen` picks, and writes the list again.
    void changeIf(std::predicate<const T&> auto isChosen, std::invocable<T&> auto change) {
        for (T& item : items_) {
            if (isChosen(std::as_const(item))) {
                change(item);
            }
        }
        save();
    }

    /// Writes the list again. False when the file cannot be written, so that the list would not outlast the game.
    bool save() {
        if (file_.empty()) {
            return true;
        }
        try {
            // A file that may be there and cannot be set aside is not written over.
            if (std::error_code error; !isWhole_ && (std::filesystem::exists(file_, error) || error)) {
                log::warning("{} is set aside as {}", file_.string(), setAside(file_).string());
            }
            isWhole_ = true;
            replaceFile(file_, protocol::toText(items_), FileAccess::OwnerOnly);
            isSaved_ = true;
        } catch (const FileError& error) {
            // Once, though a list that waits for room is tried again and again.
            if (std::exchange(isSaved_, false)) {
                log::warning("{}", error.what());
            }
        }
        return isSaved_;
    }

    /// Whether the file holds the list as it is now.
    bool isSaved() const { return isSaved_; }

private:
    std::filesystem::path file_;
    std::vector<T> items_;
    /// False while the file holds what could not be read whole and has not been set aside.
    bool isWhole_ = true;
    bool isSaved_ = true;
};

} // namespace torvane
