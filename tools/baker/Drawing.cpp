/*
 * Expands an SVG dialect with variables, loops, classes and borrowed shapes into plain SVG text.
 * Each frame gets its own Expander, which walks the element tree recursively and returns markup as
 * strings, while gradients, clips and the like collect in one list that goes into the document's
 * defs. Scopes form a chain on the call stack, from the place being drawn out to the caller's
 * variables, and lookups climb it. Attributes are resolved where they are written, then handed to
 * a shape as its variables. One depth counter, shared by shapes and values, stops circular
 * references.
 */
#include "baker/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Files.h"
#include "base/Strings.h"

namespace torvane::baker {

namespace {

constexpr int deepestNesting = 200;
constexpr int largestSide = 4096;

/// Attributes of a `<use>`, `<shape>` or `<frame>` that place it or name it. All others are variables or paint.
constexpr std::array placing =
    std::to_array<std::string_view>({"href", "of", "id", "name", "x", "y", "scale", "rotate", "transform", "class",
                                     "if", "unless", "box", "origin", "size"});
/// Attributes of an ordinary element that speak to the baker alone.
constexpr std::array directing = std::to_array<std::string_view>({"id", "class", "if", "unless", "cel"});
constexpr std::array painting = std::to_array<std::string_view>(
    {"fill", "stroke", "opacity", "filter", "mask", "color", "style", "font-family", "font-size"});
/// Elements that are drawn only where something refers to them.
constexpr std::array definitions = std::to_array<std::string_view>(
    {"defs", "shape", "palette", "style", "clipPath", "mask", "filter", "pattern", "linearGradient", "radialGradient"});

bool isOneOf(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// A hyphen alone makes a name paint, as in stroke-width, so a variable whose name has one is not
// bound from an attribute.
bool isPaint(std::string_view name) {
    return contains(name, "-") || isOneOf(name, painting);
}

std::string escaped(std::string text) {
    if (text.find_first_of("&<\"") == text.npos) {
        return text;
    }
    // The ampersand goes first; otherwise those of the entities written for the other two
    // characters would be escaped again.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

/// The words of a list, with a range such as "1..6" counted out.
std::vector<std::string> listItems(std::string_view list) {
    std::vector<std::string> items;
    for (const std::string& word : words(list)) {
        const size_t dots = word.find("..");
        const auto first = parseInt(word.substr(0, dots));
        const auto last = dots == word.npos ? std::nullopt : parseInt(word.substr(dots + 2));
        // A word stays as it is unless both ends are whole numbers, so "a..b" is one item. A range
        // that runs backwards, such as "6..1", gives no items.
        if (!first || !last) {
            items.push_back(word);
            continue;
        }
        for (int number = *first; number <= *last; ++number) {
            items.push_back(std::to_string(number));
        }
    }
    return items;
}

/// The variables in force at one place: its own, then those of whatever it is drawn in.
struct Scope {
    // The file in which shapes, classes and palette entries are looked up for this place.
    const Source& source;
    // Not owned: the outer scope lives in a calling function, so a Scope must not outlast the call
    // that made it.
    const Scope* outer = nullptr;
    Variables variables;
    /// The `<use>` whose children `<content/>` stands for, and where that was written.
    const Element* caller = nullptr;
    // The caller's children have to be expanded with the caller's variables. This scope also has
    // its own caller, so a nested `<content/>` refers to the next use outwards.
    const Scope* callerScope = nullptr;

    Scope inner() const { return {source, this, {}, caller, callerScope}; }
};

/// Turns the source dialect of docs/art.md into plain SVG.
class Expander {
public:
    explicit Expander(const Library& library) : library_(library) {}

    // Rounds the document's sides up to whole pixels but passes the exact size on: 63.2 by 40
    // gives a document of 64 by 40 whose contents still see w = 63.2.
    Drawing frame(const Element& element, const Scope& outer) {
        return blaming(element, outer, [&] {
            const std::vector<double> size = sizeOf(element, outer);
            const int width = static_cast<int>(std::ceil(size[0]));
            const int height = static_cast<int>(std::ceil(size[1]));
            if (!element.find("name") || std::min(width, height) < 1 || std::max(width, height) > largestSide) {
                throw std::runtime_error(fmt::format("a frame needs a name and sides of 1 to {}", largestSide));
            }
            // The body has to be expanded before the document is put together, since definitions_
            // fills up on the way.
            const std::string body =
                instance({outer.source, element}, {.attributes = {{"size", sizeText(size)}}}, outer.inner());
            const std::string svg =
                fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                            R"(stroke-linejoin="round" stroke-linecap="round" font-family="Lato,Noto Sans CJK SC" )"
                            R"(font-weight="900"><defs>{2}</defs>{3}</svg>)",
                            width, height, definitions_, body);
            return Drawing{value(element.get("name"), outer), width, height, svg, outer.source.path};
        });
    }

    /// Calls `visit` for each child that is to be drawn, going round `<for>` loops and into `<with>`.
    void forEachChild(const Element& parent, const Scope& scope,
                      const std::function<void(const Element&, const Scope&)>& visit) {
        for (const Element& child : parent.children) {
            blaming(child, scope, [&] {
                // Conditions are tested before the attributes are resolved, so a dropped element
                // may refer to variables that do not exist.
                if (isDropped(child, scope)) {
                    return;
                }
                if (child.tag != "for" && child.tag != "with") {
                    return visit(child, scope);
                }
                // Lists are resolved in the surrounding scope, so an inner loop can build its
                // lists from the variables of an outer one.
                for (Variables& round : rounds(resolved(child, scope))) {
                    Scope inner = scope.inner();
                    inner.variables = std::move(round);
                    forEachChild(child, inner, visit);
                }
            });
        }
    }

private:
    template <class Work>
    std::invoke_result_t<Work> blaming(const Element& element, const Scope& scope, Work work) {
        // Calls nest as the elements do. The innermost one adds the file and line, and those
        // further out let that FileError pass unchanged.
        try {
            return work();
        } catch (const FileError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw FileError(scope.source.path, fmt::format("line {}: {}", element.line, error.what()));
        }
    }

    bool isDropped(const Element& element, const Scope& scope) {
        // A test holds if it evaluates to any text other than "0".
        const auto holds = [&](const std::string& test) { return evaluate(test, context(scope)) != "0"; };
        const std::string* wanted = element.find("if");
        const std::string* unwanted = element.find("unless");
        return (wanted && !holds(*wanted)) || (unwanted && holds(*unwanted));
    }

    static std::string sizeText(const std::vector<double>& size) { return fmt::format("{} {}", size[0], size[1]); }

    // The lists of a `<for>` advance together: a="1..3" b="x y z" gives three rounds, the second
    // with a = 2 and b = y. A `<with>` takes each attribute as a single item and so gives one
    // round.
    static std::vector<Variables> rounds(const Element& loop) {
        std::vector<Variables> result;
        for (const auto& [name, list] : loop.attributes) {
            if (name == "if" || name == "unless") {
                continue;
            }
            const auto items = loop.tag == "for" ? listItems(list) : std::vector{list};
            if (!result.empty() && result.size() != items.size()) {
                throw std::runtime_error("the lists of a <for> differ in length");
            }
            result.resize(items.size());
            for (size_t index = 0; index < items.size(); ++index) {
                result[index][name] = items[index];
            }
        }
        return result;
    }

    // A variable set in any scope beats all palettes, and the innermost one wins. Among palettes
    // the search goes on to the end of the chain, and shared values of the library come last.
    std::string variable(std::string_view name, const Scope& start) {
        const std::string* fromPalette = nullptr;
        for (const Scope* scope = &start; scope; scope = scope->outer) {
            if (const auto found = scope->variables.find(name); found != scope->variables.end()) {
                return found->second;
            }
            // The outermost file wins, so that its palette recolours the shapes that it borrows.
            if (const auto found = scope->source.palette.find(name); found != scope->source.palette.end()) {
                fromPalette = &found->second;
            }
        }
        if (!fromPalette && !(fromPalette = library_.sharedValue(name))) {
            throw std::runtime_error(fmt::format("there is no variable \"{}\"", name));
        }
        // Palette text is still unexpanded, unlike a variable found in a scope. It is expanded
        // where it is used, so it can follow variables set there.
        return nested([&] { return substitute(*fromPalette, context(start)); });
    }

    // Recursion through shapes and through palette values both pass here, so a cycle of either
    // kind, or a mix of them, ends in an error and not in a stack overflow.
    std::string nested(const std::function<std::string()>& work) {
        if (++depth_ > deepestNesting) {
            throw std::runtime_error("a shape or value refers to itself");
        }
        std::string result = work();
        --depth_;
        return result;
    }

    // The callbacks hold the scope by reference, so the context must be used up before that scope
    // ends.
    ExpressionContext context(const Scope& scope) {
        return {[this, &scope](std::string_view name) { return variable(name, scope); },
                [this](std::string_view tag, const std::string& attributes, const std::string& stops) {
                    return define(tag, attributes + ">" + stops);
                }};
    }

    /// Adds a definition, once however often it is asked for, and returns a reference to it.
    std::string define(std::string_view tag, const std::string& rest) {
        // The whole text is the key, so equal definitions share an id, and new ids count up from
        // 0. `rest` holds the attributes, the ">" that closes the opening tag, and the contents.
        const auto [entry, added] = definitionIds_.emplace(std::string(tag) + rest, definitionIds_.size());
        if (added) {
            definitions_ += fmt::format(R"(<{0} id="d{1}"{2}</{0}>)", tag, entry->second, rest);
        }
        return fmt::format("url(#d{})", entry->second);
    }

    // Expands expressions, or for "url(glow)" looks up glow, writes it out as a definition and
    // returns a reference such as "url(#d0)". The definition sees the variables of the place that
    // uses it, so one gradient can yield several definitions in different colours.
    std::string value(std::string_view text, const Scope& scope) {
        if (!text.starts_with("url(")) {
            return substitute(text, context(scope));
        }
        const auto [source, element] =
            library_.shape(substitute(text.substr(4, text.rfind(')') - 4), context(scope)), scope.source);
        const Scope inner{source, &scope};
        return define(element.tag, nested([&, &target = element] {
                          const std::string head = attributeText(resolved(target, inner), false);
                          return head + ">" + children(target, inner);
                      }));
    }

    /// The element without its children, its classes and variables filled in.
    Element resolved(const Element& element, const Scope& scope) {
        Element result{.tag = element.tag};
        for (const std::string& name : words(substitute(element.get("class"), context(scope)))) {
            for (const auto& [property, text] : library_.styleClass(name, scope.source)) {
                result.set(property, value(text, scope));
            }
        }
        // Attributes come after the classes because set replaces what is there: an element's own
        // value beats its classes, and a later class beats an earlier one.
        for (const auto& [name, text] : element.attributes) {
            result.set(name, value(text, scope));
        }
        return result;
    }

    // With `onlyPaint` this serves the `<g>` around a shape, where other attributes are variables
    // or placement and must not reach the SVG.
    static std::string attributeText(const Element& element, bool onlyPaint) {
        std::string text;
        for (const auto& [name, value] : element.attributes) {
            if (onlyPaint ? isPaint(name) : !isOneOf(name, directing)) {
                text += fmt::format(R"( {}="{}")", name, escaped(value));
            }
        }
        return text;
    }

    std::string children(const Element& parent, const Scope& scope) {
        std::string text;
        forEachChild(parent, scope, [&](const Element& child, const Scope& inner) {
            if (!isOneOf(child.tag, definitions)) {
                text += markup(child, inner);
            }
        });
        return text;
    }

    std::string markup(const Element& element, const Scope& scope) {
        if (element.tag.empty()) {
            return escaped(substitute(element.text, context(scope)));
        }
        if (element.tag == "content") {
            // Outside a `<use>` there is no caller, and the placeholder draws nothing.
            return scope.caller ? children(*scope.caller, *scope.callerScope) : "";
        }
        const Element head = resolved(element, scope);
        if (head.find("cel") && element.tag != "use") {
            return celShaded(head, children(element, scope), scope);
        }
        if (element.tag != "use") {
            const std::string attributes = attributeText(head, false);
            return fmt::format("<{0}{1}>{2}</{0}>", element.tag, attributes, children(element, scope));
        }
        const Library::Shape shape = library_.shape(head.get("href"), scope.source);
        // SVG applies the rightmost transform first: the shape is scaled, then turned about its
        // own origin, then moved, and last comes the transform written on the `<use>`.
        const std::string place =
            fmt::format("{} translate({} {}) rotate({}) scale({})", head.get("transform"), head.get("x", "0"),
                        head.get("y", "0"), head.get("rotate", "0"), head.get("scale", "1"));
        // The user's scope is the outer one, so the shape also sees variables that were not passed
        // to it, while names of shapes and classes are looked up in the shape's own file.
        const std::string body = instance(shape, head, {shape.source, &scope, {}, &element, &scope});
        return fmt::format(R"(<g transform="{}"{}>{}</g>)", trim(place), attributeText(head, true), body);
    }

    /// A figure with a shadow along its lower edge and a rim of light along its upper one, made of shifted copies of
    /// itself. `inside` is painted on it, clipped to it and beneath its outline.
    std::string celShaded(const Element& head, const std::string& inside, const Scope& scope) {
        constexpr double outlineReach = 1.2;
        // The tones are worked out from the fill as a colour, which a gradient reference or an
        // inherited fill cannot supply.
        if (!head.get("fill").starts_with('#')) {
            throw std::runtime_error("a figure with cel needs a plain fill of its own");
        }
        // Paint and transform go to the group once. The copies carry geometry alone, so each can
        // have its own fill and shift.
        Element outline{.tag = head.tag};
        Element group;
        for (const auto& [name, text] : head.attributes) {
            (isPaint(name) || name == "transform" ? group : outline).set(name, text);
        }
        const auto copy = [&, geometry = attributeText(outline, false)](std::string_view fill, double x, double y) {
            // The raw string has a delimiter of its own because the text contains a bracket
            // followed by a quote, which would end a plain one.
            return fmt::format(R"svg(<{}{} fill="{}" transform="translate({:.3g} {:.3g})"/>)svg", head.tag, geometry,
                               fill, x, y);
        };
        const auto tone = [&](std::string_view name) {
            return evaluate(fmt::format("{}({})", name, head.get("fill")), context(scope));
        };
        // With cel="4" the lit copy moves by (2, -5.2), leaving a dark band 5.2 high at the lower
        // edge. The base colour moves down by 1.2 + 2 = 3.2, leaving a light rim of that height at
        // the upper one.
        const double depth = numbers(head.get("cel"), 1).front();
        const std::string lit = copy(tone("light"), depth / 2, -depth - outlineReach);
        // From the bottom up: the dark figure, then the lit copy clipped to the figure, the base
        // colour clipped to the lit copy, and `inside`. The unfilled copy comes last, outside the
        // group without stroke, so that it inherits the outline.
        return fmt::format(R"(<g{}><g stroke="none">{}<g clip-path="{}">{}<g clip-path="{}">{}</g>{}</g></g>{}</g>)",
                           attributeText(group, false), copy(tone("deep"), 0, 0),
                           define("clipPath", ">" + copy("none", 0, 0)), lit, define("clipPath", ">" + lit),
                           copy(head.get("fill"), 0, outlineReach + depth / 2), inside, copy("none", 0, 0));
    }

    /// Sets the variable that an attribute stands for, unless it is set already.
    static void bind(const std::string& name, const std::string& text, Variables& variables) {
        // A size of "32 48" becomes w = 32 and h = 48. As emplace keeps what is there, callers
        // bind the values that should win first.
        if (name == "size") {
            const auto size = numbers(text, 2);
            variables.emplace("w", fmt::format("{}", size[0]));
            variables.emplace("h", fmt::format("{}", size[1]));
        } else if (!isOneOf(name, placing) && !isPaint(name)) {
            variables.emplace(name, text);
        }
    }

    /// The size that a frame states, or else that of its box or of the shape it is made of.
    std::vector<double> sizeOf(const Element& frame, const Scope& scope) {
        if (const std::string* size = frame.find("size")) {
            return numbers(value(*size, scope), 2);
        }
        if (const std::string* box = frame.find("box")) {
            const auto sides = numbers(value(*box, scope), 4);
            return {sides[2], sides[3]};
        }
        if (!frame.find("of")) {
            throw std::runtime_error("a size is missing");
        }
        const Library::Shape shape = library_.shape(value(frame.get("of"), scope), scope.source);
        // Follows "of" from shape to shape until one states a size. The result passes through text
        // because nested returns a string.
        return numbers(nested([&] { return sizeText(sizeOf(shape.element, {shape.source, &scope})); }), 2);
    }

    /// The transform that shows a shape's box in the middle of the size asked for, as large as fits.
    static std::string fitting(const Element& head, const Element& arguments, const std::vector<double>& box) {
        std::string transform;
        if (!box.empty() && arguments.find("size")) {
            const auto size = numbers(arguments.get("size"), 2);
            // Moves the box's centre to zero, scales, then moves it to the middle of the size. A
            // box of "0 0 40 60" in a size of 100 by 60 has scale min(2.5, 1) = 1 and lands
            // between x = 30 and x = 70.
            transform =
                fmt::format("translate({} {}) scale({}) translate({} {})", size[0] / 2, size[1] / 2,
                            std::min(size[0] / box[2], size[1] / box[3]), -box[0] - box[2] / 2, -box[1] - box[3] / 2);
        }
        // Moves the zero point of the shape's coordinates to a point given within the box; without
        // a box it has no effect.
        if (const std::string* origin = head.find("origin"); origin && !box.empty()) {
            const auto point = *origin == "center" ? std::vector{box[2] / 2, box[3] / 2} : numbers(*origin, 2);
            transform += fmt::format(" translate({} {})", point[0], point[1]);
        }
        return transform + " " + head.get("transform", "scale(1)");
    }

    /// One use of a shape: `arguments` are the attributes of the `<use>`, which override the shape's own.
    std::string instance(const Library::Shape& shape, const Element& arguments, Scope scope) {
        const Element& element = shape.element;
        const bool isFrame = element.tag == "frame" || element.tag == "picture";
        for (const auto& [name, text] : arguments.attributes) {
            bind(name, text, scope.variables);
        }
        // An ordinary element that is used by its id has no defaults or box, so it is written out
        // directly with the arguments as variables.
        if (!isFrame && element.tag != "shape") {
            return nested([&] { return markup(element, scope); });
        }
        std::vector<double> box;
        if (isFrame) {
            // A frame keeps its own size wherever it is borrowed, and is scaled to fit.
            const auto size = sizeOf(element, scope);
            // The size asked for must give way to the frame's own, or bind would keep it. A 64 by
            // 64 frame borrowed at 32 by 32 is laid out with w = 64 and then scaled by 0.5.
            scope.variables.erase("w");
            scope.variables.erase("h");
            bind("size", sizeText(size), scope.variables);
            box = {0, 0, size[0], size[1]};
        }
        // One by one, so that a default can build on those before it.
        for (const auto& [name, text] : element.attributes) {
            bind(name, value(text, scope), scope.variables);
        }
        // Resolved only now, since the shape's attributes may use the arguments and defaults bound
        // above.
        const Element head = resolved(element, scope);
        if (head.find("box")) {
            box = numbers(head.get("box"), 4);
        }
        const std::string body = nested([&] {
            // The borrowed shape is written first, so the element's own children are painted over
            // it.
            const std::string base = head.find("of") ? borrowed(head, scope) : "";
            return base + children(element, scope);
        });
        return fmt::format(R"(<g transform="{}"{}>{}</g>)", trim(fitting(head, arguments, box)),
                           attributeText(head, true), body);
    }

    /// What `of` names, drawn at the borrower's size with the borrower's variables.
    std::string borrowed(const Element& head, const Scope& scope) {
        const Library::Shape shape = library_.shape(head.get("of"), scope.source);
        // Passing the borrower's variables as arguments makes them override the defaults of the
        // borrowed shape.
        Element arguments{.attributes = {scope.variables.begin(), scope.variables.end()}};
        // A borrower with an origin or a box does its own placing, so no size is passed to fit the
        // shape to. It still receives w and h as variables.
        if (scope.variables.contains("w") && scope.variables.contains("h") && !head.find("origin") &&
            !head.find("box")) {
            arguments.set("size", scope.variables.at("w") + " " + scope.variables.at("h"));
        }
        // No caller is given, so a `<content/>` in the borrowed shape draws nothing.
        return instance(shape, arguments, {shape.source, &scope});
    }

    const Library& library_;
    // The finished contents of `<defs>`. An inner definition is added before the outer one that
    // refers to it.
    std::string definitions_;
    std::map<std::string, size_t> definitionIds_;
    int depth_ = 0;
};

} // namespace

// The given variables sit in the outermost scope, which is enough to beat the palettes but not a
// variable set further in.
Drawing draw(const Library& library, const Source& source, const Element& frame, const Variables& variables) {
    return Expander(library).frame(frame, {source, nullptr, variables});
}

std::vector<Drawing> drawAll(const Library& library, const Source& source, std::string_view tag,
                             const Variables& variables) {
    std::vector<Drawing> drawings;
    // Visits the root's children and looks inside loops, but not inside other elements such as
    // groups.
    Expander(library).forEachChild(source.root, {source, nullptr, variables},
                                   [&](const Element& element, const Scope& scope) {
                                       if (element.tag == tag) {
                                           // A new Expander for each frame keeps the definitions
                                           // of one out of the document of the next.
                                           drawings.push_back(Expander(library).frame(element, scope));
                                       }
                                   });
    return drawings;
}

} // namespace torvane::baker
