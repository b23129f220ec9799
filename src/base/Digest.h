#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// Digests, as lower-case hexadecimal text.
std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);
std::string hmacSha512Hex(std::string_view key, std::string_view data);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

/// Bytes from the system's secure random source.
std::string secureRandomBytes(size_t count);

/// A new random UUID in its usual text form.
std::string requestUUID();

} // namespace torvane
