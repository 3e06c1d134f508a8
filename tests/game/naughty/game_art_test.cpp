// The naughty game on its own art: every named child the code uses is on the
// stage, visible, inside it and drawn, on both sides; the cook's and the
// rascal's labels are all there, with turn-backs long enough for their catch
// window; and whole games played from the level map with a seeded random
// source end in a win, a catch and a time-over. With MARVESTA_SHOTS set to a
// folder the moments are saved there as PNG.
#include <cstdlib>

#include "game/ui/UICookBook.h"
#include "runtime/render/Renderer.h"
#include "tests/game/naughty/NaughtyHarness.h"
#include "tests/support/ArtChecks.h"

namespace naughty_test {
namespace {

using mirel::CookAIAction;

// Plays the real screens with the real art through the mouse. openFromLevelMap() and
// clickTopChild() take the same route as a player, so the whole-game tests also cover the windows
// between the map, the game and its result.
class GameArtTest : public NaughtyTest {
protected:
    // The base set-up comes first because the art check and the start build on it. GTEST_SKIP
    // returns from here and the test body is not run, so a checkout without the art skips these
    // tests instead of failing them.
    void SetUp() override {
        NaughtyTest::SetUp();
        if (!haveGameArt()) GTEST_SKIP() << "the naughty game's art is not in assets/game yet";
        startWithGameArt();
    }

    void expectShown(const rt::Container& parent, const std::vector<std::string>& names,
                     const std::set<std::string>& notClickable = {}, bool sparse = false) {
        // The picture is passed as a function, so the check can ask for a fresh rendering of the
        // stage as it stands then.
        game_test::expectShown(parent, names, *host_->stage(), *player_,
                               [this]() -> const rt::BitmapData& { return render(); },
                               {.notClickable = notClickable, .nearlyOneColourFails = false, .sparse = sparse});
    }
    // Used in the names of the saved pictures. Any value other than the angel side gives "demon".
    [[nodiscard]] static std::string sideName(const std::string& side) {
        return side == GlobalData::ANGEL_MODE ? "angel" : "demon";
    }

