/*
 * Keeps the accounts' secrets in the keyring if it answers, and otherwise in an AES-256-GCM file
 * beside its key. KeyringOrFile is what callers get: load() joins both places, and store() writes
 * to one of them. Call load() before store(), because it gathers what the file and the keyring
 * hold and drops a keyring that does not answer. Both places use the same text form of the
 * credentials.
 */
#include "client/CredentialStore.h"

#include <openssl/evp.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Log.h"
#include "protocol/Record.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;

using SecretTable = std::map<std::string, std::map<std::string, std::string>>;

// AES-256 takes a key of 32 bytes. 12 bytes is the nonce length that OpenSSL assumes for GCM, so
// crypt() need not set it; another size here would call for that step.
constexpr size_t keySize = 32;
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

enum class Direction { Decrypt, Encrypt };

/// AES-256-GCM in place. Encrypting fills `tag`; decrypting fails unless it matches.
bool crypt(Direction direction, std::string key, std::string nonce, std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int written = 0;
    // The chain stops at the first failure, and its order matters: decrypting needs the tag before
    // the final call, which checks it, while encrypting has a tag only after that call. The text
    // is overwritten before the check, so after a false result its contents must not be used.
    return cipher && key.size() == keySize &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, bytes(text), &written, bytes(text), static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytes(text) + written, &written) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
}

/// Nonce, tag and cipher text in one file and a random key in another, both for their owner's eyes only.
class EncryptedFile final : public CredentialStore {
public:
    explicit EncryptedFile(const fs::path& directory)
        : file_(directory / "credentials"), keyFile_(directory / "credentials.key") {}

    std::optional<Credentials> load() override {
        try {
            const std::string sealed = readFile(file_);
            // Nonce and tag take 12 + 16 = 28 bytes, so anything shorter cannot be split up.
            // Exactly 28 would mean an empty cipher text.
            if (sealed.size() < nonceSize + tagSize) {
                return std::nullopt;
            }
            std::string tag = sealed.substr(nonceSize, tagSize);
            std::string text = sealed.substr(nonceSize + tagSize);
            const bool isIntact = crypt(Direction::Decrypt, readFile(keyFile_), sealed.substr(0, nonceSize), text, tag);
            return isIntact ? credentialsFromText(text) : std::nullopt;
        } catch (const FileError&) {
            return std::nullopt;
        }
    }

    bool store(const Credentials& credentials) override {
        try {
            // The key is kept as long as it has its 32 bytes. For a missing file file_size()
            // returns the largest value instead of throwing, so that case gets a new key too. A
            // new key makes the old credentials file unreadable, which is why the file is written
            // whole below.
            if (std::error_code error; file_size(keyFile_, error) != keySize) {
                replaceFile(keyFile_, secureRandomBytes(keySize), FileAccess::OwnerOnly);
            }
            // GCM must not use a nonce twice with the same key, so each store draws a new one.
            const std::string nonce = secureRandomBytes(nonceSize);
            std::string tag(tagSize, '\0');
            std::string text = credentialsToText(credentials);
            if (!crypt(Direction::Encrypt, readFile(keyFile_), nonce, text, tag)) {
                return false;
            }
            replaceFile(file_, nonce + tag + text, FileAccess::OwnerOnly);
            return true;
        } catch (const FileError& error) {
            log::error("{}", error.what());
            return false;
        }
    }

    // The key goes along with the file, so a later store() starts with a new one. A file that is
    // not there is no error.
    void erase() {
        std::error_code ignored;
        fs::remove(file_, ignored);
        fs::remove(keyFile_, ignored);
    }

private:
    fs::path file_;
    fs::path keyFile_;
};

/// The file exists only while it is newer than the keyring, so its entries win.
class KeyringOrFile final : public CredentialStore {
public:
    KeyringOrFile(const fs::path& directory, std::shared_ptr<CredentialStore> keyring)
        : file_(directory), keyring_(std::move(keyring)) {}

    std::optional<Credentials> load() override {
        Credentials credentials = file_.load().value_or(Credentials());
        if (auto inKeyring = keyring_ ? keyring_->load() : std::nullopt) {
            // merge() leaves names that are already present alone. If the file has A and the
            // keyring has A and B, the result is A from the file and B from the keyring.
            credentials.merge(*inKeyring);
        } else {
            // A keyring that stayed locked may hold secrets, which a later write must not replace.
            keyring_.reset();
        }
        return credentials;
    }

    bool store(const Credentials& credentials) override {
        // The file is erased only after the keyring has taken everything, so a failed write there
        // loses nothing and falls through to the file.
        if (keyring_ && keyring_->store(credentials)) {
            file_.erase();
            return true;
        }
        return file_.store(credentials);
    }

private:
    EncryptedFile file_;
    std::shared_ptr<CredentialStore> keyring_;
};

} // namespace

std::string credentialsToText(const Credentials& credentials) {
    SecretTable table;
    for (const auto& [name, secret] : credentials) {
        table[name] = {{"password", secret.password}, {"token", secret.token}};
    }
    return protocol::toText(table);
}

std::optional<Credentials> credentialsFromText(std::string_view text) {
    try {
        Credentials credentials;
        for (auto& [name, secret] : protocol::fromText<SecretTable>(text)) {
            // A field missing from the text becomes an empty string here, so such an entry still
            // loads. Only text that cannot be parsed gives nothing.
            credentials[name] = {secret["password"], secret["token"]};
        }
        return credentials;
    } catch (const protocol::ProtocolError&) {
        return std::nullopt;
    }
}

std::unique_ptr<CredentialStore> makeCredentialStore(const fs::path& directory,
                                                     std::shared_ptr<CredentialStore> keyring) {
    return std::make_unique<KeyringOrFile>(directory, std::move(keyring));
}

} // namespace torvane
