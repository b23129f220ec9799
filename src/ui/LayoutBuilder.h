/*
 * Declares the step from a read layout to display objects: one build takes a whole table, the
 * other a single node, and both add what they make to the given parent. The builder keeps no state
 * between calls beyond its two references.
 */
#pragma once

#include <string>

#include "engine/Atlas.h"
#include "engine/Node.h"
#include "ui/Button.h"
#include "ui/LayoutFile.h"

namespace torvane {
class Resources;
}

namespace torvane::ui {

class Language;

/// Turns layout nodes into display objects in the current language.
class LayoutBuilder {
public:
    LayoutBuilder(Resources& resources, const Language& language) : resources_(resources), language_(language) {}

    void build(Group& parent, const LayoutTable& nodes) const;

    /// One node with its children.
    Node& build(Group& parent, const LayoutNode& node) const;

private:
    Node& make(Group& parent, const LayoutNode& node) const;
    // The picture is passed apart from the node so that one button node can supply both its
    // resting and its held face.
    Node& makePicture(Group& parent, const LayoutNode& node, const LayoutString& picture) const;
    Label& makeText(Group& parent, const LayoutNode& node) const;
    Button& makeButton(Group& parent, const LayoutNode& node) const;
    Button& makeButtonGroup(Group& parent, const LayoutNode& node) const;
    void setCaption(ButtonOptions& options, const LayoutNode& caption, Vec2 offset) const;
    TextStyle styleOf(const LayoutNode& node) const;
    const std::string& resolve(const LayoutString& word) const;

    // Both referents must outlive the builder. The language is asked anew in each build, so a
    // switch affects what is built afterwards.
    Resources& resources_;
    const Language& language_;
};

} // namespace torvane::ui
