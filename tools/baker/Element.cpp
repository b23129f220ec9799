/*
 * Parses XML with libxml2 and copies it into a tree of plain Elements that owns its strings, so
 * the library's document can be freed at once. Attributes stay a list in the order of the file,
 * because the expansion of shapes lets a default build on those before it.
 */
#include "baker/Element.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <memory>

#include "base/Files.h"
#include "base/Strings.h"

namespace torvane::baker {

namespace {

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element convert(const xmlNode& node) {
    Element element{.tag = textOf(node.name), .line = node.line};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        const std::string name = textOf(attribute->name);
        // A prefix that the file does not declare stays part of the name in libxml2; a declared
        // one is kept apart from it.
        element.set(name == "xlink:href" ? "href" : name,
                    attribute->children ? textOf(attribute->children->content) : "");
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            element.children.push_back(convert(*child));
        } else if (child->type != XML_COMMENT_NODE && !xmlIsBlankNode(child)) {
            // Text becomes a child with an empty tag, which is how later code tells it from an
            // element. It takes its parent's line.
            element.children.push_back({.text = textOf(child->content), .line = node.line});
        }
    }
    return element;
}

} // namespace

// Null means absent, as opposed to empty. The pointer may dangle once set adds an attribute.
const std::string* Element::find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

// Replacing a value keeps its place in the order.
void Element::set(std::string_view name, std::string value) {
    for (auto& [key, present] : attributes) {
        if (key == name) {
            present = std::move(value);
            return;
        }
    }
    attributes.emplace_back(name, std::move(value));
}

Element parseXml(std::string_view xml, const std::filesystem::path& path) {
    [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The first complaint is the cause; the later ones follow from it.
    std::string complaint;
    xmlSetStructuredErrorFunc(&complaint, [](void* first, auto* error) {
        if (auto& text = *static_cast<std::string*>(first); text.empty() && error->level == XML_ERR_FATAL) {
            text = fmt::format("line {}: {}", error->line, trim(error->message));
        }
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET),
        xmlFreeDoc);
    // The handler points at the local `complaint`, so it must be removed before this function
    // returns or throws.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) {
        throw FileError(path, complaint.empty() ? "not XML" : complaint);
    }
    return convert(*xmlDocGetRootElement(document.get()));
}

} // namespace torvane::baker
