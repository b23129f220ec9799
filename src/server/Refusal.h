#pragma once

#include <cstdint>
#include <stdexcept>

namespace torvane::server {

/// An error code, which is also a key of the language files, and the text for a client that lacks the key.
struct Reason {
    const char* code;
    const char* message;
};

namespace reason {
inline constexpr Reason expiredToken{"Err_1", "The login has expired."};
inline constexpr Reason wrongVersion{"Err_7", "The game must be updated."};
inline constexpr Reason maintenance{"Err_9", "This realm is under maintenance."};
inline constexpr Reason badRequest{"Err_request", "The server did not understand the request."};
inline constexpr Reason serverFault{"Err_server", "The server could not save the change."};
inline constexpr Reason wrongPassword{"Err_password", "Wrong account name or password."};
inline constexpr Reason nameTaken{"Err_name_taken", "That name is taken."};
inline constexpr Reason badName{"Err_name", "That name cannot be used."};
inline constexpr Reason alreadyBound{"Err_bound", "This account already has a name."};
inline constexpr Reason noCoins{"Err_coins", "Not enough coins."};
inline constexpr Reason noDiamonds{"Err_diamonds", "Not enough diamonds."};
inline constexpr Reason noPvpCoins{"Err_pvp_coins", "Not enough arena coins."};
inline constexpr Reason noActions{"Err_actions", "Not enough action points."};
inline constexpr Reason noneLeft{"Err_none_left", "None left for today."};
inline constexpr Reason notReady{"Err_not_ready", "That is not open yet."};
inline constexpr Reason alreadyTaken{"Err_taken", "That reward has been taken."};
inline constexpr Reason noSuchPlayer{"Err_player", "There is no such player."};
inline constexpr Reason noSuchOrder{"Err_order", "There is no such order."};
inline constexpr Reason alreadyCredited{"Err_paid", "That payment has been credited already."};
inline constexpr Reason badInvite{"Err_invite", "That invite code cannot be used."};
} // namespace reason

/// Ends a request with an error envelope. Its transaction is rolled back, so a handler may refuse at any point.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Reason reason) : std::runtime_error(reason.message), reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

inline void require(bool condition, Reason otherwise = reason::badRequest) {
    if (!condition) {
        throw Refusal(otherwise);
    }
}

inline void requireWithin(int64_t value, int64_t low, int64_t high) {
    require(value >= low && value <= high);
}

} // namespace torvane::server
