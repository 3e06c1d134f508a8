// The portal pieces in the game's own screens, played and looked at: the main
// menu with its logo and the debug build's language chooser at the top right,
// the chooser open, the menu after a choice (every caption and the logo in the
// new language), and the loading screen with the publisher's logo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game/GameClasses.h"
#include "game/Root.h"
#include "game/display/CountriesBox.h"
#include "game/display/Logo.h"
#include "game/display/Plinx.h"
#include "game/display/TranText.h"
#include "game/events/EventUI.h"
#include "tests/game/portal/PiecesHarness.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;

// Builds whole screens from the game's real art on a headless stage, finds the portal pieces in
// them by type, and checks their frames, visibility and place. The fixture registers the game
// classes, loads the art, opens the profile store and starts the game clip; each test then sets up
// the portal before it makes a screen. piecesUnder() does the finding, so the tests need no path
// to a piece. Pictures are written along the way for a person to look at and are not compared;
// they go to the folder in MARVESTA_SHOTS_DIR, or to the fallback if that is unset.
fs::path shotsDir(const fs::path& fallback) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    fs::path path = dir ? fs::path(dir) : fallback;
    fs::create_directories(path);
    return path;
}

// Every piece of kind T in the tree under `root`.
template <class T>
std::vector<std::shared_ptr<T>> piecesUnder(const std::shared_ptr<rt::DisplayObject>& root) {
    std::vector<std::shared_ptr<T>> found;
    // A std::function, so that the lambda can call itself. The walk is depth first, counts the
    // root too, and takes hidden pieces along with visible ones.
    std::function<void(const std::shared_ptr<rt::DisplayObject>&)> walk = [&](const auto& object) {
        if (auto piece = std::dynamic_pointer_cast<T>(object)) found.push_back(piece);
        if (const auto* container = object->asContainer())
            for (const auto& child : container->children()) walk(child);
    };
    walk(root);
    return found;
}

class PortalScreensTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::registerGameClasses();
        // Static, so the art is copied and loaded once and then shared by the tests of this
        // fixture.
        static const auto library = rt::AssetLibrary::load(
            game_test::copyGameAssets({"menu", "startup", "sounds", "cooking", "levelmap", "book", "game"}));
        // The domain is global, so it is set for each test even though the library is loaded once.
        mirel::Attach::currentDomain = library;
        openProfileStore();
        startGameMc();
        shots_ = shotsDir(temp_.path() / "shots");
    }
    fs::path shots_;
};

TEST_F(PortalScreensTest, TheMainMenuShowsItsLogoAndAChoiceRetranslatesItAtOnce) {
    mirel::GameSetting::setUp(*gameMc_, false, "girl", "marvesta", std::nullopt, 660, 480);
    // Fixes the language whatever the system's is; the captions are expected on frame 1 for it.
    CountryInfo::Instance().setCountry("en_us");
    startManager();
    // The debug build's chooser, where the main class puts it.
    const auto box =
        std::dynamic_pointer_cast<mirel::CountriesBox>(mirel::Attach::getDisplayObject("Art_CountriesBox"));
    // Right-aligned: the box's right edge falls on the stage's right edge, at x = 660.
    box->setPosition(mirel::Root::STAGE_WIGHT - box->width(), 0);
    // The chooser is a child of the stage and not of gameMc_, so the searches under gameMc_ below
    // do not meet its pieces.
    host_->stage()->addChild(box);
    player_->tick(2);

    const auto logos = piecesUnder<mirel::Logo>(gameMc_);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0]->logoClip()->currentLabel(), CountryInfo::Instance().domain());
    const auto captions = piecesUnder<mirel::TranText>(gameMc_);
    ASSERT_EQ(captions.size(), 4u);  // PLAY, HOW TO PLAY, COOK BOOK, MORE GAMES
    for (const auto& caption : captions) EXPECT_EQ(caption->currentFrame(), 1);
    EXPECT_FALSE(box->opensUpward());
    EXPECT_LE(box->x() + box->width(), 660);
    player_->shot(shots_ / "portal_main_menu.png");

    // Moving the pointer over the box is enough to open the list; the point is given in the box's
    // own coordinates.
    player_->moveTo(box->localToGlobal({30, 14}));
    player_->tick();
    ASSERT_TRUE(box->popList()->visible());
    // List entries are named "l_" followed by the country code.
    const auto germany = box->popList()->childByNameAs<rt::Clip>("l_de");
    player_->moveTo(germany->localToGlobal({30, 10}));
    player_->tick();
    player_->shot(shots_ / "portal_chooser_open.png");

    player_->clickAt(germany->localToGlobal({30, 10}));
    // Takes the pointer away from the chooser, to the bottom of the stage, before the picture is
    // made.
    player_->moveTo({330, 470});
    player_->tick();
    // These are the caption objects collected before the choice, so going from frame 1 to 5 shows
    // that the menu changed in place and was not rebuilt.
    for (const auto& caption : captions) EXPECT_EQ(caption->currentFrame(), 5);  // German
    EXPECT_EQ(logos[0]->logoClip()->currentLabel(), CountryInfo::Instance().domain());
    player_->shot(shots_ / "portal_main_menu_german.png");

    // The next screen is built in German from the start.
    openScreen(mirel::EventUI::SELECT_CHARACTER);
    player_->tick();
    // Searched afresh, because the earlier list still holds the menu's logo.
    const auto next = piecesUnder<mirel::Logo>(gameMc_);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->logoClip()->currentLabel(), CountryInfo::Instance().domain());
}

