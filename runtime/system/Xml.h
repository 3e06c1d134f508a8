#pragma once
// Reading XML documents (the built-in country table, the publisher's answers).
//
// The parse is closed to the outside: a document type declaration is skipped,
// not read, so no entity it declares is ever defined, expanded or fetched (a
// reference such as "&e;" stays in the text as it stands); only the five
// predefined entities and character references are replaced. Documents over
// kXmlMaxBytes or nested deeper than kXmlMaxDepth are refused. Elements and
// attributes keep their document order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr std::size_t kXmlMaxBytes = std::size_t{1} << 20;  // 1 MiB
inline constexpr int kXmlMaxDepth = 256;

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;  // in document order
    std::vector<XmlElement> children;      // child elements, in document order
    std::string text;                      // the text and CDATA directly inside, joined

    [[nodiscard]] std::optional<std::string> attribute(std::string_view attributeName) const;
    // The first child element of that name, or null.
    [[nodiscard]] const XmlElement* child(std::string_view childName) const;
};

// The document's root element. Throws Error naming what is wrong (too large,
// too deep, malformed with the byte offset, no or several root elements).
[[nodiscard]] XmlElement parseXml(std::string_view text);

}  // namespace rt
