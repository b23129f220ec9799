#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace torvane {

struct Secret {
    /// The password's digest.
    std::string password;
    std::string token;

    bool operator==(const Secret&) const = default;
};

/// By user name.
using Credentials = std::map<std::string, Secret>;

std::string credentialsToText(const Credentials& credentials);
std::optional<Credentials> credentialsFromText(std::string_view text);

/// A protected place for the secrets of the accounts.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Nothing when the store does not answer.
    virtual std::optional<Credentials> load() = 0;

    /// Replaces all that it holds. False when it cannot.
    virtual bool store(const Credentials& credentials) = 0;
};

/// The desktop's keyring, with one item for each data directory.
std::unique_ptr<CredentialStore> makeKeyring(const std::filesystem::path& directory);

/// The keyring while it answers; otherwise, or when `keyring` is null, an encrypted file in the directory.
std::unique_ptr<CredentialStore> makeCredentialStore(const std::filesystem::path& directory,
                                                     std::shared_ptr<CredentialStore> keyring);

} // namespace torvane
