/*
 * Wraps OpenSSL and libuuid so that callers deal only in strings, which here hold raw bytes as
 * well as text. Each function sizes its output before the library writes into it, and a failure in
 * OpenSSL's digests or random source is thrown, so no half-made result is returned.
 */
#include "base/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <uuid/uuid.h>

#include <stdexcept>

namespace torvane {

namespace {

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string digestHex(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(data.data(), data.size(), bytesOf(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("OpenSSL cannot compute a digest");
    }
    return toHex(digest);
}

} // namespace

std::string md5Hex(std::string_view data) {
    return digestHex(EVP_md5(), data);
}

std::string sha256Hex(std::string_view data) {
    return digestHex(EVP_sha256(), data);
}

std::string hmacSha512Hex(std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(EVP_sha512()), '\0');
    const std::string keyText(key); // OpenSSL takes a null pointer as "no key", which an empty view may hold.
    if (!HMAC(EVP_sha512(), keyText.data(), static_cast<int>(key.size()), bytesOf(data), data.size(), bytesOf(digest),
              nullptr)) {
        throw std::runtime_error("OpenSSL cannot compute an HMAC");
    }
    return toHex(digest);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned: a negative char would give a negative index after the shift.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::string toBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and the encoder adds a closing NUL. For 5
    // bytes that makes room for 9, and the returned count of 8 then cuts off the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    constexpr size_t group = 4;
    // Four characters hold at most 3 bytes. With one '=' at the end the decoder still reports 3,
    // and the resize below leaves the 2 real ones.
    std::string bytes(text.size() / group * 3, '\0');
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    if (size < 0 || text.size() % group != 0) {
        return {};
    }
    // The decoder counts the padding as bytes.
    bytes.resize(size - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

std::string secureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The secure random source has failed");
    }
    return bytes;
}

std::string requestUUID() {
    uuid_t id;
    uuid_generate_random(id);
    // UUID_STR_LEN includes the closing NUL, at which the conversion to a string stops.
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

} // namespace torvane
