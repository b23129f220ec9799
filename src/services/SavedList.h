#pragma once

#include <concepts>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "protocol/RecordFile.h"

namespace torvane {

/// A short list that outlasts the game, in a file that only the player may read, replaced whole at each change. When
/// the file cannot be read or written, or there is none, the list serves for this run; an entry that cannot be read is
/// left out, and the others are kept.
template <class T>
class SavedList {
public:
    explicit SavedList(std::filesystem::path file) : file_(std::move(file)) {
        try {
            if (std::error_code error; !file_.empty() && std::filesystem::exists(file_, error)) {
                protocol::readListFile(file_,
                                       [this](const Json& entry) { items_.push_back(protocol::fromJson<T>(entry)); });
            }
        } catch (const FileError&) {
            // The reason might quote a receipt.
            log::warning("{} cannot be read", file_.string());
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

    /// Writes the list again. False when the file cannot be written, so that the list would not outlast the game.
    bool save() const {
        if (file_.empty()) {
            return true;
        }
        try {
            replaceFile(file_, protocol::toText(items_), FileAccess::OwnerOnly);
            return true;
        } catch (const FileError& error) {
            log::warning("{}", error.what());
            return false;
        }
    }

private:
    std::filesystem::path file_;
    std::vector<T> items_;
};

} // namespace torvane
