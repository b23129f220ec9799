#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Atlas.h"
#include "engine/Node.h"
#include "ui/StyleSheet.h"

namespace torvane::ui {

class Language;
struct LayoutFile;

/// Texts that a layout places stand this far from where they are written; captions of buttons do not.
inline constexpr Vec2 fontOffset{0, 3};

/// Builds the layouts of resources/layouts (docs/layouts.md). Each file is read once; its texts are looked up at every
/// build. Whatever is missing or malformed throws a FileError.
class Layouts {
public:
    Layouts(Engine& engine, const Language& language);
    ~Layouts();

    /// Builds a table of the file `<layout>.layout` as a new group at the origin of `parent`. Its nodes are reached by
    /// name: `group.get<Button>("buttons.btn_go")`.
    Group& build(Group& parent, std::string_view layout, std::string_view table = {});

    /// The same, straight into a group that exists: for a class that is itself the view.
    void buildInto(Group& group, std::string_view layout, std::string_view table = {});

    bool hasTable(std::string_view layout, std::string_view table);

    /// The first atlas that the layout names.
    const Atlas& atlasOf(std::string_view layout);

    const LayoutFile& file(std::string_view layout);
    const StyleSheet& styles() const { return styles_; }

private:
    Engine& engine_;
    const Language& language_;
    StyleSheet styles_;
    std::map<std::string, std::unique_ptr<LayoutFile>, std::less<>> files_;
};

} // namespace torvane::ui
