#include "screens/tutorial/HandPlacement.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Node.h"
#include "ui/Label.h"

namespace torvane {

namespace {

constexpr Box gloveFromTip{-18, -6, 108, 104};
constexpr double captionGap = 6;
/// How far the fingertip may stand outside the control and its words, on their rim.
constexpr double rimMargin = 28;
/// A word of the control itself counts as much as this many of its neighbours'.
constexpr double ownWeight = 4;

void addCaptions(const Node& node, std::initializer_list<const Node*> skipped, std::vector<Box>& captions) {
    if (!node.isVisible || node.alpha <= 0 || std::ranges::find(skipped, &node) != skipped.end()) {
        return;
    }
    if (const auto* label = dynamic_cast<const ui::Label*>(&node); label && !label->text().empty()) {
        captions.push_back(label->contentBounds());
    }
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const Node* child : group->children()) {
            addCaptions(*child, skipped, captions);
        }
    }
}

double hiddenArea(const Box& glove, const std::vector<Box>& captions) {
    double area = 0;
    for (const Box& caption : captions) {
        if (const Box hidden = caption.intersected(glove); !hidden.isEmpty()) {
            area += hidden.width() * hidden.height();
        }
    }
    return area;
}

} // namespace

Captions captionsAround(const Node& control, const Node& screen, const Node& skipped) {
    Captions captions;
    addCaptions(control, {&skipped}, captions.own);
    std::vector<Box> others;
    addCaptions(screen, {&control, &skipped}, others);
    // Words drawn on the control, such as a price on a button, are read as its own.
    const Box bounds = control.contentBounds();
    for (const Box& caption : others) {
        (bounds.contains(caption.centre()) ? captions.own : captions.others).push_back(caption);
    }
    return captions;
}

Box gloveAt(Vec2 fingertip) {
    return {fingertip.x + gloveFromTip.left, fingertip.y + gloveFromTip.top, fingertip.x + gloveFromTip.right,
            fingertip.y + gloveFromTip.bottom};
}

Vec2 placeFingertip(const Box& control, const Captions& captions, Vec2 canvas) {
    const Vec2 centre = control.centre();
    std::vector<Vec2> tips{centre};
    for (const Box& caption : captions.own) {
        tips.emplace_back(centre.x, caption.bottom - gloveFromTip.top + captionGap);
        tips.emplace_back(caption.right - gloveFromTip.left + captionGap, centre.y);
    }
    Box rim = control;
    for (const Box& caption : captions.own) {
        rim = rim.united(caption);
    }
    rim = {rim.left - rimMargin, rim.top - rimMargin, rim.right + rimMargin, rim.bottom + rimMargin};
    const auto cost = [&](Vec2 tip) {
        const Box glove = gloveAt(tip);
        return ownWeight * hiddenArea(glove, captions.own) + hiddenArea(glove, captions.others);
    };
    Vec2 best = centre;
    double lowest = cost(centre);
    for (const Vec2 tip : tips) {
        // Half the glove stays on the canvas, unless the hand at rest already stands as far out.
        const bool isSeen = (tip.y <= centre.y || tip.y + gloveFromTip.bottom / 2 <= canvas.y) &&
                            (tip.x <= centre.x || tip.x + gloveFromTip.right / 2 <= canvas.x);
        const double hidden = cost(tip);
        const bool isNearer = hidden == lowest && (tip - centre).length() < (best - centre).length();
        if (rim.contains(tip) && isSeen && (hidden < lowest || isNearer)) {
            best = tip;
            lowest = hidden;
        }
    }
    return best;
}

} // namespace torvane