    // The level map on a side, its first food cooked, then its naughty mode.
    void openFromLevelMap(const std::string& side) {
        // The unlock and the side are set before the map opens, so the map is built from them.
        // Index 0 is the first food, the one clicked below as btn_1.
        Data::userProfile->unlockNaughtyArr[0] = 1;
        MyGamesettings::GameMode = side;
        openScreen(EventUI::LEVEL_MAP);
        auto map = screenAs<mirel::UILevelMap>();
        ASSERT_TRUE(map);
        player_->tick(40);  // the book settles
        auto row =
            map->uiMc()->childByNameAs<rt::Container>(side == GlobalData::ANGEL_MODE ? "angelIcons" : "demonIcons");
        ASSERT_TRUE(row);
        // The click opens the food's window on top of the map, which is why the next click looks
        // in the topmost child. A failed ASSERT leaves only this helper, so callers check game()
        // again before using it.
        player_->clickOn(game_test::pathOf(row->childByName("btn_1")));
        clickTopChild("naughtyBtn");
        ASSERT_TRUE(game()) << "the food window's naughty button opens the naughty game";
    }
    void clickTopChild(const std::string& name) {
        // The last child in the display list is drawn on top, so this finds an open window before
        // the screen under it, or the screen itself when no window is open.
        auto top = std::dynamic_pointer_cast<rt::Container>(gameMc_->childAt(gameMc_->numChildren() - 1));
        ASSERT_TRUE(top);
        auto child = top->childByName(name);
        if (!child) {
            // Some screens keep their buttons one level down in a uiMc, so that is searched when
            // the direct look-up finds nothing.
            if (auto ui = top->childByNameAs<rt::Container>("uiMc")) child = ui->childByName(name);
        }
        ASSERT_TRUE(child) << name;
        player_->clickOn(game_test::pathOf(child));
    }
};

TEST_F(GameArtTest, EveryNamedChildIsShownOnBothSides) {
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        auto screen = openGame(3, side);
        player_->tick();
        const auto& art = *screen->uiMc();
        const bool angel = side == GlobalData::ANGEL_MODE;
        // The second list repeats the first without the side's own bar, since the bar is the part
        // that takes the press.
        expectShown(art,
                    {"cookMc", "rascalMc", "foodMc", angel ? "angelBarMc" : "devilBarMc",
                     angel ? "shadowDemonMc" : "shadowAngelMc"},
                    {"cookMc", "rascalMc", "foodMc", angel ? "shadowDemonMc" : "shadowAngelMc"});
        expectShown(art, {"pauseBtn", "helpBtn"});
        EXPECT_FALSE(art.childByName(angel ? "devilBarMc" : "angelBarMc")) << "the other side's bar is not there";
        const auto& bar = *screen->loadBar()->mc();
        expectShown(bar, {"timeMc"}, {"timeMc"}, true);
        EXPECT_TRUE(player_->reachable(game_test::pathOf(screen->hitMc()))) << "the bar takes the press";
        // The smoke shows over the scene while the mischief is under way, clear of the bar.
        ASSERT_TRUE(tickUntilState(CookAIAction::THINKING_ACTION));
        pressBar();
        player_->tick(12);                                 // some mischief in the bar
        expectShown(art, {"smokeMc"}, {"smokeMc"}, true);  // loose puffs: a sparse picture
        expectShown(bar, {"prossBar"}, {"prossBar"});
        EXPECT_TRUE(player_->reachable(game_test::pathOf(screen->hitMc())));
        // The mouse is let go before the screen changes, so the next side starts with no press
        // held.
        release();
        openScreen(EventUI::LEVEL_MAP);
    }
}

// Each animation is a pair of labels, its name and the name followed by " end". The look-ups give
// optional frames, so both are asserted before they are dereferenced.
TEST_F(GameArtTest, TheCharactersHoldEveryLabelAndTurnBacksLeaveTimeToLook) {
    auto screen = openGame(1);
    const auto& cook = *screen->cook()->mc();
    for (const auto& label : cookLabels()) {
        const auto start = cook.frameOfLabel(label);
        const auto end = cook.frameOfLabel(label + " end");
        ASSERT_TRUE(start && end) << label;
        EXPECT_LT(*start, *end) << label;
        if (label.find("Back") != std::string::npos) {
            // Both ends count, hence the + 1: a turn-back from frame 100 to 131 has 32 frames. At
            // one frame a tick this leaves at least the 31st and 32nd ticks for a catch.
            EXPECT_GE(*end - *start + 1, 32) << label << ": the catch window opens on a turn-back's 31st tick";
        }
    }
    const auto& rascal = *screen->rascal()->mc();
    for (const auto& label : rascalLabels()) {
        ASSERT_TRUE(rascal.frameOfLabel(label) && rascal.frameOfLabel(label + " end")) << label;
    }
    const auto& bar = *screen->loadBar()->mc();
    // One label for each of the three levels, plain and in the super zone.
    for (const char* label : {"LV1", "LV2", "LV3", "LV1 super", "LV2 super", "LV3 super"})
        EXPECT_TRUE(bar.frameOfLabel(label)) << label;
}

// The states are awaited in the order the cook goes through them, and each picture is taken well
// before its state can end: cooking lasts at least 60 ticks, thinking 30 and a distraction 60.
TEST_F(GameArtTest, EachCookStateReadsOnTheScreen) {
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        openGame(2, side);
        const std::string s = sideName(side);
        player_->tick(10);
        artShot("naughty_" + s + "_cooking.png");
        ASSERT_TRUE(tickUntilState(CookAIAction::THINKING));
        player_->tick(10);
        expectShown(*game()->cook()->mc(), {"thinkMc"}, {"thinkMc"});
        artShot("naughty_" + s + "_thinking.png");
        ASSERT_TRUE(tickUntilState(CookAIAction::THINKING_ACTION));
        player_->tick(15);
        artShot("naughty_" + s + "_busy_item" + std::to_string(game()->gameLogicManager()->cookAI()->thinkAction()) +
                ".png");
        // Either turn is accepted because the draw decides which one comes; the picture's name
        // records it.
        ASSERT_TRUE(player_->tickUntil(
            [&] { return aiState() == CookAIAction::HALF_BACK || aiState() == CookAIAction::BACK; }, 3000));
        // Twenty ticks are inside a turn-back, which the label test above holds to at least 32
        // frames.
        player_->tick(20);
        artShot("naughty_" + s + "_turning_" + (aiState() == CookAIAction::BACK ? "full" : "half") + ".png");
        openScreen(EventUI::LEVEL_MAP);
    }
}

TEST_F(GameArtTest, EveryCookAnimationCanBeLookedAt) {
    openGame(4, GlobalData::ANGEL_MODE);
    game()->gameLogicManager()->cookAI()->isFinishGame(true);  // the cook does only what it is told
    auto cook = game()->cook();
    // The poses are started directly on the cook, since in play some of them depend on rare draws.
    // The lambdas hold cook by reference, so it has to outlive this list.
    const std::vector<std::pair<std::string, std::function<void()>>> poses{
        {"magazines", [&] { cook->readMagazines(); }},
        {"coffee", [&] { cook->drinkCoffee(); }},
        {"phone_back_true", [&] { cook->makePhoneBackTrue(); }},
        {"magazines_back_half", [&] { cook->readMagazinesBackHalf(); }},
        {"coffee_back_true", [&] { cook->drinkCoffeeBackTrue(); }},
        {"surprise", [&] { cook->surprise(); }},
        {"fast_cue", [&] { cook->fastCue(); }}};
    for (const auto& [name, play] : poses) {
        play();
        player_->tick(12);
        // Checks that the animation is neither over nor dropped after 12 ticks; the next pose then
        // replaces it midway.
        EXPECT_TRUE(cook->isStart()) << name << " still under way after 12 ticks";
        artShot("naughty_cook_" + name + ".png");
    }
}

