#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/Shape.h"
#include "tests/support/TempDir.h"

namespace rt {
namespace {

// The project's whole asset folder loads, and everything in it can be made,
// so a broken art file fails here rather than in front of a player.
// Program classes are not linked into this test: symbols bound to them (and
// those placing them) are checked by the game's own library test.
TEST(ProjectLibrary, TheWholeAssetFolderLoadsAndEveryAssetCanBeMade) {
    const auto library = AssetLibrary::load(test_support::sourceDir() / "assets", {.requireRegisteredClasses = false});
    ASSERT_FALSE(library->names().empty());

    const auto& symbols = *library->symbols();
    std::map<std::string, bool> usesClass;
    std::function<bool(const std::string&)> needsProgram = [&](const std::string& name) {
        auto known = usesClass.find(name);
        if (known != usesClass.end()) return known->second;
        const auto symbol = symbols.find(name);
        bool needs = symbol->className.has_value();
        for (const Placement* p : symbol->placementsByDepth())
            if (const auto* ref = std::get_if<SymbolRef>(&p->content)) needs = needsProgram(ref->name) || needs;
        return usesClass[name] = needs;
    };

    for (const AssetInfo& info : library->list()) {
        SCOPED_TRACE(info.name + " (" + info.file + ")");
        switch (info.kind) {
            case AssetKind::Clip:
            case AssetKind::Container:
                EXPECT_EQ(info.namedChildren.size(), static_cast<std::size_t>(info.totalFrames));
                if (!needsProgram(info.name)) {
                    EXPECT_TRUE(library->createDisplayObject(info.name));
                }
                break;
            case AssetKind::Sound: EXPECT_GT(library->createSound(info.name)->length(), 0); break;
            case AssetKind::Bitmap: EXPECT_FALSE(library->createBitmapData(info.name)->isEmpty()); break;
        }
    }
}

// Art repeats a drawing's text (a plate under every food): each placement
// keeps a drawing of its own name that measures, draws and hits as the first.
TEST(AssetLibrary, DrawingsOfTheSameTextKeepTheirOwnNamesAndMeasureAlike) {
    test_support::TempDir dir("assets");
    const std::string plate = R"({"svg": "<ellipse cx='20' cy='10' rx='18' ry='8' fill='#fff3d6' stroke='#e0a96d'/>"})";
    std::ofstream(dir.path() / "plates.json")
        << R"({"symbols": {"Art_left": {"kind": "container", "children": [)" + plate + R"(]},)"
        << R"("Art_right": {"kind": "container", "children": [{"svg": "<rect width='4' height='4'/>"}, )" + plate +
               "]}}}";
    const auto library = AssetLibrary::load(dir.path());
    auto drawingOf = [&](const std::string& symbol, int child) {
        const auto art = library->createContainer(symbol);
        const auto shape = std::dynamic_pointer_cast<Shape>(art->childAt(child));
        return shape ? shape->drawing() : nullptr;
    };
    const auto left = drawingOf("Art_left", 0);
    const auto right = drawingOf("Art_right", 1);
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    EXPECT_NE(left->id(), right->id());
    EXPECT_EQ(left->bounds(), right->bounds());
    EXPECT_FALSE(left->bounds().isEmpty());
    for (const Point p : {Point{20, 10}, Point{3, 10}, Point{1, 1}, Point{37, 10}})
        EXPECT_EQ(left->hits(p), right->hits(p)) << p.x << "," << p.y;
    EXPECT_TRUE(right->hits({20, 10}));
}

}  // namespace
}  // namespace rt
