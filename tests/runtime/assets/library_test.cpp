#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "runtime/assets/AssetLibrary.h"
#include "tests/support/TempDir.h"

namespace rt {
namespace {

// The project's whole asset folder loads, and everything in it can be made,
// so a broken art file fails here rather than in front of a player.
// Program classes are not linked into this test: symbols bound to them (and
// those placing them) are checked by the game's own library test.
TEST(ProjectLibrary, TheWholeAssetFolderLoadsAndEveryAssetCanBeMade) {
    const auto library =
        AssetLibrary::load(test_support::sourceDir() / "assets", {.requireRegisteredClasses = false});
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

}  // namespace
}  // namespace rt
