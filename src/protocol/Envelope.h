#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane::protocol {

/// The game server's API version, which is also the version of the client, and the login server's.
inline constexpr int version = 133;
inline constexpr int loginversion = 111;

inline constexpr int defaultPort = 9080;
inline constexpr std::string_view loginServerPath = "/LoginServer/rest/111/";
inline constexpr std::string_view gameServerPath = "/GameServer/rest/133/";

/// The error codes that the client knows. Each is also a key of the language table.
namespace errors {
inline constexpr std::string_view tokenExpired = "Err_1";
inline constexpr std::string_view mustUpdate = "Err_7";
inline constexpr std::string_view versionDiffers = "Err_8";
inline constexpr std::string_view maintenance = "Err_9";
/// The server failed to save what it did, so it did nothing.
inline constexpr std::string_view serverFault = "Err_server";
inline constexpr std::string_view waitingForStore = "Err_Waiting_valid_result";
} // namespace errors

/// The body of every answer of both servers.
struct Envelope {
    bool isSuccess = false;
    /// The payload as JSON text.
    std::optional<std::string> content;
    /// The clock's answer alone carries its payload as an object instead of as text.
    bool isContentInline = false;
    std::string errorCode;
    std::string errorMessage;

    static Envelope success(std::optional<std::string> content = {});
    static Envelope failure(std::string_view code, std::string_view message);

    /// Nothing when the body is not a JSON object.
    static std::optional<Envelope> parse(std::string_view body);

    std::string text() const;
};

} // namespace torvane::protocol
