#pragma once

#include <memory>

#include "client/CredentialStore.h"
#include "client/QuellonData.h"
#include "client/SaveData.h"
#include "engine/Owner.h"

namespace torvane {

class Engine;

/// The local save "Game" in the engine's documents directory: loaded when it is made, filled from the seed save on the
/// first run, and saved on suspend and exit. Change its fields freely and call save().
class LocalSave final : public SaveData {
public:
    struct Options {
        /// Null: the desktop's keyring in a game with a window, else and failing that an encrypted file.
        std::shared_ptr<CredentialStore> credentials;
        /// Without it, a save that its side file does not vouch for ends the game with an alert.
        bool developerMode = true;
    };

    /// Throws FileError when the seed save is needed and cannot be read.
    explicit LocalSave(Engine& engine);
    LocalSave(Engine& engine, Options options);

    /// A failure is logged and leaves the last save as it was.
    void save();

private:
    void load(Engine& engine, bool developerMode);
    void mergeSeed();
    void alertCorruption(Engine& engine, QuellonData::Integrity integrity);
    void restoreSecrets();
    void storeSecrets(const Credentials& secrets);

    /// Absent while nothing may be written.
    std::optional<QuellonData> files_;
    std::shared_ptr<CredentialStore> credentials_;
    /// What is on the disk. Every scene change saves, and mostly nothing has changed.
    Credentials storedSecrets_;
    std::string storedText_;
    Lifetime lifetime_;
};

} // namespace torvane
