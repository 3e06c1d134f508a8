// Rating, unlocking and the awards after a won game, and the award for the
// tenth catch.
#include "tests/game/naughty/NaughtyHarness.h"

namespace naughty_test {
namespace {

using mirel::AwardManager;
using mirel::GameDataManager;

// Plays won games through the shared managers and checks the level shown, the two food lists of
// the profile and the awards asked for. Food and side go into static settings first, because
// gameRating is handed only the seconds. Rating comes before sendAward in win, since the awards
// depend on the levels just reached. Foods count from 1 and list entries from 0, so food 2 is
// entry 1.
class RatingTest : public NaughtyTest {
protected:
    void win(int food, const std::string& side, int seconds) {
        MyGamesettings::CookingType = food;
        MyGamesettings::GameMode = side;
        GameDataManager::Instance().gameRating(seconds);
        GameDataManager::Instance().sendAward();
    }
    [[nodiscard]] static mirel::UserProfile::FoodList& angel() { return Data::userProfile->angelFoodsArr; }
    [[nodiscard]] static mirel::UserProfile::FoodList& demon() { return Data::userProfile->demonFoodsArr; }
    [[nodiscard]] static const std::vector<std::string>& awards() { return AwardManager::instance().submitted(); }
};

TEST_F(RatingTest, TheRatingTableAtEachOfItsBounds) {
    struct Case {
        int food, seconds, level;
    };
    // The seconds stand in pairs around each bound, and the bound itself belongs to the lower
    // level: for food 1, 39 s gives 5 and 40 s gives 4, 64 s still gives 4 and 65 s gives 3.
    for (const Case& c :
         {Case{1, 0, 5},  Case{1, 39, 5}, Case{1, 40, 4}, Case{1, 64, 4}, Case{1, 65, 3}, Case{1, 89, 3},
          Case{2, 34, 5}, Case{2, 35, 4}, Case{2, 62, 4}, Case{2, 63, 3}, Case{3, 59, 5}, Case{3, 60, 4},
          Case{3, 74, 4}, Case{3, 75, 3}, Case{4, 54, 5}, Case{4, 55, 4}, Case{4, 72, 4}, Case{4, 73, 3},
          Case{5, 69, 5}, Case{5, 70, 4}, Case{5, 84, 4}, Case{5, 85, 3}, Case{5, 99, 3}, Case{6, 64, 5},
          Case{6, 65, 4}, Case{6, 82, 4}, Case{6, 83, 3}, Case{6, 89, 3}}) {
        MyGamesettings::CookingType = c.food;
        GameDataManager::Instance().gameRating(c.seconds);
        EXPECT_EQ(MyGamesettings::Curr_Level, c.level) << "food " << c.food << " in " << c.seconds << " s";
    }
}

TEST_F(RatingTest, ALevelNeverFallsAndTheNextFoodOpensOnBothSides) {
    // 80 s is past food 1's bound of 65 s, so the game rates 3 against a stored 5. Angel entry 1
    // rises from 1 to 2, while the demon side's 4 is already higher.
    angel() = {5, 1, 1, 1, 1, 1};
    demon() = {2, 4, 1, 1, 1, 1};
    win(1, GlobalData::ANGEL_MODE, 80);  // one star
    EXPECT_EQ(MyGamesettings::Curr_Level, 3) << "the result shows this game's rating";
    EXPECT_EQ(angel()[0], 5) << "the stored level stays";
    EXPECT_EQ(angel()[1], 2);
    EXPECT_EQ(demon()[1], 4) << "opening the next food never lowers the other side";
    // Already open on this side: neither side changes.
    demon() = {3, 1, 1, 1, 1, 1};
    // The side being played decides whether anything opens: with its entry at 2, the demon entry
    // stays at 1.
    angel()[1] = 2;
    win(1, GlobalData::ANGEL_MODE, 10);
    EXPECT_EQ(demon()[1], 1);
    EXPECT_EQ(angel()[0], 5);
    // The last food opens nothing.
    const auto before = angel();
    win(6, GlobalData::ANGEL_MODE, 10);
    EXPECT_EQ(angel()[5], 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(angel()[i], before[i]);
}

TEST_F(RatingTest, AwardsAreAskedForAtTheirConditionsOncePerProfile) {
    win(1, GlobalData::DEMON_MODE, 80);
    win(1, GlobalData::ANGEL_MODE, 10);
    win(2, GlobalData::ANGEL_MODE, 10);
    EXPECT_EQ(awards(), std::vector<std::string>{"award1"});
    win(3, GlobalData::ANGEL_MODE, 80);
    win(3, GlobalData::DEMON_MODE, 80);
    EXPECT_EQ(awards(), (std::vector<std::string>{"award1", "award2"}));
    EXPECT_TRUE(Data::userProfile->isAward_1 && Data::userProfile->isAward_2);
    EXPECT_EQ(game_test::logLinesContaining("send award 1"), 1u);

    // The win that brings every entry to three stars: award 4 while rating, then 5.
    AwardManager::instance().clearSubmitted();
    // Clearing the list leaves the profile's flags set, so award 1 can be asked for again only
    // after this reset.
    Data::userProfile->isAward_1 = false;
    // Entry 0 is the only one below 5 on either side, and 10 s with food 1 rates 5, so this one
    // win completes both lists.
    angel() = {2, 5, 5, 5, 5, 5};
    demon() = {5, 5, 5, 5, 5, 5};
    win(1, GlobalData::ANGEL_MODE, 10);
    EXPECT_EQ(awards(), (std::vector<std::string>{"award4", "award1", "award5"}));
    win(1, GlobalData::ANGEL_MODE, 10);
    EXPECT_EQ(awards().size(), 3u) << "each award once";
    // The flags are on disk.
    Data::init();
    EXPECT_TRUE(Data::userProfile->isAward_4 && Data::userProfile->isAward_5 && Data::userProfile->isAward_1);
}

TEST_F(RatingTest, TheTenthCatchSendsAwardThreeOnce) {
    start();
    // Starting at 8 makes the rounds end on 9, 10 and 11: no award, then one, then still one, as
    // the list is not cleared between rounds.
    Data::userProfile->caughtTime = 8;
    for (int catchNo = 9; catchNo <= 11; ++catchNo) {
        openGame(1);
        player_->tick(3);
        pressBar();
        release();
        ASSERT_TRUE(game()->isFinish());
        EXPECT_EQ(Data::userProfile->caughtTime, catchNo);
        EXPECT_EQ(awards().size(), catchNo >= 10 ? 1u : 0u);
    }
    EXPECT_EQ(awards(), std::vector<std::string>{"award3"});
}

}  // namespace
}  // namespace naughty_test
