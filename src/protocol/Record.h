#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Json.h"

/// The records that travel between the game and its servers. A record derives from Record and lists its fields once,
/// in its source file, for both directions:
///
///     void CastleEntry::fields(Fields& field) {
///         field("type", type);
///         field("level", level);
///     }
///
/// A field is a number, bool, enum, text or record, or a vector, array, text-keyed map or optional of those.
/// Reading is lenient: a number may come as text, `[]` and `{}` stand for each other, and an absent or null field
/// keeps its default. An empty optional is left out when writing.
namespace torvane::protocol {

/// A server's identifier of a player, a group or a record.
using Id = int64_t;

/// Text that is not JSON, or a value that no leniency turns into the field's type.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Fields;

struct Record {
    /// The fields that this version does not know, as a JSON object or empty. They go back out unchanged.
    std::string unknownFields;
};

/// Stands where a body or an answer's content is of no interest: reads anything, writes `{}`.
struct Nothing {};

/// One place in a JSON document that is being either read or written.
class Wire {
public:
    static Wire reading(const Json& json) { return {const_cast<Json*>(&json), true}; }
    static Wire writing(Json& json) { return {&json, false}; }

    bool isReading() const { return isReading_; }

    /// Whether the object being read has this field, not null.
    bool has(const char* name) const;

    void transfer(bool& value);
    void transfer(int& value);
    void transfer(int64_t& value);
    void transfer(double& value);
    void transfer(std::string& value);
    void transfer(Nothing& value);

    template <class T>
    void transfer(T& value);

    template <class T>
    void transfer(std::optional<T>& value) {
        if (isReading_ && !isNull()) {
            value.emplace();
        }
        if (value) {
            transfer(*value);
        }
    }

    template <class T>
    void transfer(std::vector<T>& list) {
        list.resize(beginList(list.size()));
        for (size_t index = 0; index < list.size(); ++index) {
            element(index).transfer(list[index]);
        }
    }

    /// Surplus elements are dropped, missing ones keep their defaults.
    template <class T, size_t size>
    void transfer(std::array<T, size>& list) {
        const size_t present = beginList(size);
        for (size_t index = 0; index < size && index < present; ++index) {
            element(index).transfer(list[index]);
        }
    }

    template <class T>
    void transfer(std::map<std::string, T>& table) {
        for (const std::string& key : beginTable()) {
            table[key];
        }
        for (auto& [key, value] : table) {
            if (auto place = member(key.c_str())) {
                place->transfer(value);
            }
        }
    }

private:
    friend class Fields;

    Wire(Json* json, bool isReading) : json_(json), isReading_(isReading) {}

    bool isNull() const;
    size_t beginList(size_t sizeToWrite);
    Wire element(size_t index);
    void beginObject();
    std::vector<std::string> beginTable();
    std::optional<Wire> member(const char* name);
    [[noreturn]] void refuse(const char* expected) const;

    Json* json_;
    bool isReading_;
    const char* name_ = "the value";
};

/// What a record lists its fields to.
class Fields {
public:
    Fields(Wire wire, Record& record);

    template <class T>
    void operator()(const char* name, T& value) {
        if (auto place = find(name, true)) {
            place->transfer(value);
        }
    }

    template <class T>
    void operator()(const char* name, std::optional<T>& value) {
        if (auto place = find(name, value.has_value())) {
            place->transfer(value);
        }
    }

    /// A field that is left out while it is false, 0 or empty.
    template <class T>
    void sparse(const char* name, T& value) {
        bool isSet = false;
        if constexpr (requires { value.empty(); }) {
            isSet = !value.empty();
        } else {
            isSet = value != T{};
        }
        if (auto place = find(name, isSet)) {
            place->transfer(value);
        }
    }

    /// A field without which the record is refused.
    template <class T>
    void required(const char* name, T& value) {
        require(name);
        (*this)(name, value);
    }

    void keepUnknownFields();

    bool isReading() const { return wire_.isReading(); }

private:
    std::optional<Wire> find(const char* name, bool wantsWriting);
    void require(const char* name) const;

    Wire wire_;
    Record& record_;
    std::vector<std::string_view> known_;
};

template <class T>
void Wire::transfer(T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        transfer(number);
        if (isReading_) {
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_base_of_v<Record, T>) {
        Fields fields(*this, value);
        value.fields(fields);
        fields.keepUnknownFields();
    } else {
        // A type with a wire form of its own.
        value.transfer(*this);
    }
}

/// Holds a JSON value for files that do not include the JSON library.
class Document {
public:
    Document();
    /// Throws ProtocolError.
    explicit Document(std::string_view text);
    ~Document();

    Json& json() { return *json_; }
    std::string text() const;

private:
    std::unique_ptr<Json> json_;
};

/// Throws ProtocolError.
template <class T>
T fromJson(const Json& json) {
    T value{};
    Wire::reading(json).transfer(value);
    return value;
}

template <class T>
void toJson(const T& value, Json& json) {
    // One list of fields serves both directions; writing changes nothing.
    Wire::writing(json).transfer(const_cast<T&>(value));
}

/// Throws ProtocolError.
template <class T>
T fromText(std::string_view text) {
    return fromJson<T>(Document(text).json());
}

template <class T>
std::string toText(const T& value) {
    Document document;
    toJson(value, document.json());
    return document.text();
}

} // namespace torvane::protocol
