/*
 * Loads small faulty asset folders and checks that AssetLibrary::load throws an Error whose
 * message leads a person to the fault. A table of single faults drives the first test, which
 * expects the file, the symbol and the fault in the message. The other tests cover a folder that
 * does not exist, one name defined in two files, and folders with two faults, where the earlier
 * file's must be the one reported. Each case fills a fresh AssetFolder before loading, so no case
 * sees another's files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Error.h"
#include "tests/support/AssetFolder.h"

namespace rt {
namespace {

using test_support::AssetFolder;

// One row of the fault table. The symbol, which may also be a sound's name, is matched together
// with its quotation marks, so a longer name that merely begins the same way does not count. The
// fault is matched as a plain substring and may be a fragment of the sentence.
struct Broken {
    const char* story;
    const char* file;  // written as broken/<file>
    const char* text;
    const char* symbol;  // the symbol the message must name
    const char* fault;   // a part of the message saying what is wrong
};

// The first row puts a sound symbol ahead of the broken one, so the message must name the symbol
// where parsing stopped and not the first in the file. In the span row a range of 1-3 in a symbol
// of 2 frames fails at frame 3. In the loop row Art_a holds Art_b, which holds Art_a again, and
// the name expected is the one the file gives first.
const Broken kBroken[] = {
    {"bad JSON", "bad.json", "{\"symbols\": {\n  \"Art_ok\": {\"frames\": 2},\n  \"Art_bad\": {\"frames\": 2,, }\n}}",
     "Art_bad", "not valid JSON"},
    {"an unknown child symbol", "child.json",
     R"({"symbols": {"Art_scene": {"kind": "container", "children": [{"name": "pan", "symbol": "Art_pann"}]}}})",
     "Art_scene", "unknown symbol \"Art_pann\""},
    {"a missing drawing file", "drawing.json", R"({"symbols": {"Art_oven": {"children": [{"drawing": "oven.svg"}]}}})",
     "Art_oven", "drawing file \"oven.svg\" is missing"},
    {"an unregistered component", "component.json", R"({"symbols": {"Art_logo": {"class": "mirel.nowhere.Logo"}}})",
     "Art_logo", "class \"mirel.nowhere.Logo\", which is not registered"},
    {"an action to a missing label", "action.json",
     R"({"symbols": {"Art_bar": {"frames": 9, "labels": {"shake": 2}, "actions": {"9": {"playFrom": "shak"}}}}})",
     "Art_bar", "missing label \"shak\""},
    {"a symbol defined twice", "twice.json", R"({"symbols": {"Art_pot": {"frames": 2}, "Art_pot": {"frames": 3}}})",
     "Art_pot", "defined twice"},
    {"a misspelt field", "typo.json", R"({"symbols": {"Art_cup": {"frame": 2}}})", "Art_cup",
     "unknown field \"frame\""},
    {"a child beyond the frames", "span.json",
     R"({"symbols": {"Art_cup": {"frames": 2, "children": [{"name": "lid", "svg": "<rect width='2' height='2'/>", "frames": "1-3"}]}}})",
     "Art_cup", "frame 3 is beyond its 2 frames"},
    {"a symbol inside itself", "loop.json",
     R"({"symbols": {"Art_a": {"children": [{"symbol": "Art_b"}]}, "Art_b": {"children": [{"symbol": "Art_a"}]}}})",
     "Art_a", "contains itself"},
    {"broken SVG", "svg.json", R"({"symbols": {"Art_egg": {"svg": "<ellipse rx='4'"}}})", "Art_egg", "not valid SVG"},
    {"a bad sound recipe", "sound.json",
     R"({"sounds": {"sound_pop": {"voices": [{"wave": "sinus", "freq": 9, "duration": 5}]}}})", "sound_pop", "sinus"},
    {"a container with frames", "container.json", R"({"symbols": {"Art_scene": {"kind": "container", "frames": 2}}})",
     "Art_scene", "a container has one frame"},
    {"a drawing path leaving the folder", "escape.json",
     R"({"symbols": {"Art_leak": {"drawing": "../../secret.svg"}}})", "Art_leak", "leaves the asset folder"},
};

TEST(BrokenLibrary, EachFaultIsRefusedAtLoadNamingTheFileAndTheSymbol) {
    for (const auto& b : kBroken) {
        SCOPED_TRACE(b.story);
        AssetFolder assets;
        // A faultless file at the top level sits beside the broken one in its subfolder, so the
        // message has to pick out the right file and give its path from the root.
        assets.write("good.json", R"({"symbols": {"Art_fine": {"frames": 1}}})");
        assets.write(std::string("broken/") + b.file, b.text);
        try {
            (void)AssetLibrary::load(assets.root());
            // Reached only if load returned. ADD_FAILURE does not end the test, so the remaining
            // rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string("broken/") + b.file), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("\"") + b.symbol + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(b.fault), std::string::npos) << message;
        }
    }
}

TEST(BrokenLibrary, AMissingFolderIsRefused) {
    AssetFolder assets;
    EXPECT_THROW((void)AssetLibrary::load(assets.root() / "nowhere"), Error);
}

TEST(BrokenLibrary, TheSameNameInTwoFilesIsRefusedNamingBoth) {
    AssetFolder assets;
    // One is a symbol and the other a sound, so a name must be unique across kinds and not only
    // within its own kind.
    assets.write("a.json", R"({"symbols": {"Art_pot": {}}})");
    assets.write("b.json", R"({"sounds": {"Art_pot": {"voices": [{"freq": 440, "duration": 5}]}}})");
    try {
        (void)AssetLibrary::load(assets.root());
        ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("a.json"), std::string::npos) << message;
        EXPECT_NE(message.find("b.json"), std::string::npos) << message;
        EXPECT_NE(message.find("\"Art_pot\""), std::string::npos) << message;
    }
}

// Files are parsed and drawings checked many at once, yet the fault reported is
// the first in reading order, as when they were read one by one.
TEST(BrokenLibrary, AmongManyDrawingsTheFirstFaultInReadingOrderIsNamed) {
    const std::string brokenSvg = R"({"symbols": {"Art_egg": {"svg": "<ellipse rx='4'"}}})";
    const std::string badJson = "{\"symbols\": {\"Art_pan\": {,}}}";
    struct Case {
        const char* story;
        std::string first;   // written as b.json
        std::string second;  // written as c.json
        const char* fault;   // b.json's, which the message must name
    };
    // The fault in b.json must win even where the one in c.json could be noticed sooner: in the
    // second case the misspelt field shows on reading the JSON, while the broken drawing before it
    // shows only once its SVG is checked.
    const std::vector<Case> cases{
        {"two broken drawings", brokenSvg, R"({"symbols": {"Art_cup": {"svg": "<rect width='2'"}}})", "not valid SVG"},
        {"a broken drawing, then a misspelt field", brokenSvg, R"({"symbols": {"Art_cup": {"frame": 2}}})",
         "not valid SVG"},
        {"bad JSON, then a broken drawing", badJson, brokenSvg, "not valid JSON"},
        {"bad JSON in both, read side by side", badJson, "{\"symbols\": [}", "not valid JSON"},
        {"a missing picture, then another, decoded side by side", R"({"bitmaps": {"Pic_b": "b.png"}})",
         R"({"bitmaps": {"Pic_c": "c.png"}})", "is missing"},
        {"a missing picture, then a broken drawing", R"({"bitmaps": {"Pic_b": "b.png"}})", brokenSvg, "is missing"},
    };
    // Enough good drawings before them to keep every checker busy.
    std::string many = R"({"symbols": {"Art_shelf": {"kind": "container", "children": [)";
    // A comma goes before each child but the first, and i % 7 keeps the radii from 3 to 9: child 8
    // gets x 8 and r = 3 + 1 = 4. The number in the text element makes each of the 120 snippets
    // different from the others.
    for (int i = 0; i < 120; ++i)
        many += std::string(i ? "," : "") + "{\"x\": " + std::to_string(i) + R"(, "svg": "<circle r=')" +
                std::to_string(3 + i % 7) + "' fill='#c0a060'/><text y='9'>" + std::to_string(i) + "</text>\"}";
    many += "]}}}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        AssetFolder assets;
        assets.write("a.json", many);
        assets.write("b.json", c.first);
        assets.write("c.json", c.second);
        try {
            (void)AssetLibrary::load(assets.root());
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            const std::string message = e.what();
            // rfind from position 0 tests for a prefix, so the message must begin with b.json. The
            // fault text alone would not tell the files apart, since in several cases c.json has a
            // fault of the same wording.
            EXPECT_EQ(message.rfind("b.json", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace rt
