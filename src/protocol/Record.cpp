/*
 * Carries values between C++ and JSON, in the direction that the Wire was made for. A record's
 * `Fields` opens an object, then finds a place for each listed name and lets Wire transfer the
 * value there. Names are collected on the way, so `keepUnknownFields` has to run after the whole
 * list: it stores unlisted members as text when reading and puts them back when writing. Input
 * that cannot be converted ends in a ProtocolError.
 */
#include "protocol/Record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Strings.h"

namespace torvane::protocol {
namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double largestWhole = 9007199254740992.0;

/// Far above any record, far below what would overflow the stack when the value is copied or written.
constexpr int deepestNesting = 64;

// Empty when the value is neither a number, a boolean nor a text that parses as a number.
std::optional<double> numberIn(const Json& json) {
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_boolean()) {
        return json.get<bool>() ? 1 : 0;
    }
    return json.is_string() ? parseNumber(json.get_ref<const std::string&>()) : std::nullopt;
}

// Invalid UTF-8 is replaced, because the library's default handler would throw.
std::string textOf(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// The library's `find` yields `end()` on anything but an object, so `[]` in place of a record
// simply has no fields.
bool Wire::has(const char* name) const {
    const auto found = json_->find(name);
    return found != json_->end() && !found->is_null();
}

void Wire::transfer(bool& value) {
    if (!isReading_) {
        *json_ = value;
    } else if (*json_ == "true" || *json_ == "false") {
        value = *json_ == "true";
    } else if (const auto number = numberIn(*json_)) {
        value = *number != 0;
    } else {
        refuse("a flag");
    }
}

void Wire::transfer(int& value) {
    // Goes through 64 bits so that the range can be checked before narrowing: 3000000000 is
    // refused instead of wrapping around.
    int64_t wide = value;
    transfer(wide);
    if (!std::in_range<int>(wide)) {
        refuse("a smaller number");
    }
    if (isReading_) {
        value = static_cast<int>(wide);
    }
}

void Wire::transfer(int64_t& value) {
    if (!isReading_) {
        *json_ = value;
        return;
    }
    double number = 0;
    transfer(number);
    // Has to come before the cast, which is undefined for a double outside the range of int64_t. A
    // fraction is cut off, so 2.7 reads as 2.
    if (std::abs(number) > largestWhole) {
        refuse("a smaller number");
    }
    value = static_cast<int64_t>(number);
}

void Wire::transfer(double& value) {
    if (!isReading_) {
        // Whole values are written as integers, 5.0 as 5. The size test comes first, so the cast
        // below stays in range.
        const bool isWhole = std::abs(value) <= largestWhole && value == std::floor(value);
        *json_ = isWhole ? Json(static_cast<int64_t>(value)) : Json(value);
    } else if (const auto number = numberIn(*json_); number && std::isfinite(*number)) {
        value = *number;
    } else {
        refuse("a number");
    }
}

void Wire::transfer(std::string& value) {
    if (!isReading_) {
        *json_ = value;
    } else if (json_->is_string()) {
        value = json_->get<std::string>();
    } else if (json_->is_number()) {
        // A number is accepted as text in its JSON spelling, so 12 becomes "12".
        value = json_->dump();
    } else {
        refuse("a text");
    }
}

void Wire::transfer(Nothing&) {
    if (!isReading_) {
        *json_ = Json::object();
    }
}

bool Wire::isNull() const {
    return json_->is_null();
}

size_t Wire::beginList(size_t sizeToWrite) {
    if (!isReading_) {
        *json_ = Json::array_t(sizeToWrite);
    } else if (!json_->is_array() && !json_->empty()) {
        // An empty object passes as a list of size 0, and so does null, which the library also
        // counts as empty.
        refuse("a list");
    }
    return json_->size();
}

Wire Wire::element(size_t index) {
    // The copy keeps `name_`, so an error inside a list names the field that holds the list.
    Wire place = *this;
    place.json_ = &(*json_)[index];
    return place;
}

void Wire::beginObject() {
    if (!isReading_) {
        *json_ = Json::object();
    } else if (!json_->is_object() && !json_->empty()) {
        refuse("an object");
    }
}

std::vector<std::string> Wire::beginTable() {
    beginObject();
    std::vector<std::string> keys;
    for (const auto& item : json_->items()) {
        keys.push_back(item.key());
    }
    return keys;
}

std::optional<Wire> Wire::member(const char* name) {
    // Reading stops here for an absent or null field, which leaves the default in place. When
    // writing, the subscript below creates the member.
    if (isReading_ && !has(name)) {
        return std::nullopt;
    }
    Wire place(&(*json_)[name], isReading_);
    place.name_ = name;
    return place;
}

void Wire::refuse(const char* expected) const {
    throw ProtocolError(fmt::format("{} should be {}", name_, expected));
}

Fields::Fields(Wire wire, Record& record) : wire_(wire), record_(record) {
    // When writing, this replaces the value with `{}`, so a record with nothing set still goes out
    // as an object.
    wire_.beginObject();
}

std::optional<Wire> Fields::find(const char* name, bool wantsWriting) {
    // Noted even if the field is absent or left out, so that it never counts as unknown. Only a
    // view is stored, so the name must outlive this object; literals do.
    known_.emplace_back(name);
    return wire_.isReading() || wantsWriting ? wire_.member(name) : std::nullopt;
}

void Fields::require(const char* name) const {
    if (wire_.isReading() && !wire_.has(name)) {
        throw ProtocolError(fmt::format("{} is missing", name));
    }
}

void Fields::keepUnknownFields() {
    const auto copyUnknown = [this](const Json& from, Json& to) {
        for (const auto& item : from.items()) {
            if (std::ranges::find(known_, item.key()) == known_.end()) {
                to[item.key()] = item.value();
            }
        }
    };
    if (wire_.isReading()) {
        // Stays null until a first member is copied in, which is how the text below ends up empty
        // when nothing is unknown.
        Json unknown;
        copyUnknown(*wire_.json_, unknown);
        record_.unknownFields = unknown.is_null() ? "" : textOf(unknown);
    } else if (!record_.unknownFields.empty()) {
        // The names are checked again here, so a listed field is never overwritten by a kept one.
        copyUnknown(Document(record_.unknownFields).json(), *wire_.json_);
    }
}

Document::Document() : json_(std::make_unique<Json>()) {}

Document::Document(std::string_view text) : Document() {
    // Throwing from the callback ends the parse at once, whereas a syntax error merely yields a
    // discarded value, which is checked below.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) {
            throw ProtocolError("the text is nested too deeply");
        }
        return true;
    };
    *json_ = Json::parse(text, limitDepth, false);
    if (json_->is_discarded()) {
        throw ProtocolError("the text is not JSON");
    }
}

// Defined where the JSON library is included, since `unique_ptr` needs the complete type to delete
// it.
Document::~Document() = default;

std::string Document::text() const {
    return textOf(*json_);
}

} // namespace torvane::protocol
