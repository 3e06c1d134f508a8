/*
 * Checks that the short forms of the JSON asset format mean what they say. Each test writes JSON
 * into a fresh asset folder and loads it; some then read the parsed symbol with its placements,
 * actions and keyframes, and others build display objects from it. The last test also goes through
 * ClassRegistry: a C++ class and its parameter setters are registered under a name, and art naming
 * that class must come out as an instance of it with the parameters applied.
 */
#include <gtest/gtest.h>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tests/support/AssetFolder.h"

namespace rt {
namespace {

using test_support::AssetFolder;

// Gives the first placement of that name in depth order. It returns a reference and not a copy, so
// callers keep the symbol while they use it. An unknown name throws, which fails the test at once
// instead of passing on a null.
const Placement& placementNamed(const Symbol& symbol, const std::string& name) {
    for (const Placement* p : symbol.placementsByDepth())
        if (p->name == name) return *p;
    throw std::runtime_error("no placement " + name);
}

TEST(AssetFormat, FrameRangesLabelStretchesAndOpenEndsSpanTheFramesTheySay) {
    AssetFolder assets;
    assets.write("oven.json", R"({
        // Comments are allowed anywhere.
        "symbols": {"Art_oven": {
            "frames": 12,
            "labels": {"1start": 1, "1end": 4, "3start": 6},
            "children": [
                {"name": "door", "svg": "<rect width='9' height='9'/>"},                     /* every frame */
                {"name": "steam", "svg": "<circle r='3'/>", "frames": "2-5"},
                {"name": "onBtn", "svg": "<circle r='5'/>", "frames": "3start"},             // its stretch: 6 to the end
                {"name": "timer", "svg": "<circle r='4'/>", "frames": "1start"},             // 1 to 3, before "1end"
                {"name": "tray", "svg": "<rect width='9' height='2'/>", "frames": ["1end", "3start"]},
                {"name": "light", "svg": "<circle r='1'/>", "frames": "9-"},
                {"name": "bell", "svg": "<circle r='2'/>", "frames": 7}
            ]}}})");
    auto library = AssetLibrary::load(assets.root());
    auto oven = library->symbols()->find("Art_oven");
    ASSERT_TRUE(oven);
    struct Span {
        const char* name;
        int first, last;
    };
    // A label means its whole stretch when it stands alone but only its own frame when it ends a
    // pair: "3start" gives 6 to 12 for onBtn, while the pair "1end", "3start" gives 4 to 6 for
    // tray.
    for (const Span& s : {Span{"door", 1, 12}, Span{"steam", 2, 5}, Span{"onBtn", 6, 12}, Span{"timer", 1, 3},
                          Span{"tray", 4, 6}, Span{"light", 9, 12}, Span{"bell", 7, 7}}) {
        const Placement& p = placementNamed(*oven, s.name);
        EXPECT_EQ(p.first, s.first) << s.name;
        EXPECT_EQ(p.last, s.last) << s.name;
    }
    // The list is indexed from 0 and frames count from 1, hence 7 - 1. On frame 7 door (1-12),
    // onBtn (6-12) and bell (7) are present; tray has ended at 6 and light starts at 9.
    EXPECT_EQ(library->info("Art_oven").namedChildren[7 - 1], (std::vector<std::string>{"door", "onBtn", "bell"}));
}

TEST(AssetFormat, AFrameActionOverridesARangeWhichOverridesAll) {
    AssetFolder assets;
    assets.write("bar.json", R"({"symbols": {"Art_bar": {
        "frames": 8,
        "labels": {"shake": 5},
        "actions": {"all": "stop", "5-7": "play", "7": {"playFrom": "shake"}, "2": {"stopAt": 4}}}}})");
    // Nothing in the test keeps the library after this line, so the symbol that find returns has
    // to hold up by itself.
    auto bar = AssetLibrary::load(assets.root())->symbols()->find("Art_bar");
    ASSERT_EQ(bar->actions.size(), 8u);
    using K = FrameAction::Kind;
    // One entry for each frame from 1 to 8. Frame 7 is covered by "all", "5-7" and "7", and the
    // most specific wins; frames 5 and 6 fall to the range; frame 8 is past it and goes back to
    // "all".
    const K expected[] = {K::Stop, K::StopAt, K::Stop, K::Stop, K::Play, K::Play, K::PlayFrom, K::Stop};
    for (int f = 1; f <= 8; ++f) EXPECT_EQ(bar->actions.at(f).kind, expected[f - 1]) << "frame " << f;
    // The target is a variant: a label stays the text "shake" and is not turned into its frame 5,
    // while a frame given as a number is kept as an int.
    EXPECT_EQ(std::get<std::string>(bar->actions.at(7).target), "shake");
    EXPECT_EQ(std::get<int>(bar->actions.at(2).target), 4);
}

