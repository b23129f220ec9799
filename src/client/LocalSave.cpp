/*
 * Loads the save, keeps it in memory and writes it back with the accounts' secrets held apart in
 * the credential store. The constructor reads the file, puts the secrets back into the accounts
 * and merges the seed if `tag` is unset. save() goes the other way: it takes the secrets out of a
 * copy and writes both parts. An absent `files_` turns save() into a no-op, which protects a file
 * that must not be overwritten.
 */
#include "client/LocalSave.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Native.h"

namespace torvane {

namespace {

/// The current account comes last: where a saved one has its name, its secrets are the newer.
std::vector<AccountRecord*> accountsOf(SaveData& data) {
    std::vector<AccountRecord*> accounts;
    for (std::vector<AccountRecord>* list : {&data.users, &data.payingGuests}) {
        for (AccountRecord& user : *list) {
            accounts.push_back(&user);
        }
    }
    accounts.push_back(&data.account);
    return accounts;
}

Credentials takeSecretsOutOf(SaveData& data) {
    Credentials secrets;
    for (AccountRecord* account : accountsOf(data)) {
        if (!account->password.empty() || !account->token.empty()) {
            // A name that comes up twice keeps its last secrets, which is why the order of
            // accountsOf() matters. Accounts with neither a password nor a token get no entry.
            secrets[account->userName] = {std::exchange(account->password, {}), std::exchange(account->token, {})};
        }
    }
    return secrets;
}

} // namespace

LocalSave::LocalSave(Engine& engine) : LocalSave(engine, {}) {}

LocalSave::LocalSave(Engine& engine, Options options) : credentials_(std::move(options.credentials)) {
    // Without a directory `files_` stays absent: the game runs from the seed and nothing is
    // written.
    if (const auto& directory = engine.documentsDirectory(); !directory.empty()) {
        if (!credentials_) {
            credentials_ = makeCredentialStore(directory, engine.hasWindow() ? makeKeyring(directory) : nullptr);
        }
        files_.emplace(directory, "Game");
        load(engine, options.developerMode);
        // Has to follow load(), since secrets are matched to the user names in the save.
        restoreSecrets();
    }
    if (!tag) {
        mergeSeed();
        save();
    }
    engine.onSystem.connect(lifetime_, [this](SystemEvent event) {
        if (event != SystemEvent::Resume) {
            save();
        }
    });
}

void LocalSave::load(Engine& engine, bool developerMode) {
    try {
        const auto text = files_->read();
        if (!text) {
            return;
        }
        if (const auto integrity = files_->check(*text); !developerMode && integrity != QuellonData::Integrity::Sound) {
            alertCorruption(engine, integrity);
            return;
        }
        // Only the SaveData part is assigned, and only once the whole text has been parsed, so an
        // error leaves the fields as they were.
        static_cast<SaveData&>(*this) = protocol::fromText<SaveData>(*text);
    } catch (const std::runtime_error& error) {
        log::warning("{} is unreadable and is set aside: {}", files_->mainFile().string(), error.what());
        // If the unreadable file cannot be moved away, writing is turned off so that the next save
        // does not replace it.
        if (!files_->setAside()) {
            files_.reset();
        }
    }
}

void LocalSave::mergeSeed() {
    const auto path = resourceDirectory() / "Data" / "QuellonData_game.json";
    try {
        protocol::Wire::reading(protocol::Document(readFile(path)).json()).transfer<SaveData>(*this);
    } catch (const protocol::ProtocolError& error) {
        throw FileError(path, error.what());
    }
    tag = true;
}

void LocalSave::alertCorruption(Engine& engine, QuellonData::Integrity integrity) {
    constexpr int fixButton = 1;
    // The path is copied because `files_` goes away on the next line, while the alert's answer
    // comes later. With `files_` gone, the save on exit cannot touch the file; only button 1
    // removes it.
    const auto path = files_->mainFile();
    files_.reset();
    engine.native().showAlert({.title = fmt::format("ERROR:{}", static_cast<int>(integrity)),
                               .message = fmt::format("File: \"{}\" is corrupted!", path.string()),
                               .buttons = {"OK", "Fix it! ( Will loss all data! )"},
                               .onChoice = [&engine, path](int button) {
                                   if (std::error_code ignored; button == fixButton) {
                                       std::filesystem::remove(path, ignored);
                                   }
                                   engine.requestExit();
                               }});
}

void LocalSave::restoreSecrets() {
    storedSecrets_ = credentials_->load().value_or(Credentials());
    for (AccountRecord* entry : accountsOf(*this)) {
        const auto secret = storedSecrets_.find(entry->userName);
        // Fills blank accounts only: one that came from the save with a password or token of its
        // own keeps it.
        if (secret != storedSecrets_.end() && entry->password.empty() && entry->token.empty()) {
            entry->password = secret->second.password;
            entry->token = secret->second.token;
        }
    }
}

void LocalSave::save() {
    if (!files_) {
        return;
    }
    // Works on a copy, so the accounts in memory keep their secrets while the written text has
    // none.
    SaveData plain = *this;
    const Credentials secrets = takeSecretsOutOf(plain);
    const std::string text = protocol::toText(plain);
    try {
        // Until the new file stands, the accounts of the old one keep their secrets too.
        Credentials oldAndNew = secrets;
        // insert() does not replace, so new secrets win. With A changed and B gone, the store
        // first holds the new A and the old B; B is dropped after the file is written.
        oldAndNew.insert(storedSecrets_.begin(), storedSecrets_.end());
        storeSecrets(oldAndNew);
        if (text != storedText_) {
            files_->write(text);
            storedText_ = text;
        }
        // A save without an account, such as follows one that was set aside, takes nobody's secrets away.
        if (account.isRegistered()) {
            storeSecrets(secrets);
        }
    } catch (const FileError& error) {
        log::error("save failed! {}", error.what());
    }
}

void LocalSave::storeSecrets(const Credentials& secrets) {
    if (secrets == storedSecrets_) {
        return;
    }
    // Throwing here makes save() stop before it writes a file whose secrets are stored nowhere.
    // `storedSecrets_` changes only after success, so the next save tries again.
    if (!credentials_->store(secrets)) {
        throw FileError(files_->mainFile(), "its credentials cannot be stored");
    }
    storedSecrets_ = secrets;
}

} // namespace torvane
