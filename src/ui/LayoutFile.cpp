/*
 * Reads a layout file line by line into tables of nodes. A line is either a directive (atlas,
 * rules, table), which changes the reader's state for the lines below it, or a node, which
 * readNode parses and place hangs into the tree by its indentation. Order therefore matters: the
 * rules come before the first node, an atlas before the frames that rely on it, a table before its
 * use. Once all lines are in, a second pass checks that button groups have a picture, which cannot
 * be known while children may still follow.
 */
#include "ui/LayoutFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"
#include "ui/Expression.h"
#include "ui/Placement.h"

namespace torvane::ui {

namespace {

using Type = LayoutNode::Type;

// Decides how readers treat names: Old cuts serials off image names, New gives meaning to "@" in
// images and "btn_" in groups.
enum class Rules { Old, New };

template <class T>
T choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::vector<std::string_view> known;
    for (const auto& [name, value] : choices) {
        if (name == word) {
            return value;
        }
        known.push_back(name);
    }
    // Reached only when nothing matched, so known holds every choice by now.
    throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", word, fmt::join(known, ", ")));
}

Type typeOf(std::string_view word) {
    return choose<Type>(word, {{"group", Type::Group},
                               {"image", Type::Image},
                               {"scale", Type::Scale},
                               {"absoluteImage", Type::AbsoluteImage},
                               {"gridView", Type::GridView},
                               {"text", Type::Text},
                               {"mlText", Type::Text},
                               {"btn", Type::Btn},
                               {"gridViewBtn", Type::GridViewBtn},
                               {"area", Type::Area}});
}

/// "star_#2" shows the frame "star": the letters before the first "_#" that follows a letter.
std::string frameBeforeSerial(const std::string& name) {
    // "icon_star_#2" gives "star", as the letters stop at the underscore. In "12_#3star_#2" the
    // first "_#" follows a digit and is passed over. A name without a match is returned whole.
    for (size_t end = name.find("_#"); end != std::string::npos; end = name.find("_#", end + 1)) {
        size_t start = end;
        // The cast matters: std::isalpha is undefined for negative char values, which bytes beyond
        // ASCII may have.
        while (start > 0 && std::isalpha(static_cast<unsigned char>(name[start - 1]))) {
            --start;
        }
        if (start < end) {
            return name.substr(start, end - start);
        }
    }
    return name;
}

// Splits at the first separator, and either half may be a sum: "W/2x40" gives "W/2" and "40". The
// halves are views into word and live no longer than its text.
std::pair<std::string_view, std::string_view> halves(std::string_view word, char separator) {
    const size_t at = word.find(separator);
    if (at == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" needs two numbers with \"{}\" between them", word, separator));
    }
    return {word.substr(0, at), word.substr(at + 1)};
}

class LayoutReader {
public:
    LayoutReader(LayoutFile& file, const StyleSheet& styles, Vec2 contentSize) : file_(file), styles_(styles) {
        const Vec2 origin = canvasOrigin(contentSize);
        // W and H are the content's size; L, R, T and B are its edges as seen from the canvas
        // origin. If that origin lies 100 into a content 1160 wide, L is -100 and R is 1060, still
        // W apart.
        variables_ = {{'W', contentSize.x}, {'H', contentSize.y},
                      {'L', -origin.x},     {'R', contentSize.x - origin.x},
                      {'T', -origin.y},     {'B', contentSize.y - origin.y}};
    }

    void read(LayoutLine& line) {
        const std::string first = line.takeWord("the type");
        if (first == "atlas") {
            atlas_ = atlasPath(line.takeWord("the atlas"));
            // The first atlas line also names the file's atlas; later ones change only atlas_, for
            // the frames below them.
            file_.atlas = file_.atlas.empty() ? atlas_ : file_.atlas;
        } else if (first == "rules") {
            rules_ = choose<Rules>(line.takeWord("the rule set"), {{"old", Rules::Old}, {"new", Rules::New}});
        } else if (first == "table") {
            const std::string key = line.takeWord("the table's key");
            // The main table is stored under the empty key, the same one that nodes without a
            // table line get. A "table main" below such nodes is thus a second definition and
            // throws.
            startTable(key == "main" ? "" : key);
        } else {
            place(readNode(typeOf(first), line), line.indent());
        }
    }

private:
    // An open run of siblings: their common indent and the list they are added to. Only the
    // deepest list grows, after the levels below it were popped, so an append that moves nodes
    // cannot leave a pointer in levels_ dangling.
    struct Level {
        size_t indent;
        LayoutTable* nodes;
    };

