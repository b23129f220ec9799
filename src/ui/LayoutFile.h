#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text.h"
#include "ui/LayoutLine.h"
#include "ui/StyleSheet.h"

namespace torvane::ui {

/// One line of a layout file, with its rule set, style and sums already applied. Only the language is left open.
struct LayoutNode {
    enum class Type {
        Group,
        ButtonGroup, ///< A button made of its children's pictures and first text.
        Image,
        Scale,
        AbsoluteImage,
        GridView,
        Text,
        Btn,
        GridViewBtn,
        Area
    };

    Type type = Type::Group;
    int line = 0;
    LayoutString name;
    /// A frame of `atlas`, or for the types that show a file, its name within `folder`.
    LayoutString picture;
    /// What a button shows while it is held.
    std::optional<LayoutString> overPicture;
    std::string atlas;
    std::string folder;
    std::optional<LayoutString> text;
    std::optional<double> number;
    TextStyle style;
    Vec2 position;
    std::optional<Vec2> size;
    Vec2 anchor{0.5, 0.5};
    Vec2 captionOffset;
    std::optional<Color> color;
    std::optional<double> corner;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    bool mirrored = false;
    bool hidden = false;
    std::vector<LayoutNode> children;

    bool showsFrame() const { return type == Type::Image || type == Type::Btn; }
    bool showsPanel() const { return type == Type::GridView || type == Type::GridViewBtn; }
    bool showsFile() const { return showsPanel() || type == Type::Scale || type == Type::AbsoluteImage; }
    bool isButton() const { return type == Type::Btn || type == Type::GridViewBtn; }
    bool isButtonFace() const { return type == Type::Image || type == Type::GridView; }
};

/// Nodes in drawing order.
using LayoutTable = std::vector<LayoutNode>;

/// A parsed layout file; docs/layouts.md has the format.
struct LayoutFile {
    std::filesystem::path path;
    /// The path of the atlas that its frames come from; empty when it names none.
    std::string atlas;
    /// The nodes before the first `table` line have the empty key.
    std::map<std::string, LayoutTable, std::less<>> tables;
};

/// The path of an atlas: a bare name lies among the screens' atlases.
std::string atlasPath(std::string_view name);

/// Throws FileError with the line at fault.
LayoutFile readLayout(const std::filesystem::path& path, const StyleSheet& styles, Vec2 contentSize);

} // namespace torvane::ui
