/*
 * Turns XML text into a tree of XmlElement values that own their strings, using pugixml for the
 * parsing. parseXml checks the size, parses, finds the single root, measures the depth with
 * depthOf and only then calls convert, which copies the tree recursively. The pugixml document is
 * local to parseXml, so nothing returned may point into it.
 */
#include "runtime/system/Xml.h"

#include <pugixml.hpp>

#include <utility>

#include "runtime/core/Error.h"

namespace rt {

namespace {

// No document type, comments or processing instructions are read: the
// doctype is skipped unparsed, so its entities never exist.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute;

// Walks without recursion, so a hostile nesting cannot exhaust the stack here.
int depthOf(const pugi::xml_node& root) {
    int deepest = 0;
    // The root counts as level 1, and text adds no level.
    std::vector<std::pair<pugi::xml_node, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) deepest = depth;
        // One level over the limit is enough for the caller to refuse, so the rest is not walked
        // and the result is then kXmlMaxDepth + 1.
        if (deepest > kXmlMaxDepth) break;
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

// Depth is bounded by kXmlMaxDepth before this runs.
XmlElement convert(const pugi::xml_node& node) {
    XmlElement out;
    out.name = node.name();
    for (const pugi::xml_attribute a : node.attributes()) out.attributes.push_back({a.name(), a.value()});
    for (const pugi::xml_node child : node.children()) {
        switch (child.type()) {
            case pugi::node_element: out.children.push_back(convert(child)); break;
            case pugi::node_pcdata:
            // Pieces around child elements are joined without a separator: <a>x<b/>y</a> gives
            // "xy" for a.
            case pugi::node_cdata: out.text += child.value(); break;
            default: break;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& a : attributes) {
        // Returns a copy, so an attribute that is present but empty differs from a missing one.
        if (a.name == attributeName) return a.value;
    }
    return std::nullopt;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const auto& c : children) {
        // The pointer leads into this element's own vector and is valid only while the element
        // lives and its children are unchanged.
        if (c.name == childName) return &c;
    }
    return nullptr;
}

XmlElement parseXml(std::string_view text) {
    if (text.size() > kXmlMaxBytes) {
        throw Error("XML document of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(kXmlMaxBytes) + " bytes");
    }
    pugi::xml_document doc;
    // Takes a length, so the text needs no terminating null. The encoding is fixed as UTF-8
    // instead of being detected.
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        throw Error("malformed XML at byte " + std::to_string(result.offset) + ": " + result.description());
    }
    pugi::xml_node root;
    for (const pugi::xml_node node : doc.children()) {
        if (node.type() != pugi::node_element) continue;
        // pugixml itself accepts several top-level elements, so the single root is enforced here.
        if (root) throw Error("XML document has more than one root element");
        root = node;
    }
    if (!root) throw Error("XML document has no root element");
    // Must come before convert, whose recursion goes as deep as the document.
    if (depthOf(root) > kXmlMaxDepth) {
        throw Error("XML document nests elements deeper than " + std::to_string(kXmlMaxDepth) + " levels");
    }
    return convert(root);
}

}  // namespace rt