    void startTable(const std::string& key) {
        const auto [table, isNew] = file_.tables.try_emplace(key);
        if (!isNew) {
            throw std::invalid_argument(fmt::format("the table \"{}\" is defined twice", key));
        }
        table_ = &table->second;
        // The old levels point into the previous table. The new table's first node sets its own
        // base indent, which need not be 0.
        levels_.clear();
    }

    void place(LayoutNode node, size_t indent) {
        if (!table_) {
            startTable("");
        }
        if (levels_.empty()) {
            levels_.push_back({indent, table_});
        } else if (indent > levels_.back().indent) {
            // A deeper line belongs to the node just above it. The list cannot be empty, because
            // place adds a node to each level in the call that opens it.
            LayoutNode& parent = levels_.back().nodes->back();
            if (parent.type != Type::Group && parent.type != Type::ButtonGroup) {
                throw std::invalid_argument("only a group has children");
            }
            levels_.push_back({indent, &parent.children});
        }
        // After indents 0, 2 and 4, a line at 2 closes the innermost level and joins the second. A
        // line at 3 closes it too, but then matches nothing and throws. The base level is never
        // popped.
        while (levels_.size() > 1 && indent < levels_.back().indent) {
            levels_.pop_back();
        }
        if (indent != levels_.back().indent) {
            throw std::invalid_argument("the indentation matches no line above");
        }
        levels_.back().nodes->push_back(std::move(node));
    }

    LayoutNode readNode(Type type, LayoutLine& line) const {
        // There is no default, since the same name can mean another picture or another type under
        // the other rules.
        if (!rules_) {
            throw std::invalid_argument("\"rules old\" or \"rules new\" must come before the first node");
        }
        LayoutNode node{.type = type, .line = line.number(), .name = LayoutString::of(line.takeWord("the name"))};
        node.position.x = number(line.takeWord("x"));
        node.position.y = number(line.takeWord("y"));
        // Only these types have a size word after the position, and it is required. The others go
        // straight on to their options.
        if (node.showsPanel() || type == Type::Scale || type == Type::Area) {
            node.size = pair(line.takeWord("the size"), 'x');
        }
        readLook(node, line);
        if (node.showsFrame() || node.showsFile()) {
            readPicture(node, line);
        }
        // Texts and buttons get their look from a style, so node.color stays empty for them and
        // the builder does not tint them.
        if (type == Type::Text || node.isButton()) {
            readText(node, line);
        } else if (const auto color = line.takeOption("color")) {
            node.color = styles_.color(*color);
        }
        if (type == Type::Group) {
            readGroup(node, line);
        }
        return node;
    }

    void readLook(LayoutNode& node, LayoutLine& line) const {
        node.rotation = takeNumber(line, "ro").value_or(0);
        node.scale = takeNumber(line, "scale").value_or(1);
        node.alpha = takeNumber(line, "alpha").value_or(1);
        node.mirrored = line.takeFlag("flip");
        node.hidden = line.takeFlag("hidden");
        if (node.showsPanel() || node.type == Type::Area) {
            node.corner = takeNumber(line, "corner");
        }
    }

    void readPicture(LayoutNode& node, LayoutLine& line) const {
        // The name serves as the picture unless an option gives one. The naming rules touch plain
        // images only, and not keys, which must stay whole to be looked up.
        node.picture = node.name;
        if (const auto given = line.takeOption(node.showsFrame() ? "frame" : "file")) {
            node.picture = LayoutString::of(*given);
        } else if (node.type == Type::Image && !node.name.isKey) {
            applyNamingRule(node);
        }
        if (const auto over = node.isButton() ? line.takeOption("over") : std::nullopt) {
            node.overPicture = LayoutString::of(*over);
        }
        if (node.showsFile()) {
            // An absolute image's path is used as it stands; other files lie below images/.
            node.folder = node.type == Type::AbsoluteImage ? "" : "images/";
            return;
        }
        const auto atlas = line.takeOption("atlas");
        // An atlas given on the node holds for that node alone and leaves atlas_ as it is.
        node.atlas = atlas ? atlasPath(*atlas) : atlas_;
        if (node.atlas.empty()) {
            throw std::invalid_argument("a frame needs an \"atlas\" line above it");
        }
    }

    void applyNamingRule(LayoutNode& node) const {
        const std::string& name = node.name.value;
        // Only the picture changes, and the node keeps its full name. Old rules turn "star_#2"
        // into the frame "star"; new rules turn "@star" into "star" mirrored.
        if (rules_ == Rules::Old) {
            node.picture.value = frameBeforeSerial(name);
        } else if (contains(name, "@")) {
            node.picture.value = name.substr(1);
            node.mirrored = true;
        }
    }

