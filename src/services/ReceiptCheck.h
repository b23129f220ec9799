#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

class Http;
struct ReceiptAddresses;

/// The check of a receipt by Apple's verification service, or by a server that speaks for it.
namespace validate {

inline constexpr int genuine = 0;
/// The verdicts that a receipt is not genuine. Any status but these and `genuine` judges nothing of it.
inline constexpr int malformed = 21002;
inline constexpr int notAuthentic = 21003;
inline constexpr int sandboxReceipt = 21007;

struct Options {
    /// The bytes in hexadecimal, as the store gives them: "<0a1b2c3d 4e5f>".
    std::string receipt = "<>";
    /// The application's shared secret.
    std::optional<std::string> password;
    /// Asks the sandbox.
    bool testing = false;
    /// A verification server to ask in place of Apple's.
    std::optional<std::string> serverLink;
};

/// Gets the service's status; nothing when there was no answer, or none that could be read.
using Listener = std::function<void(std::optional<int> status)>;

/// A check whose address the settings leave empty goes to `standIn`, the others to `network`.
void start(Http& network, Http& standIn, const ReceiptAddresses& addresses, const Options& options, Listener listener);

} // namespace validate

} // namespace torvane
