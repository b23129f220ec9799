#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// The files of one save record: the main file, the draft that each save writes first, and a side file of digests.
class QuellonData {
public:
    /// What the side file says about the main file. The numbers are shown to the player.
    enum class Integrity { Sound = 0, NoSideFile = 1, BadSideFile = 2, BadFlag = 3, Altered = 4 };

    QuellonData(const std::filesystem::path& directory, const std::string& id);

    const std::filesystem::path& mainFile() const { return mainFile_; }

    /// The main file's text, or nothing when there is none. A draft that stands alone is put in its place first.
    /// Throws FileError.
    std::optional<std::string> read() const;

    Integrity check(std::string_view text) const;

    /// At every moment the main file holds either the old text or all of the new. Throws FileError.
    void write(std::string_view text) const;

    /// Sets aside a main file that cannot be read, and removes it, so that no save destroys it. False when that fails.
    bool setAside() const;

private:
    std::string digest(std::string_view text) const;

    std::string id_;
    std::filesystem::path mainFile_;
    std::filesystem::path draftFile_;
    std::filesystem::path sideFile_;
};

} // namespace torvane
