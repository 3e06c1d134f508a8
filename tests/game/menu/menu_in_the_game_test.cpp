// The main menu in the game as the program starts it: the document, the main
// class and the screen manager on the game's whole library.
#include <gtest/gtest.h>

#include "game/GameClasses.h"
#include "game/Main.h"
#include "game/MyGamesettings.h"
#include "game/Root.h"
#include "game/data/Data.h"
#include "game/devutils/Attach.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/TextField.h"
#include "tests/game/menu/MenuHarness.h"

namespace menu_test {
namespace {

class MenuInTheGameTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::registerGameClasses();
        // The library is in place before the host starts, because the root is created during that
        // start.
        rt::AssetLibrary::setMain(rt::AssetLibrary::load(sourceDir() / "assets"));
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start(
            [this](rt::Stage& stage) {
                root_ = mirel::Root::create();
                // The listener goes on before the root reaches the stage, so the event cannot fire
                // unheard. With the start set to end by call, this handler is what ends it.
                root_->addEventListener(mirel::AbstractRootClass::MAIN_CLASS_BUILT, rt::ListenerToken("menu-test"),
                                        [this](rt::Event&) { host_->endStart(); });
                stage.addChild(root_);
            },
            rt::HeadlessHost::StartEnd::ByCall);
        // The local portal answers after 200 ms (6 ticks).
        for (int i = 0; i < 10 && !host_->startIsOver(); ++i) host_->tick();
        // The wait is capped at 10 ticks, so a start that never ends fails here instead of
        // hanging, and the test body is skipped.
        ASSERT_TRUE(host_->startIsOver());
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
    }

    // The player works on the host and goes before it; the root is destroyed while the host still
    // stands. The checks for null matter because this also runs after a failed set-up. Clearing
    // the main library keeps it from the next test.
    void TearDown() override {
        player_.reset();
        if (root_) root_->destroy();
        root_.reset();
        host_.reset();
        rt::AssetLibrary::setMain(nullptr);
        GameMcTest::TearDown();
    }

    [[nodiscard]] std::shared_ptr<mirel::AbstractScreen> screen() const {
        return mirel::Main::instance()->uiManager()->screen();
    }
    [[nodiscard]] std::shared_ptr<rt::Container> screenArt() const {
        return game_test::screenArtIn(*mirel::Main::instance()->gameContainer());
    }
    // The art is looked up at each click, so a click after a switch lands on the new screen.
    void clickOn(const std::string& child) { player_->clickOn(rt::displayPath(*screenArt()->childByName(child))); }
    // A label that does not exist counts as not showing.
    [[nodiscard]] bool versionShows() const {
        const auto& label = root_->versionLabel();
        return label && label->visible();
    }

    // Held by the test so that the tear-down can destroy it.
    std::shared_ptr<mirel::Root> root_;
};

// Leaves the menu and comes back, so the label is checked on a second menu as well as on the one
// built at the start.
TEST_F(MenuInTheGameTest, TheMainMenuShowsTheVersionLabelEachTimeItIsBuiltAndHidesItWhenLeft) {
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UIMain>(screen()));
    ASSERT_TRUE(versionShows());
    const auto text = root_->versionLabel()->childByNameAs<rt::TextField>("versionText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "v1.00");

    clickOn("startBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UISelectCharacter>(screen()));
    EXPECT_FALSE(versionShows());

    clickOn("mainBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UIMain>(screen()));
    EXPECT_TRUE(versionShows());
}

}  // namespace
}  // namespace menu_test