TEST(AssetFormat, KeyframesKeepWhatTheyDoNotSayAndTheInlinePoseHoldsUntilTheFirst) {
    AssetFolder assets;
    assets.write("fly.json", R"({"symbols": {"Art_fly": {"frames": 20, "labels": {"land": 15}, "children": [
        {"name": "bee", "svg": "<circle r='3'/>", "x": 10, "y": 20, "scale": 2, "alpha": 0.5, "keys": [
            {"frame": 5, "x": 30, "tween": true},
            {"frame": "land", "y": 60, "rotation": 90}]}]}}})");
    auto fly = AssetLibrary::load(assets.root())->symbols()->find("Art_fly");
    const Placement& bee = placementNamed(*fly, "bee");
    // Two keys are written, but the pose given on the placement itself becomes a keyframe of its
    // own at frame 1, which makes three: 1, 5 and 15.
    ASSERT_EQ(bee.keys.size(), 3u);
    const Keyframe& start = bee.keys[0];
    EXPECT_EQ(start.frame, 1);
    EXPECT_DOUBLE_EQ(start.x, 10);
    EXPECT_DOUBLE_EQ(start.scaleX, 2);
    EXPECT_FALSE(start.tween);
    const Keyframe& land = bee.keys[2];
    EXPECT_EQ(land.frame, 15);
    // The x of 30 comes from the keyframe at 5, not from the inline pose: what a keyframe leaves
    // out is taken from the one before it. The scale of 2 and alpha of 0.5 pass through both
    // keyframes in the same way.
    EXPECT_DOUBLE_EQ(land.x, 30);
    EXPECT_DOUBLE_EQ(land.y, 60);
    EXPECT_DOUBLE_EQ(land.scaleY, 2);
    EXPECT_DOUBLE_EQ(land.alpha, 0.5);
    EXPECT_DOUBLE_EQ(land.rotation, 90);

    EXPECT_DOUBLE_EQ(poseAt(bee, 3).x, 10);   // before the first keyframe
    // Frame 10 is (10 - 5) / (15 - 5) = 0.5 of the way, so y is 20 + 0.5 × 40 = 40 and the
    // rotation half of 90. Frame 3 above does not move towards x 30, because the first keyframe
    // has no tween.
    EXPECT_DOUBLE_EQ(poseAt(bee, 10).y, 40);  // halfway through the tween
    EXPECT_DOUBLE_EQ(poseAt(bee, 10).rotation, 45);
    EXPECT_DOUBLE_EQ(poseAt(bee, 18).y, 60);  // held after the last
}

TEST(AssetFormat, TextFieldsBitmapsAndSharedDrawingsBecomeTheirDisplayObjects) {
    AssetFolder assets;
    assets.writePng("star.png", 4, 4);
    assets.write("art/leaf.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-10 -10 20 20'><circle r='8' fill='green'/></svg>");
    // File paths are taken from the folder of the JSON that names them: "leaf.svg" here is
    // art/leaf.svg, and "../star.png" is the picture at the root. The names defined here are used
    // from scene.json, so they hold for the whole library.
    assets.write("art/shared.json", R"({
        "formats": {"label": {"size": 16, "bold": true, "colour": "#336699", "align": "right"}},
        "drawings": {"leaf": "leaf.svg", "dot": "<circle r='2' fill='red'/>"},
        "bitmaps": {"Pic_star": "../star.png"}})");
    assets.write("scene.json", R"({"symbols": {"Art_panel": {"kind": "container", "children": [
        {"name": "timeTxt", "text": "1:30", "format": "label", "x": 5, "width": 60, "height": 22,
         "selectable": false, "restrict": "0-9:", "maxLength": 4},
        {"name": "note", "text": "<p class='a'>Hi</p>", "html": true, "format": {"font": "_sans", "size": 12}},
        {"name": "leafA", "drawing": "leaf"},
        {"name": "leafB", "drawing": "art/leaf.svg"},
        {"name": "dot", "drawing": "dot"},
        {"name": "pic", "bitmap": "Pic_star", "smoothing": true}]}}})");
    auto library = AssetLibrary::load(assets.root());
    auto panel = library->createContainer("Art_panel");

    auto time = panel->childByNameAs<TextField>("timeTxt");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->text(), "1:30");
    EXPECT_DOUBLE_EQ(time->format().size, 16);
    EXPECT_TRUE(time->format().bold);
    EXPECT_EQ(time->format().colour, 0x336699u);
    EXPECT_EQ(time->format().align, TextAlign::Right);
    EXPECT_DOUBLE_EQ(time->boxWidth(), 60);
    EXPECT_DOUBLE_EQ(time->x(), 5);
    EXPECT_FALSE(time->selectable());
    EXPECT_EQ(time->maxLength(), 4);
    EXPECT_EQ(time->restrict(), std::optional<std::string>("0-9:"));
    // The html flag makes the text be read as markup, so the tags are not part of what text()
    // returns.
    EXPECT_EQ(panel->childByNameAs<TextField>("note")->text(), "Hi");

    // One drawing, whether named or given by path.
    auto leafA = panel->childByNameAs<Shape>("leafA");
    auto leafB = panel->childByNameAs<Shape>("leafB");
    ASSERT_TRUE(leafA && leafB);
    // Pointer equality: the name "leaf" and the path "art/leaf.svg" must lead to one shared
    // drawing, whose id is the path from the root. An inline snippet has no path, so the id of dot
    // is its name.
    EXPECT_EQ(leafA->drawing(), leafB->drawing());
    EXPECT_EQ(leafA->drawing()->id(), "art/leaf.svg");
    EXPECT_EQ(library->drawing("leaf"), leafA->drawing());
    // The circle of radius 8 is centred on 0,0 in a viewBox starting at -10, so -5 lies inside it.
    // This would miss if the drawing were shifted to put the viewBox corner at the origin.
    EXPECT_TRUE(leafA->drawing()->hits({-5, 0}));
    EXPECT_EQ(panel->childByNameAs<Shape>("dot")->drawing()->id(), "dot");

    auto pic = panel->childByNameAs<Bitmap>("pic");
    ASSERT_TRUE(pic);
    EXPECT_TRUE(pic->smoothing());
    EXPECT_EQ(pic->bitmapData()->width(), 4);
}

