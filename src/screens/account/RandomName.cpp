/*
 * Makes up a player's name from word lists kept per language. The tables are read from the file
 * again at each call; a pattern is drawn first, then one word from each list it names.
 */
#include "screens/account/RandomName.h"

#include "base/Files.h"
#include "base/Random.h"
#include "protocol/RecordFile.h"

namespace torvane {

namespace {

struct NameTables : protocol::Record {
    /// Each names the word lists to draw from, in order.
    std::vector<std::vector<std::string>> patterns;
    std::string separator;
    std::map<std::string, std::vector<std::string>> words;

    void fields(protocol::Fields& field) {
        field.required("patterns", patterns);
        field("separator", separator);
        field.required("words", words);
    }
};

} // namespace

std::string randomName(const std::string& language, Random& random) {
    const auto languages =
        protocol::fromFile<std::map<std::string, NameTables>>(resourceDirectory() / "Data" / "RandomNames.json");
    // Languages without tables fall back to "English", which the file must therefore contain, or
    // `at` throws.
    const NameTables& tables = languages.at(languages.contains(language) ? language : "English");
    std::string name;
    for (const std::string& list : random.pick(tables.patterns)) {
        // The separator goes only between words: with "-", the draws "Red" and "Fox" give
        // "Red-Fox". A list missing from `words` makes `at` throw.
        name += (name.empty() ? "" : tables.separator) + random.pick(tables.words.at(list));
    }
    return name;
}

} // namespace torvane
