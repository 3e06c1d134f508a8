/*
 * Checks the XML reader by parsing short literal documents and comparing the resulting tree of
 * elements, attributes and text. Refused documents go through a helper that turns the exception
 * into its message, so the exact wording and byte offsets are part of what is checked. The tests
 * share no state and can run in any order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/core/Error.h"
#include "runtime/system/Xml.h"

namespace {

// Gives back a marker when nothing is thrown, so a document accepted by mistake fails the
// comparison. Exceptions of other types pass through and fail the test.
std::string errorOf(std::string_view text) {
    try {
        (void)rt::parseXml(text);
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "(no error)";
}

// Direct children only, in stored order.
std::vector<std::string> namesOf(const rt::XmlElement& e) {
    std::vector<std::string> names;
    for (const auto& c : e.children) names.push_back(c.name);
    return names;
}

TEST(Xml, ElementsAndAttributesKeepDocumentOrder) {
    const auto data = rt::parseXml(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<data>\n"
        "  <!-- portals -->\n"
        "  <family><country name=\"arg\" domain=\"a.test\" game=\"juego\" language=\"18\"/>"
        "<country name=\"mx\" domain=\"a.test\" game=\"juego\" language=\"19\"/></family>\n"
        "  <tween/><girl/><teen/><kelbo/><plinx/>\n"
        "  <china><country name=\"cn\" language=\"17\" game=\"game\" domain=\"c.test\"/></china>\n"
        "</data>");
    EXPECT_EQ(data.name, "data");
    EXPECT_EQ(namesOf(data), (std::vector<std::string>{"family", "tween", "girl", "teen", "kelbo", "plinx", "china"}));
    // An assertion that stops the test, since the next line indexes into this list.
    ASSERT_EQ(data.children[0].children.size(), 2u);
    EXPECT_EQ(data.children[0].children[1].attribute("name"), "mx");

    const auto& cn = data.child("china")->children.at(0);
    std::vector<std::string> attributeNames;
    for (const auto& a : cn.attributes) attributeNames.push_back(a.name);
    // This element writes its attributes in another order than its siblings above, so a sorted or
    // fixed order would be noticed.
    EXPECT_EQ(attributeNames, (std::vector<std::string>{"name", "language", "game", "domain"}));
    EXPECT_EQ(cn.attribute("language"), "17");
    // A missing attribute gives an empty optional, a missing child a null pointer.
    EXPECT_EQ(cn.attribute("missing"), std::nullopt);
    EXPECT_EQ(data.child("missing"), nullptr);
    EXPECT_TRUE(data.text.empty());  // layout whitespace is not text
}

TEST(Xml, TextCdataAndThePredefinedEntitiesAreRead) {
    // The text opens with a UTF-8 byte order mark, which must not count as content before the
    // root.
    const auto answer = rt::parseXml(
        "\xEF\xBB\xBF<response><result><id> 42 </id><type>album&amp;avatar &lt;&#x41;&#66;&gt;</type>"
        "<note><![CDATA[<b>raw</b> & ]]>more</note></result></response>");
    const auto* result = answer.child("result");
    ASSERT_NE(result, nullptr);
    // Blanks around real text are kept; callers that want a number must trim it themselves.
    EXPECT_EQ(result->child("id")->text, " 42 ");
    // &#x41; is hexadecimal for A and &#66; decimal for B.
    EXPECT_EQ(result->child("type")->text, "album&avatar <AB>");
    // The CDATA part and the plain text after it join into one string, and the markup inside CDATA
    // stays literal.
    EXPECT_EQ(result->child("note")->text, "<b>raw</b> & more");
}

TEST(Xml, ADocumentTypeIsSkippedAndItsEntitiesAreNeverExpanded) {
    // Expanded, lol2 would give ten times "lol". The references must come back as written, with no
    // file or address opened for them.
    const auto doc = rt::parseXml(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE r [\n"
        "  <!ENTITY secret SYSTEM \"file:///etc/passwd\">\n"
        "  <!ENTITY remote SYSTEM \"http://attacker.test/x.dtd\">\n"
        "  <!ENTITY lol \"lol\">\n"
        "  <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        "  <!ATTLIST r a CDATA \"defaulted\">\n"
        "]>\n"
        "<r><s>&secret;</s><t>&lol2;</t><u>&remote;</u></r>");
    EXPECT_EQ(doc.name, "r");
    EXPECT_TRUE(doc.attributes.empty()) << "no attribute defaults from the DTD";
    EXPECT_EQ(doc.child("s")->text, "&secret;");
    EXPECT_EQ(doc.child("t")->text, "&lol2;");
    EXPECT_EQ(doc.child("u")->text, "&remote;");
}

TEST(Xml, OversizedAndOverDeepDocumentsAreRefused) {
    // The tags "<a>" and "</a>" take 3 + 4 = 7 bytes, so the document is exactly as long as the
    // limit.
    std::string atLimit = "<a>" + std::string(rt::kXmlMaxBytes - 7, 'x') + "</a>";
    ASSERT_EQ(atLimit.size(), rt::kXmlMaxBytes);
    EXPECT_EQ(rt::parseXml(atLimit).text.size(), rt::kXmlMaxBytes - 7);
    // One more byte, put in right after "<a>", crosses the limit.
    atLimit.insert(3, "x");
    EXPECT_EQ(errorOf(atLimit), "XML document of 1048577 bytes is over the limit of 1048576 bytes");

    // Depth 2 gives "<e><e></e></e>".
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<e>";
        for (int i = 0; i < depth; ++i) s += "</e>";
        return s;
    };
    EXPECT_NO_THROW((void)rt::parseXml(nested(rt::kXmlMaxDepth)));
    EXPECT_EQ(errorOf(nested(rt::kXmlMaxDepth + 1)), "XML document nests elements deeper than 256 levels");
    // Deep enough to overflow the stack of a recursive reader.
    EXPECT_EQ(errorOf(nested(140000)), "XML document nests elements deeper than 256 levels");
}

TEST(Xml, MalformedDocumentsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Offsets count from 0. In "<a><b></a>" byte 8 is the name in the closing tag; the lone
    // comment is 23 bytes long, so 23 is its end. Two roots get a message of their own, without an
    // offset.
    const std::vector<Case> cases = {
        {"", "malformed XML at byte 0: No document element found"},
        {"<!-- only a comment -->", "malformed XML at byte 23: No document element found"},
        {"<a><b></a>", "malformed XML at byte 8: Start-end tags mismatch"},
        {"<a>", "malformed XML at byte 2: Start-end tags mismatch"},
        {"<a/><b/>", "XML document has more than one root element"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

}  // namespace