// A program class placed in art, with parameters.
class Badge : public Sprite {
public:
    // The base class is complete before this body runs, so the count tells whether the art's
    // children were already in place when the program's own constructor began.
    Badge() { childrenAtConstruction = numChildren(); }
    int childrenAtConstruction = -1;
    // These defaults differ from the parameters the test's art passes (120, "Left", false), so a
    // setter that was not called would show.
    double maxWidth = 150;
    std::string align = "Center";
    bool reInit = true;
};

TEST(AssetFormat, APlacedComponentIsItsClassWithItsParametersSet) {
    // Registration comes before the load, because a library whose art names an unregistered class
    // is refused at load.
    auto& registry = ClassRegistry::instance();
    registry.registerClass<Badge>("test.assets.Badge");
    // The whole number 120 in the JSON arrives as a 64-bit integer, and std::get throws if the
    // value holds another type.
    registry.registerSetter<Badge>("test.assets.Badge", "maxWidth", [](Badge& b, const Value& v) {
        b.maxWidth = static_cast<double>(std::get<std::int64_t>(v));
    });
    // The setter's name is the parameter's name in the art and need not match the C++ member it
    // sets.
    registry.registerSetter<Badge>("test.assets.Badge", "alignHorizontal",
                                   [](Badge& b, const Value& v) { b.align = std::get<std::string>(v); });
    registry.registerSetter<Badge>("test.assets.Badge", "reInitWhenAddToStage",
                                   [](Badge& b, const Value& v) { b.reInit = std::get<bool>(v); });

    AssetFolder assets;
    assets.write("menu.json", R"({"symbols": {
        "Art_badge": {"kind": "container", "class": "test.assets.Badge", "svg": "<rect width='20' height='5'/>"},
        "Art_menu": {"kind": "container", "children": [
            {"symbol": "Art_badge", "x": 400, "params": {"maxWidth": 120, "alignHorizontal": "Left",
                                                         "reInitWhenAddToStage": false}}]}}})");
    auto library = AssetLibrary::load(assets.root());
    EXPECT_EQ(library->info("Art_badge").className, std::optional<std::string>("test.assets.Badge"));
    auto menu = library->createContainer("Art_menu");
    auto badge = std::dynamic_pointer_cast<Badge>(menu->childAt(0));
    ASSERT_TRUE(badge);
    // The one child is the rectangle from the svg of Art_badge.
    EXPECT_EQ(badge->childrenAtConstruction, 1);
    EXPECT_DOUBLE_EQ(badge->x(), 400);
    EXPECT_DOUBLE_EQ(badge->maxWidth, 120);
    EXPECT_EQ(badge->align, "Left");
    EXPECT_FALSE(badge->reInit);

    // The registry is a single shared instance, so the entry would otherwise stay for the tests
    // that follow.
    registry.unregister("test.assets.Badge");
}

}  // namespace
}  // namespace rt
