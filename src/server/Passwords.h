#pragma once

#include <string>
#include <string_view>

namespace torvane::server {

/// A salted PBKDF2 hash, as "rounds$salt$hash": it names its own cost, so the cost can be raised later.
std::string hashPassword(std::string_view digest, int rounds);

bool matchesPassword(std::string_view digest, std::string_view storedHash);

/// 32 hexadecimal digits that nobody can guess: a token, a one-time code or a guest's password digest.
std::string makeSecret();

} // namespace torvane::server