TEST_F(PortalScreensTest, TheLoadingScreenShowsThePublishersLogo) {
    mirel::GameSetting::setUp(*gameMc_, false, "girl", "marvesta", std::nullopt, 660, 480);
    const auto loading = mirel::Attach::getSprite("Mc_UiLoading");
    gameMc_->addChild(loading);
    player_->tick();
    const auto logos = piecesUnder<mirel::PlinxLoading>(loading);
    ASSERT_EQ(logos.size(), 1u);
    // The loading piece carries two logos, and for the portal "girl" the one named "logo" is shown
    // and the other hidden.
    EXPECT_TRUE(logos[0]->childByName("logo")->visible());
    EXPECT_FALSE(logos[0]->childByName("logoplinx")->visible());
    player_->shot(shots_ / "portal_loading.png");
}

TEST_F(PortalScreensTest, EveryScreensLogoShowsItsHostFittedAndClearOfTheButtons) {
    mirel::GameSetting::setUp(*gameMc_, false, "girl", "marvesta", std::nullopt, 660, 480);
    const std::string host = CountryInfo::Instance().domain();
    // Each screen is made straight from its art, without the manager, so no game has to be played
    // to reach it.
    for (const std::string art : {"Art_main", "Art_SelectCharacter", "Art_LevelMap", "Art_Cookbook", "Art_GameOver",
                                  "Art_GameFinish", "Art_PauseWin", "Art_Game", "Art_cooking", "Art_CookingComplete"}) {
        SCOPED_TRACE(art);
        const auto screen = std::dynamic_pointer_cast<rt::Container>(mirel::Attach::getDisplayObject(art));
        gameMc_->addChild(screen);
        player_->tick();
        const auto logos = piecesUnder<mirel::Logo>(screen);
        // At least one, since a screen may hold several logos, some of them in panels that are not
        // on the stage.
        ASSERT_GE(logos.size(), 1u);
        for (const auto& logo : logos) {
            if (!logo->stage()) continue;  // a clip code keeps hidden (the cook book's upload panel)
            EXPECT_EQ(logo->logoClip()->currentLabel(), host);
            const auto& hit = *logo->hitArea();
            // Lower bounds that catch a picture left unfitted or shrunk to nothing; the exact size
            // depends on the host's picture.
            EXPECT_GT(hit.width(), 90);
            EXPECT_GT(hit.height(), 25);
            // Buttons are recognised by a name ending in "Btn", so a button named otherwise is not
            // checked here.
            for (const auto& child : piecesUnder<rt::DisplayObject>(screen))
                if (child->name().ends_with("Btn") && child->visible()) {
                    EXPECT_FALSE(hit.boundsOverlap(*child)) << child->name();
                }
        }
        player_->shot(shots_ / ("portal_" + art + ".png"));
        // Taken off and destroyed before the next round, so each screen is looked at alone.
        gameMc_->removeChild(screen);
        screen->destroy();
    }
}

}  // namespace
}  // namespace portal_test