    void readText(LayoutNode& node, LayoutLine& line) const {
        node.text = line.takeText();
        node.style = styles_.takeStyle(line, styles_.style(node.isButton() ? "caption" : "figure"));
        // For these three limits 0 stands for an option that was not given.
        node.style.wrapWidth = takeNumber(line, "width").value_or(0);
        node.style.maxWidth = takeNumber(line, "fit").value_or(0);
        node.style.maxHeight = takeNumber(line, "fitHeight").value_or(0);
        // A button's caption is always centred, and number, align and top are read for plain texts
        // only.
        if (node.isButton()) {
            node.style.align = TextAlign::Centre;
            // The face of a button panel lies above its thick lower edge.
            node.captionOffset = pair(line.takeOption("offset").value_or(node.showsPanel() ? "0,-3" : "0,0"), ',');
            return;
        }
        node.number = takeNumber(line, "number");
        if (const auto align = line.takeOption("align")) {
            node.style.align = choose<TextAlign>(
                *align, {{"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}});
            // The anchor follows the alignment, so x marks the text's left edge, centre or right
            // edge. In the same way "top" makes y mark the upper edge.
            node.anchor.x = choose<double>(*align, {{"left", 0}, {"centre", 0.5}, {"right", 1}});
        }
        if (line.takeFlag("top")) {
            node.anchor.y = 0;
        }
    }

    void readGroup(LayoutNode& node, LayoutLine& line) const {
        // Only the type changes. The children arrive as for a group, and the builder later takes
        // faces and a caption from them.
        if (rules_ == Rules::New && contains(node.name.value, "btn_")) {
            node.type = Type::ButtonGroup;
        }
        if (const auto key = line.takeOption("use")) {
            const auto used = file_.tables.find(*key);
            if (used == file_.tables.end()) {
                throw std::invalid_argument(fmt::format("there is no table \"{}\" above", *key));
            }
            // A copy of the table as it stands now. Nodes indented below this group are added
            // after the copied ones, without touching the table.
            node.children = used->second;
        }
    }

    // Every number of a layout may be a sum: with W at 1160, "(W-960)/2" is 100.
    double number(std::string_view word) const { return evaluate(word, variables_); }

    Vec2 pair(std::string_view word, char separator) const {
        const auto [first, second] = halves(word, separator);
        return {number(first), number(second)};
    }

    // An absent option gives none rather than 0, so that each caller can choose its own default.
    std::optional<double> takeNumber(LayoutLine& line, std::string_view option) const {
        const auto word = line.takeOption(option);
        return word ? std::optional(number(*word)) : std::nullopt;
    }

    LayoutFile& file_;
    const StyleSheet& styles_;
    std::map<char, double> variables_;
    // Empty until the first rules line; a later one switches the rules for the nodes below it.
    std::optional<Rules> rules_;
    std::string atlas_;
    // Null until the first table line or node; place then opens the main table by itself.
    LayoutTable* table_ = nullptr;
    std::vector<Level> levels_;
};

// Goes through all depths, including children copied by "use", which keep the line number of their
// original. The builder relies on this check, as it takes a button group's face from such a child.
void requireButtonPictures(const LayoutFile& file, const LayoutTable& nodes) {
    for (const LayoutNode& node : nodes) {
        if (node.type == Type::ButtonGroup && std::ranges::none_of(node.children, &LayoutNode::isButtonFace)) {
            throw FileError(file.path, fmt::format("line {}: a button group needs an image or a gridView", node.line));
        }
        requireButtonPictures(file, node.children);
    }
}

} // namespace

std::string atlasPath(std::string_view name) {
    // "PvPPrepareUI" becomes "Scenes/UI_images/PvPPrepareUI"; a name with a slash is taken as a
    // full path.
    return fmt::format("{}{}", contains(name, "/") ? "" : "Scenes/UI_images/", name);
}

LayoutFile readLayout(const std::filesystem::path& path, const StyleSheet& styles, Vec2 contentSize) {
    LayoutFile file{.path = path};
    // The reader fills file through a reference, so the tables are complete only after the last
    // line.
    LayoutReader reader(file, styles, contentSize);
    readLayoutLines(path, [&reader](LayoutLine& line) { reader.read(line); });
    for (const auto& [key, table] : file.tables) {
        requireButtonPictures(file, table);
    }
    return file;
}

} // namespace torvane::ui
