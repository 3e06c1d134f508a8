/*
 * Checks what an AssetLibrary makes from each kind of entry and what it refuses. The fixture loads
 * one library holding a clip, a container, a bitmap and a sound, and the tests ask for those names
 * through the create calls. A name of the wrong kind must give an ArgumentError, an unknown name
 * an Error that is not one, and a fitting name a new object with each call. The last test covers
 * the main library, which it sets and clears itself.
 */
#include <gtest/gtest.h>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Error.h"
#include "tests/support/AssetFolder.h"

namespace rt {
namespace {

using test_support::AssetFolder;

// One of each kind: a clip, a container, a bitmap, a sound.
class OneOfEachKind : public ::testing::Test {
protected:
    void SetUp() override {
        assets.writePng("pics/avatar.png", 6, 4);
        assets.write("lib.json", R"({
            "bitmaps": {"Pic_avatar": "pics/avatar.png"},
            "sounds": {"sound_tick": {"voices": [{"freq": 880, "duration": 20}]}},
            "symbols": {
                "Art_walk": {"frames": 3, "children": [{"name": "leg", "svg": "<rect width='4' height='9'/>"}]},
                "Art_scene": {"kind": "container", "children": [{"name": "background", "symbol": "Art_walk"}]}
            }
        })");
        library = AssetLibrary::load(assets.root());
    }
    // Members are destroyed in reverse order, so the fixture lets go of the library before the
    // folder it was loaded from.
    AssetFolder assets;
    std::shared_ptr<AssetLibrary> library;
};

enum class Ask { Clip, Container, DisplayObject, Sound, BitmapData };

// Turns an Ask into the matching create call, so that one table can drive all five. The result is
// dropped, as callers look only at whether the call throws.
void create(const AssetLibrary& library, Ask ask, const std::string& name) {
    switch (ask) {
        case Ask::Clip: (void)library.createClip(name); break;
        case Ask::Container: (void)library.createContainer(name); break;
        case Ask::DisplayObject: (void)library.createDisplayObject(name); break;
        case Ask::Sound: (void)library.createSound(name); break;
        case Ask::BitmapData: (void)library.createBitmapData(name); break;
    }
}

// The kinds are not symmetrical: a clip also passes as a container or a display object, a
// container does not pass as a clip, and a bitmap is refused even as a display object.
TEST_F(OneOfEachKind, EachKindIsMadeOnlyAsWhatItCanBe) {
    struct Case {
        const char* name;
        Ask ask;
        const char* refusal;  // the ArgumentError's message, or null when it is made
    };
    const Case table[] = {
        {"Art_walk", Ask::Clip, nullptr},
        {"Art_walk", Ask::Container, nullptr},
        {"Art_walk", Ask::DisplayObject, nullptr},
        {"Art_walk", Ask::Sound, "symbol \"Art_walk\" is a clip and cannot be made as a sound"},
        {"Art_walk", Ask::BitmapData, "symbol \"Art_walk\" is a clip and cannot be made as a bitmap data"},
        {"Art_scene", Ask::Clip, "symbol \"Art_scene\" is a container and cannot be made as a clip"},
        {"Art_scene", Ask::Container, nullptr},
        {"Art_scene", Ask::DisplayObject, nullptr},
        {"Pic_avatar", Ask::BitmapData, nullptr},
        {"Pic_avatar", Ask::DisplayObject, "symbol \"Pic_avatar\" is a bitmap and cannot be made as a display object"},
        {"Pic_avatar", Ask::Clip, "symbol \"Pic_avatar\" is a bitmap and cannot be made as a clip"},
        {"sound_tick", Ask::Sound, nullptr},
        {"sound_tick", Ask::Container, "symbol \"sound_tick\" is a sound and cannot be made as a container"},
    };
    for (const auto& c : table) {
        // The kind is printed as its number in Ask, from Clip = 0 to BitmapData = 4.
        SCOPED_TRACE(std::string(c.name) + " as kind " + std::to_string(static_cast<int>(c.ask)));
        if (!c.refusal) {
            EXPECT_NO_THROW(create(*library, c.ask, c.name));
            continue;
        }
        try {
            create(*library, c.ask, c.name);
            ADD_FAILURE() << "made";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.refusal);
        }
    }
}

TEST_F(OneOfEachKind, AnUnknownNameIsAnErrorNamingIt) {
    for (Ask ask : {Ask::Clip, Ask::Container, Ask::DisplayObject, Ask::Sound, Ask::BitmapData}) {
        // The ArgumentError handler comes first, so a wrong-kind refusal is caught there and never
        // reaches the message check for Error.
        try {
            create(*library, ask, "Art_nowhere");
            ADD_FAILURE() << "made";
        } catch (const ArgumentError&) {
            ADD_FAILURE() << "an unknown name is not a wrong kind";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "no class named \"Art_nowhere\" in the asset library");
        }
    }
}

TEST_F(OneOfEachKind, EveryCallMakesANewObject) {
    // Both results live until the comparison is done, so the second object cannot reuse the first
    // one's address and look equal.
    EXPECT_NE(library->createClip("Art_walk"), library->createClip("Art_walk"));
    EXPECT_NE(library->createContainer("Art_scene"), library->createContainer("Art_scene"));
    EXPECT_NE(library->createSound("sound_tick"), library->createSound("sound_tick"));

    // A clip symbol made as a container is still the clip.
    EXPECT_TRUE(std::dynamic_pointer_cast<Clip>(library->createContainer("Art_walk")));
    EXPECT_FALSE(std::dynamic_pointer_cast<Clip>(library->createContainer("Art_scene")));
}

TEST_F(OneOfEachKind, BitmapDataIsACopyAtTheStoredSizeThatCanBeDrawnOnFreely) {
    auto first = library->createBitmapData("Pic_avatar");
    EXPECT_EQ(first->width(), 6);
    EXPECT_EQ(first->height(), 4);
    EXPECT_TRUE(first->transparent());
    EXPECT_EQ(first->pixel(0, 0), 0xFFFF0000u);
    // Straight alpha: half-transparent blue stays full blue at alpha about a half.
    EXPECT_NEAR(static_cast<int>(first->pixel(5, 3) >> 24), 128, 1);
    // The mask drops the alpha, which is allowed to be off by 1 above because half of 255 is
    // 127.5. With premultiplied colour the blue byte would be about 0x80 here instead of 0xFF.
    EXPECT_EQ(first->pixel(5, 3) & 0xFFFFFFu, 0x0000FFu);

    // Opaque green goes over the red pixel of the first copy, and a copy made afterwards must
    // still show red.
    first->setPixel(0, 0, 0xFF00FF00u);
    EXPECT_EQ(library->createBitmapData("Pic_avatar")->pixel(0, 0), 0xFFFF0000u);
}

TEST_F(OneOfEachKind, TheMainLibraryIsWhatTheAppSet) {
    // The main library is static state shared by the tests of one process. Clearing it first makes
    // the result independent of earlier tests, and clearing it at the end keeps this fixture's
    // library from reaching later ones.
    AssetLibrary::setMain(nullptr);
    EXPECT_FALSE(AssetLibrary::hasMain());
    EXPECT_THROW((void)AssetLibrary::main(), Error);
    AssetLibrary::setMain(library);
    EXPECT_EQ(AssetLibrary::main(), library);
    AssetLibrary::setMain(nullptr);
}

}  // namespace
}  // namespace rt
