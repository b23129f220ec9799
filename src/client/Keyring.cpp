/*
 * Keeps all accounts of a data directory as one text in a single item of the desktop's keyring,
 * reached through libsecret. The directory's path is the attribute by which load() and store()
 * find the same item.
 */
#include <libsecret/secret.h>

#include "client/CredentialStore.h"

namespace torvane {

namespace {

constexpr const char* directoryAttribute = "directory";
// Items are matched by the schema's name as well as the attribute, so changing either would leave
// the saved ones unfound.
constexpr SecretSchema schema{
    "cn.ombrix.games.torvane", SECRET_SCHEMA_NONE, {{directoryAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class Keyring final : public CredentialStore {
public:
    // One directory must give one spelling: "/games/x/../save" becomes "/games/save". Symbolic
    // links are not resolved.
    explicit Keyring(const std::filesystem::path& directory) : directory_(absolute(directory).lexically_normal()) {}

    std::optional<Credentials> load() override {
        // A search, unlike a look-up, tells an item that stays locked from one that is not there.
        const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        GError* error = nullptr;
        GList* items = secret_password_search_sync(&schema, flags, nullptr, &error, directoryAttribute,
                                                   directory_.c_str(), nullptr);
        if (error) {
            g_error_free(error);
            return std::nullopt;
        }
        // No item means empty credentials, not a failure: KeyringOrFile goes on using an empty
        // keyring but drops one that returns nothing.
        const auto credentials = items ? read(SECRET_RETRIEVABLE(items->data)) : Credentials();
        g_list_free_full(items, g_object_unref);
        return credentials;
    }

    bool store(const Credentials& credentials) override {
        return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Torvane accounts",
                                          credentialsToText(credentials).c_str(), nullptr, nullptr, directoryAttribute,
                                          directory_.c_str(), nullptr);
    }

private:
    static std::optional<Credentials> read(SecretRetrievable* item) {
        SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
        if (!value) {
            return std::nullopt;
        }
        gsize length = 0;
        const gchar* text = secret_value_get(value, &length);
        // The text belongs to `value`, so it has to be parsed before the reference is released.
        auto credentials = credentialsFromText({text, length});
        secret_value_unref(value);
        return credentials;
    }

    std::string directory_;
};

} // namespace

std::unique_ptr<CredentialStore> makeKeyring(const std::filesystem::path& directory) {
    return std::make_unique<Keyring>(directory);
}

} // namespace torvane
