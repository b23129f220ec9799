/*
 * Converts an answer's JSON body to an `Envelope` and back. `parse` keeps the payload as text
 * whichever way it travelled and records the form in `isContentInline`, from which `text` restores
 * it.
 */
#include "protocol/Envelope.h"

#include <nlohmann/json.hpp>

#include "protocol/Record.h"

namespace torvane::protocol {
namespace {

constexpr int successStatus = 1;
constexpr int failureStatus = 0;

// Lets a field be a number or a string: 1 and "1" both give "1". Other kinds, such as null or
// true, give empty text.
std::string textIn(const Json& json) {
    return json.is_string() ? json.get<std::string>() : json.is_number() ? json.dump() : "";
}

} // namespace

Envelope Envelope::success(std::optional<std::string> content) {
    return {.isSuccess = true, .content = std::move(content)};
}

Envelope Envelope::failure(std::string_view code, std::string_view message) {
    return {.errorCode = std::string(code), .errorMessage = std::string(message)};
}

std::optional<Envelope> Envelope::parse(std::string_view body) {
    try {
        Document document(body);
        Json& json = document.json();
        if (!json.is_object()) {
            return std::nullopt;
        }
        // On a mutable object `[]` adds a null for a missing key, so an absent code or message
        // ends up empty.
        Envelope envelope = failure(textIn(json["errorCode"]), textIn(json["errorMessage"]));
        envelope.isSuccess = textIn(json["status"]) == std::to_string(successStatus);
        if (const Json& content = json["content"]; !content.is_null()) {
            envelope.isContentInline = !content.is_string();
            envelope.content = envelope.isContentInline ? content.dump() : content.get<std::string>();
        }
        return envelope;
    } catch (const ProtocolError&) {
        return std::nullopt;
    }
}

std::string Envelope::text() const {
    Document document;
    Json& json = document.json();
    json["status"] = isSuccess ? successStatus : failureStatus;
    if (content) {
        // Inline text is parsed again to nest as JSON; otherwise it goes in as one quoted string.
        json["content"] = isContentInline ? Document(*content).json() : Json(*content);
    }
    if (!errorCode.empty()) {
        json["errorCode"] = errorCode;
    }
    if (!errorMessage.empty()) {
        json["errorMessage"] = errorMessage;
    }
    return document.text();
}

} // namespace torvane::protocol
