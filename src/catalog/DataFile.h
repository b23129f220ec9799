#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "catalog/UnitRecord.h"

namespace torvane::catalog {

class DataFile;

/// A value in a data file. Unlike a server's answer it is read strictly: whatever is amiss throws a FileError that
/// names the file and the entry.
class DataNode {
public:
    DataNode(const Json& json, DataFile& file) : json_(&json), file_(&file) {}

    bool isText() const;
    bool isNumber() const;

    std::optional<DataNode> find(const char* name) const;
    DataNode at(const char* name) const;

    /// The members of an object, in the order of their names.
    std::vector<std::pair<std::string, DataNode>> members() const;

    /// The elements of a list, which must hold from `least` to `most`.
    std::vector<DataNode> items(size_t least = 0, size_t most = SIZE_MAX) const;

    template <class T>
    T as() const {
        T value{};
        get(value);
        return value;
    }

    /// Leaves `value` as it is when the member is absent.
    template <class T>
    void read(const char* name, T& value) const {
        if (const auto member = find(name)) {
            member->get(value);
        }
    }

    /// The place of this text among `names`, which follow the order of the enumeration.
    template <class Enum>
    Enum asEnum(std::span<const std::string_view> names) const {
        return static_cast<Enum>(indexIn(names));
    }

    template <class Enum>
    void read(const char* name, Enum& value, std::span<const std::string_view> names) const {
        if (const auto member = find(name)) {
            value = member->asEnum<Enum>(names);
        }
    }

    [[noreturn]] void fail(std::string_view reason) const;

private:
    void get(bool& value) const;
    void get(int& value) const;
    void get(double& value) const;
    void get(std::string& value) const;
    void get(Range& value) const;
    void get(Offset& value) const;

    template <class T>
    void get(std::optional<T>& value) const {
        value = as<T>();
    }

    template <class T>
    void get(std::vector<T>& list) const {
        list.clear();
        for (const DataNode& item : items()) {
            list.push_back(item.as<T>());
        }
    }

    template <class T, size_t size>
    void get(std::array<T, size>& list) const {
        const std::vector<DataNode> nodes = items(size, size);
        for (size_t index = 0; index < size; ++index) {
            nodes[index].get(list[index]);
        }
    }

    int indexIn(std::span<const std::string_view> names) const;

    const Json* json_;
    DataFile* file_;
};

/// Hands the file's root to `read`, then refuses any field that nothing asked for, so that a misspelling cannot pass.
void readDataFile(const std::filesystem::path& path, const std::function<void(DataNode root)>& read);

} // namespace torvane::catalog
