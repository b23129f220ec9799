/*
 * Makes the display objects of a layout by recursion: build has make create the object for the
 * node's type, then sets what all types share, such as name, position, scale and alpha. Groups
 * send their children down the same path, while buttons are given functions that build their
 * faces. Words that are keys are looked up in the current language as they are used, and a missing
 * key throws out of the build.
 */
#include "ui/LayoutBuilder.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Shapes.h"
#include "ui/GridView.h"
#include "ui/Language.h"
#include "ui/Layouts.h"

namespace torvane::ui {

using Type = LayoutNode::Type;

void LayoutBuilder::build(Group& parent, const LayoutTable& nodes) const {
    for (const LayoutNode& node : nodes) {
        build(parent, node);
    }
}

Node& LayoutBuilder::build(Group& parent, const LayoutNode& node) const {
    Node& object = make(parent, node);
    object.name = resolve(node.name);
    object.setPosition(node.type == Type::Text ? node.position + fontOffset : node.position);
    object.rotation = node.rotation;
    // Multiplied, not assigned, so that a scale the object got in make is kept. Mirroring turns x
    // alone: a scale of 2 with flip multiplies by -2 and 2.
    object.xScale *= node.mirrored ? -node.scale : node.scale;
    object.yScale *= node.scale;
    object.alpha = node.alpha;
    object.isVisible = !node.hidden;
    // An area already took its colour as its fill in make; a tint would apply it a second time.
    if (node.color && node.type != Type::Area) {
        object.tint = *node.color;
    }
    return object;
}

Node& LayoutBuilder::make(Group& parent, const LayoutNode& node) const {
    switch (node.type) {
    case Type::Group: {
        Group& group = parent.add();
        build(group, node.children);
        return group;
    }
    case Type::Area: {
        // The size must be set here; readNode demands one for every area.
        Rect& area = parent.add<Rect>(*node.size, node.color.value_or(Color::black(0)));
        area.cornerRadius = node.corner.value_or(0);
        return area;
    }
    case Type::Text:
        return makeText(parent, node);
    case Type::Btn:
    case Type::GridViewBtn:
        return makeButton(parent, node);
    case Type::ButtonGroup:
        return makeButtonGroup(parent, node);
    // Image, Scale, AbsoluteImage and GridView come here, and makePicture tells them apart.
    default:
        return makePicture(parent, node, node.picture);
    }
}

Node& LayoutBuilder::makePicture(Group& parent, const LayoutNode& node, const LayoutString& picture) const {
    if (node.showsFrame()) {
        return parent.add<Image>(resources_.atlas(node.atlas), resolve(picture));
    }
    const Frame& file = resources_.image(node.folder + resolve(picture));
    if (node.showsPanel()) {
        return parent.add<GridView>(file, *node.size, node.corner);
    }
    Image& image = parent.add<Image>(file);
    // A node without a size is drawn at the picture's own size.
    image.stretchTo(node.size.value_or(file.size));
    return image;
}

Label& LayoutBuilder::makeText(Group& parent, const LayoutNode& node) const {
    Label& label = parent.add<Label>(node.text ? resolve(*node.text) : "", styleOf(node));
    if (node.number) {
        // Replaces the text given above and makes the label remember the number.
        label.setText(*node.number);
    }
    label.anchorX = node.anchor.x;
    label.anchorY = node.anchor.y;
    return label;
}

Button& LayoutBuilder::makeButton(Group& parent, const LayoutNode& node) const {
    const auto face = [this, &node](const LayoutString& picture) -> ButtonFace {
        // The picture is copied because the over face may come from a temporary. The builder and
        // the node are held by reference, so they must live for as long as the button may call
        // this.
        return [this, &node, picture](Group& button) -> Node& { return makePicture(button, node, picture); };
    };
    ButtonOptions options{.defaultSrc = face(node.picture), .overSrc = face(node.overPicture.value_or(node.picture))};
    setCaption(options, node, node.captionOffset);
    return parent.add<Button>(options);
}

Button& LayoutBuilder::makeButtonGroup(Group& parent, const LayoutNode& node) const {
    ButtonOptions options;
    // Each face pushes the previous one from defaultSrc to overSrc: with A, B and C the button
    // ends with C at rest and B held, and A is dropped. Faces go through build, so they keep their
    // own position and scale.
    for (const LayoutNode& child : node.children) {
        if (child.isButtonFace()) {
            // The last picture is the one at rest, and the one before it the held one.
            options.overSrc = std::exchange(options.defaultSrc,
                                            [this, &child](Group& button) -> Node& { return build(button, child); });
        }
    }
    // The first text becomes the caption. Further texts, and children that are not faces, are not
    // built.
    if (const auto caption = std::ranges::find(node.children, Type::Text, &LayoutNode::type);
        caption != node.children.end()) {
        setCaption(options, *caption, caption->position);
    } else {
        // styleOf does not run on this path, so the font has to be set here.
        options.style.font = language_.font();
    }
    return parent.add<Button>(options);
}

void LayoutBuilder::setCaption(ButtonOptions& options, const LayoutNode& caption, Vec2 offset) const {
    if (caption.text) {
        options.text = resolve(*caption.text);
    }
    options.style = styleOf(caption);
    options.offset = offset;
}

// The node's style with its font replaced, whatever font it held.
TextStyle LayoutBuilder::styleOf(const LayoutNode& node) const {
    TextStyle style = node.style;
    style.font = language_.font();
    return style;
}

// The reference leads into the language's map or into the layout itself, so use it before either
// changes.
const std::string& LayoutBuilder::resolve(const LayoutString& word) const {
    return word.isKey ? language_[word.value] : word.value;
}

} // namespace torvane::ui
