// The portal pieces art places: they are known by name and take the settings
// art gives them (the logo brings the portal art's logo clip), and the main
// menu's more-games button opens the more-games link.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameClasses.h"
#include "game/MoreGamesMain.h"
#include "game/devutils/Attach.h"
#include "game/display/Logo.h"
#include "game/localization/Linker.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/system/Links.h"
#include "tests/support/TempDir.h"

namespace main_test {
namespace {

// Builds portal pieces out of a small symbol library made by the test, without starting the game,
// and checks that placement parameters reach the object and that a click opens a link. SetUp
// registers the classes, empties the list of opened links, loads the portal art into the shared
// Attach::currentDomain and adds one symbol for each piece. place() then wraps a piece in a screen
// symbol, builds it and returns the child, which the tests cast to its game class. Box gives the
// button a 100 × 40 hit area.
struct Box : rt::Drawing {
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return {0, 0, 100, 40}; }
    bool hits(rt::Point p) const override { return bounds().contains(p); }
    std::string id_ = "box";
};

std::shared_ptr<const rt::Drawing> box() { return std::make_shared<Box>(); }

class PortalPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Symbols name their classes by text, as in boundTo("MoreGamesMain"), so the classes are
        // registered before any symbol is built.
        mirel::registerGameClasses();
        // The list of opened links is shared by the process, and the button test compares it
        // whole, so links left by an earlier test would fail it.
        rt::clearLinks();
        mirel::Attach::currentDomain = rt::AssetLibrary::load(test_support::sourceDir() / "assets" / "portal");
        library_ = rt::make<rt::SymbolLibrary>();
        library_->add(
            rt::SymbolBuilder("Art_logoSlot", rt::SymbolKind::Container).boundTo("mirel.display.Logo").build());
        rt::SymbolBuilder more("MoreGamesMain");
        // The stop action on frame 1 holds the clip there; the isPlaying and currentFrame checks
        // depend on it. Each frame gets a box of its own below, so there is something to hit
        // whichever frame shows.
        more.frames(4).boundTo("MoreGamesMain").action(1, rt::FrameAction::stop());
        for (int frame = 1; frame <= 4; ++frame) more.place({.content = box(), .first = frame, .last = frame});
        library_->add(more.build());
    }

    // A screen placing one piece with `params`.
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> place(const std::string& symbol,
                                                           std::map<std::string, rt::Value> params) {
        // A test may call this more than once. Every call adds a symbol under the same name, and
        // the build after it must see the newest parameters, as the second logo in the first test
        // does.
        library_->add(rt::SymbolBuilder("Art_screen", rt::SymbolKind::Container)
                          .place({.name = "piece",
                                  .content = rt::SymbolRef{symbol},
                                  .keys = {{.frame = 1, .x = 200, .y = 100}},
                                  .parameters = std::move(params)})
                          .build());
        auto screen = std::dynamic_pointer_cast<rt::Container>(library_->build("Art_screen"));
        return screen->childByName("piece");
    }

    // currentDomain is static and would otherwise keep the portal art loaded into the tests that
    // follow.
    void TearDown() override { mirel::Attach::currentDomain.reset(); }

    std::shared_ptr<rt::SymbolLibrary> library_;
};

TEST_F(PortalPiecesTest, APlacedLogoTakesTheArtsSettingsWithinItsBox) {
    // The sizes come as an integer and as a floating-point value, since a numeric setting has to
    // accept both kinds.
    const auto logo =
        std::dynamic_pointer_cast<mirel::Logo>(place("Art_logoSlot", {{"maxWidth", std::int64_t{300}},
                                                                      {"maxHeight", 20.5},
                                                                      {"position", std::string("logo_menu")},
                                                                      {"alignHorizontal", std::string("Right")},
                                                                      {"alignVertical", std::string("Up")},
                                                                      {"reInitWhenAddToStage", true}}));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->maxWidth(), 200);  // held to the 200 × 50 box
    EXPECT_EQ(logo->maxHeight(), 20.5);
    EXPECT_EQ(logo->linkPosition(), "logo_menu");
    EXPECT_EQ(logo->alignHorizontal(), "Right");
    EXPECT_EQ(logo->alignVertical(), "Up");
    EXPECT_TRUE(logo->reInitWhenAddToStage());
    // Still the x of the placement: aligning to the right does not move the piece itself.
    EXPECT_EQ(logo->x(), 200);

    // The one setting given is a negative height, which is raised to 0. The other expectations are
    // the values a logo has when art sets nothing.
    const auto plain = std::dynamic_pointer_cast<mirel::Logo>(place("Art_logoSlot", {{"maxHeight", std::int64_t{-5}}}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->maxHeight(), 0);
    EXPECT_EQ(plain->maxWidth(), 150);
    EXPECT_EQ(plain->linkPosition(), "logo_preloader");
    EXPECT_EQ(plain->alignHorizontal(), "Center");
    EXPECT_EQ(plain->alignVertical(), "Center");
    EXPECT_FALSE(plain->reInitWhenAddToStage());
}

TEST_F(PortalPiecesTest, ASettingOfTheWrongKindIsRefusedNamingIt) {
    // FAIL is reached only if place() returns normally. An exception of another type passes this
    // handler and is reported by the test framework as a failure.
    try {
        (void)place("Art_logoSlot", {{"maxWidth", std::string("wide")}});
        FAIL() << "a text was taken as a number";
    } catch (const rt::ArgumentError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("maxWidth"));
    }
}

TEST_F(PortalPiecesTest, TheMoreGamesButtonShowsItsFramesAndOpensTheMoreGamesLink) {
    const auto more = std::dynamic_pointer_cast<mirel::MoreGamesMain>(
        place("MoreGamesMain", {{"position", std::string("button_main")}}));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->linkPosition(), "button_main");
    EXPECT_EQ(more->totalFrames(), 4);
    EXPECT_FALSE(more->isPlaying());

    rt::HeadlessHost host;
    host.start([&](rt::Stage& stage) { stage.addChild(more); });
    // The piece keeps its placement at (200, 100) when it moves to the stage, so this point lies
    // at (50, 20) inside the 100 × 40 box, its centre.
    host.click(250, 120);
    host.tick(3);
    EXPECT_EQ(more->currentFrame(), 1);
    // Comparing the whole list also proves that one click opens exactly one link.
    EXPECT_EQ(rt::openedLinks(),
              (std::vector<rt::OpenedLink>{{mirel::Linker::GetMoreGameLink(std::string("button_main")), "_blank"}}));
    EXPECT_THAT(rt::openedLinks().at(0).url, ::testing::EndsWith("&utm_content=button_main"));
}

}  // namespace
}  // namespace main_test
