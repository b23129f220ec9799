/*
 * Turns a receipt in hexadecimal into Base64, posts it to a verification service and hands the
 * status in the reply to the listener. start builds the request with requestFor, picks the service
 * that sends it and reads the reply with statusOf. The status is passed on whatever its value, and
 * nothing here asks a second time.
 */
#include "services/ReceiptCheck.h"

#include <charconv>

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Http.h"
#include "services/Settings.h"

namespace torvane::validate {

namespace {

struct Answer : protocol::Record {
    std::optional<int> status;

    void fields(protocol::Fields& field) { field("status", status); }
};

constexpr std::pair<int, std::string_view> descriptions[] = {
    {genuine, "No Error"},
    {21000, "The request could not be read"},
    {malformed, "The receipt is malformed"},
    {notAuthentic, "The receipt could not be authenticated"},
    {21004, "The shared secret does not match"},
    {21005, "The receipt server is not available"},
    {21006, "The subscription has expired"},
    {sandboxReceipt, "A sandbox receipt was sent to the production service"},
    {21008, "A production receipt was sent to the sandbox"},
};

// Serves the log line only; a status outside the table still reaches the listener.
std::string_view describe(int status) {
    for (const auto& [code, description] : descriptions) {
        if (code == status) {
            return description;
        }
    }
    return "Unknown";
}

// Drops the first and last characters, then the spaces, and reads two digits at a time: "<0a1b2c3d
// 4e5f>" becomes the six bytes 0a 1b 2c 3d 4e 5f. Text under two characters is caught first, since
// the subtraction would wrap around.
std::string bytesOf(std::string_view receipt) {
    constexpr int hexadecimal = 16;
    const std::string digits = receipt.size() < 2 ? "" : replaceAll(receipt.substr(1, receipt.size() - 2), " ", "");
    std::string bytes;
    for (size_t index = 0; index < digits.size(); index += 2) {
        const std::string_view pair = std::string_view(digits).substr(index, 2);
        unsigned char byte = 0;
        // A pair counts only when the parser reached its end, so "0g" is left out and reading goes
        // on with the next pair.
        if (std::from_chars(pair.begin(), pair.end(), byte, hexadecimal).ptr == pair.end()) {
            bytes += static_cast<char>(byte);
        }
    }
    return bytes;
}

HttpRequest requestFor(const ReceiptAddresses& addresses, const Options& options) {
    const std::string receipt = toBase64(bytesOf(options.receipt));
    if (options.serverLink) {
        // Base64 can contain "+", "/" and "=", which a form body needs encoded. The flag is
        // written as 1 or 0, and the password is not sent on this path.
        return {.method = "POST",
                .url = *options.serverLink,
                .body = fmt::format("receipt={}&testing={:d}", percentEncode(receipt), options.testing)};
    }
    std::map<std::string, std::string> body{{"receipt-data", receipt}};
    if (options.password) {
        body["password"] = *options.password;
    }
    return {.method = "POST",
            .url = options.testing ? addresses.sandbox : addresses.production,
            .body = protocol::toText(body)};
}

// An error response and a body that cannot be parsed both end as nothing, so neither is mistaken
// for a verdict.
std::optional<int> statusOf(const HttpResponse& response) {
    try {
        return response.isError ? std::nullopt : protocol::fromText<Answer>(response.body).status;
    } catch (const protocol::ProtocolError&) {
        return {};
    }
}

} // namespace

void start(Http& network, Http& standIn, const ReceiptAddresses& addresses, const Options& options, Listener listener) {
    HttpRequest request = requestFor(addresses, options);
    // Only a game that names no service at all is served by the stand-in; a missing sandbox beside a real service
    // gives no answer, so that a genuine sandbox receipt is never judged by the stand-in.
    const bool namesNoService = !options.serverLink && addresses.production.empty() && addresses.sandbox.empty();
    Http& service = namesNoService ? standIn : network;
    service.send(std::move(request), [listener = std::move(listener)](const HttpResponse& response) {
        // The answer repeats the receipt, so only its status may be logged.
        const std::optional<int> status = statusOf(response);
        if (status) {
            log::info("Receipt check: {} ({})", *status, describe(*status));
        } else {
            log::warning("Receipt check: no answer");
        }
        listener(status);
    });
}

} // namespace torvane::validate