TEST_F(GameArtTest, AWinFromTheLevelMapOpensTheNextFoodOnDiskAndLeadsOn) {
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        openFromLevelMap(side);
        // Holds the bar only while the cook is busy, so the bar fills without a catch. The result
        // is used in the failure message.
        const int played = playBusyOnly();
        ASSERT_TRUE(game() && game()->isFinish());
        ASSERT_EQ(game()->cook()->currAction(), mirel::Cook::FINISH);
        EXPECT_EQ(game()->rascal()->currAction(), mirel::Rascal::WIN) << "a win, not a catch, after " << played;
        EXPECT_EQ(countPlays("sound_finishQuiz"), 1u);
        EXPECT_EQ(music(), "");
        // 45 and 44 make 89 ticks, with the game still on the screen. The single tick after them
        // is the 90th and brings the win screen.
        player_->tick(45);
        artShot("naughty_" + sideName(side) + "_win.png");
        player_->tick(44);
        ASSERT_TRUE(game());
        player_->tick();
        ASSERT_TRUE(screenAs<mirel::UIGameComplete>());
        player_->tick(5);
        artShot("naughty_" + sideName(side) + "_win_screen.png");
        // The profile on disk: the level, and the next food open on both sides.
        const int level = MyGamesettings::Curr_Level;
        // Makes the checks below read the file instead of memory. The store is detached before it
        // is destroyed, so nothing is left pointing at it, and the old data is dropped before the
        // profile is opened again.
        mirel::SharedObjectUtil::useStore(nullptr);
        store_.reset();
        Data::reset();
        openProfileStore();
        // Taken after the reopening, because a reference from before would belong to the old
        // profile.
        const auto& profile = *Data::userProfile;
        const auto& mine = side == GlobalData::ANGEL_MODE ? profile.angelFoodsArr : profile.demonFoodsArr;
        EXPECT_EQ(mine[0], level);
        // A win on one side opens the second food on both, so both lists are checked whichever
        // side was played.
        EXPECT_EQ(profile.angelFoodsArr[1], 2);
        EXPECT_EQ(profile.demonFoodsArr[1], 2);
        EXPECT_TRUE(profile.isAward_1);
        // The win screen leads on.
        clickTopChild(side == GlobalData::ANGEL_MODE ? "continueBtn" : "cookBookBtn");
        if (side == GlobalData::ANGEL_MODE) EXPECT_TRUE(screenAs<mirel::UILevelMap>());
        else EXPECT_TRUE(screenAs<mirel::UICookBook>());
        // The play counts add up in the shared mixer; without this the second side would find two
        // finish sounds instead of one.
        rt::Mixer::instance().reset();
    }
}

TEST_F(GameArtTest, ACatchFromTheLevelMapEndsInJailAndTryAgainPlaysTheSameFood) {
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        openFromLevelMap(side);
        // Pressing while the cook looks: the catch window of a turn-back.
        ASSERT_TRUE(player_->tickUntil(
            [&] { return aiState() == CookAIAction::HALF_BACK || aiState() == CookAIAction::BACK; }, 3000));
        // A press during the grace ticks is not yet a catch. After them the bar is pressed, and
        // the next tick is the first that can see both the press and the open window.
        player_->tick(mirel::CookController::catchGrace());
        pressBar();
        player_->tick();
        ASSERT_TRUE(game()->isFinish());
        release();
        EXPECT_EQ(game()->rascal()->currAction(), mirel::Rascal::BE_CATCHED);
        EXPECT_EQ(countPlays("sound_catch"), 1u);
        // 40 and 49 make 89 ticks after the catch, and the 90th replaces the game with the
        // game-over screen.
        player_->tick(40);
        artShot("naughty_" + sideName(side) + "_caught.png");
        player_->tick(49);
        ASSERT_TRUE(game());
        player_->tick();
        auto over = screenAs<mirel::UIGameOver>();
        ASSERT_TRUE(over);
        EXPECT_TRUE(over->isBeCatch());
        clickTopChild("tryAgainBtn");
        ASSERT_TRUE(game());
        // The same food and side must come back without passing through the level map. The frame
        // confirms the side on the new screen: 2 for angel, 1 for demon.
        EXPECT_EQ(MyGamesettings::CookingType, 1);
        EXPECT_EQ(MyGamesettings::GameMode, side);
        EXPECT_EQ(game()->uiMc()->currentFrame(), side == GlobalData::ANGEL_MODE ? 2 : 1);
        rt::Mixer::instance().reset();
    }
}

// The first food's clock is 90 s, or 2700 ticks. Nobody presses, so it runs out, and unlike a win
// or a catch there is no 90-tick delay before the result.
TEST_F(GameArtTest, ATimeOverFromTheLevelMapShowsTheLossAtOnce) {
    openFromLevelMap(GlobalData::DEMON_MODE);
    player_->tick(2699);
    ASSERT_TRUE(game());
    player_->tick();
    auto over = screenAs<mirel::UIGameOver>();
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->isBeCatch());
    // The counts are unsigned, so a sum of zero means that neither sound was played.
    EXPECT_EQ(countPlays("sound_finishQuiz") + countPlays("sound_catch"), 0u);
}

}  // namespace
}  // namespace naughty_test
