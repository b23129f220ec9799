/*
 * Hashes password digests with OpenSSL's PBKDF2 over SHA-512. Checking repeats the hash with the
 * rounds and salt read from the stored text, then compares the whole texts, so both directions
 * share hashWithSalt and its format.
 */
#include "server/Passwords.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "base/Digest.h"
#include "base/Strings.h"

namespace torvane::server {
namespace {

constexpr size_t secretBytes = 16;
constexpr size_t hashBytes = 32;

// The salt goes in as its hexadecimal text, not as decoded bytes, so the stored part can be passed
// back unchanged.
std::string hashWithSalt(std::string_view digest, int rounds, std::string_view salt) {
    std::string hash(hashBytes, '\0');
    if (!PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha512(), hashBytes, reinterpret_cast<unsigned char*>(hash.data()))) {
        throw std::runtime_error("The password hash failed");
    }
    return fmt::format("{}${}${}", rounds, salt, toHex(hash));
}

} // namespace

std::string hashPassword(std::string_view digest, int rounds) {
    return hashWithSalt(digest, rounds, makeSecret());
}

bool matchesPassword(std::string_view digest, std::string_view storedHash) {
    const std::vector<std::string> parts = split(storedHash, '$');
    if (parts.size() != 3) {
        return false;
    }
    const std::string hash = hashWithSalt(digest, parseInt(parts[0]).value_or(1), parts[1]);
    // CRYPTO_memcmp takes the same time wherever the texts differ. It reads hash.size() bytes of
    // both, so the sizes must be compared first.
    return hash.size() == storedHash.size() && CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}

std::string makeSecret() {
    return toHex(secureRandomBytes(secretBytes));
}

} // namespace torvane::server
