/*
 * Wraps a parsed JSON file so that values are checked as they are read and misspelt fields do not
 * go unnoticed. DataNode is a light handle on one value, and looking up a field through it marks
 * that field in the DataFile. Once the caller's function has returned, readDataFile walks the
 * whole tree and refuses the first field without a mark. Failures throw a FileError that gives the
 * path of the value within the file.
 */
#include "catalog/DataFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

#include "base/Files.h"

namespace torvane::catalog {

/// A parsed file that remembers which of its fields were read.
class DataFile {
public:
    explicit DataFile(const std::filesystem::path& path) : path_(path), root_(readJsonFile(path)) {}

    const Json& root() const { return root_; }

    // Fields are known by their address, so the tree must not be changed or moved once reading has
    // begun.
    void markRead(const Json& field) { read_.insert(&field); }

    // Only the fields of objects need a mark. List elements have no name to misspell, but the walk
    // goes on into them.
    void refuseUnread(const Json& json) const {
        if (!json.is_structured()) {
            return;
        }
        for (const Json& child : json) {
            if (json.is_object() && !read_.contains(&child)) {
                fail(child, "is not a known field");
            }
            refuseUnread(child);
        }
    }

    [[noreturn]] void fail(const Json& json, std::string_view reason) const {
        throw FileError(path_, fmt::format("{}: {}", placeOf(json, root_).value_or(""), reason));
    }

private:
    /// "/soldiers/soldier3/hp". Searched for only on failure, so that reading need not keep track.
    static std::optional<std::string> placeOf(const Json& wanted, const Json& json) {
        // Compares addresses, not contents, since an equal value may stand elsewhere in the file.
        if (&json == &wanted) {
            return "";
        }
        if (!json.is_structured()) {
            return {};
        }
        for (const auto& [key, child] : json.items()) {
            if (const auto rest = placeOf(wanted, child)) {
                // A list row that has a name is shown by it, any other by its index, as in
                // "/rows/2".
                const bool isNamedRow = json.is_array() && child.contains("name") && child["name"].is_string();
                return "/" + (isNamedRow ? child["name"].get<std::string>() : key) + *rest;
            }
        }
        return {};
    }

    std::filesystem::path path_;
    Json root_;
    std::unordered_set<const Json*> read_;
};

bool DataNode::isText() const {
    return json_->is_string();
}

bool DataNode::isNumber() const {
    return json_->is_number();
}

std::optional<DataNode> DataNode::find(const char* name) const {
    if (!json_->is_object()) {
        fail("must be an object");
    }
    const auto member = json_->find(name);
    if (member == json_->end()) {
        return {};
    }
    // Marks this field alone. If it holds an object, the fields inside must be looked up in their
    // turn.
    file_->markRead(*member);
    return DataNode(*member, *file_);
}

DataNode DataNode::at(const char* name) const {
    const auto member = find(name);
    if (!member) {
        fail(fmt::format("lacks \"{}\"", name));
    }
    return *member;
}

std::vector<std::pair<std::string, DataNode>> DataNode::members() const {
    if (!json_->is_object()) {
        fail("must be an object");
    }
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [name, value] : json_->get_ref<const Json::object_t&>()) {
        // Here the names are data themselves, so every one of them counts as known.
        file_->markRead(value);
        members.emplace_back(name, DataNode(value, *file_));
    }
    return members;
}

// Both limits are inclusive.
std::vector<DataNode> DataNode::items(size_t least, size_t most) const {
    if (!json_->is_array()) {
        fail("must be a list");
    }
    if (json_->size() < least || json_->size() > most) {
        fail(json_->size() < least ? fmt::format("needs at least {} values", least)
                                   : fmt::format("takes at most {} values", most));
    }
    std::vector<DataNode> items;
    for (const Json& item : *json_) {
        items.emplace_back(item, *file_);
    }
    return items;
}

void DataNode::fail(std::string_view reason) const {
    file_->fail(*json_, reason);
}

void DataNode::get(bool& value) const {
    if (!json_->is_boolean()) {
        fail("must be true or false");
    }
    value = json_->get<bool>();
}

void DataNode::get(int& value) const {
    // A number written as 3.0 is refused here, whereas a double also takes a plain 3.
    if (!json_->is_number_integer()) {
        fail("must be a whole number");
    }
    value = json_->get<int>();
}

void DataNode::get(double& value) const {
    if (!json_->is_number()) {
        fail("must be a number");
    }
    value = json_->get<double>();
}

void DataNode::get(std::string& value) const {
    if (!json_->is_string()) {
        fail("must be a text");
    }
    value = json_->get<std::string>();
}

void DataNode::get(Range& value) const {
    if (isNumber()) {
        // A single number stands for a range with equal ends: 5 becomes 5 to 5.
        value = {as<int>(), as<int>()};
        return;
    }
    const auto [low, high] = as<std::array<int, 2>>();
    value = {low, high};
}

void DataNode::get(Offset& value) const {
    const auto [x, y] = as<std::array<double, 2>>();
    value = {x, y};
}

int DataNode::indexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, as<std::string>());
    if (found == names.end()) {
        fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    }
    // The result is the position counted from 0, so the order of `names` carries meaning: the
    // third name gives 2.
    return static_cast<int>(found - names.begin());
}

// Nodes point into `file`, which ends with this call, so `read` must copy out what it needs and
// keep no node. The check for unread fields has to come after it, when all the marks are set.
void readDataFile(const std::filesystem::path& path, const std::function<void(DataNode root)>& read) {
    DataFile file(path);
    read(DataNode(file.root(), file));
    file.refuseUnread(file.root());
}

} // namespace torvane::catalog
