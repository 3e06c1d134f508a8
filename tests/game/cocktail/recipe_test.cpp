// The whole cocktail as a player makes it, in the program as it starts: from
// the main menu of a saved profile in which food 6 is open, through the level
// map and the food window, the four scenes by mouse only, to the
// cooking-complete screen; the cocktail's naughty mode is then open and saved,
// and a second start of the program on the same data shows its button open.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/Cocktail.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/components/AbstractPopWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/main/ProgramHarness.h"

namespace cocktail_test {
namespace {

using main_test::Json;
namespace fs = std::filesystem;

class CocktailRecipeTest : public main_test::GameTest {
protected:
    // Clicks a named child where hit testing reaches it; remembers the point.
    void clickOn(const std::shared_ptr<rt::Container>& parent, const std::string& child) {
        const auto object = parent->childByName(child);
        ASSERT_TRUE(object) << "no \"" << child << "\"";
        const rt::Point p = player_->pointOf(rt::displayPath(*object));
        clicks_.push_back(p);
        player_->clickAt(p);
    }
    // From the main menu to the level map's food window of the cocktail, angel side.
    std::shared_ptr<mirel::AbstractPopWin> openCocktailWindow() {
        clickOn(screenArt(), "startBtn");
        clickOn(screenArt(), "angelBtn");
        const auto map = std::dynamic_pointer_cast<mirel::UILevelMap>(screen());
        if (!map) return nullptr;
        clickOn(map->uiMc()->childByNameAs<rt::Container>("angelIcons"), "btn_6");
        return map->popWin();
    }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const {
        return std::dynamic_pointer_cast<mirel::UICooking>(screen());
    }
    [[nodiscard]] std::shared_ptr<mirel::Cocktail> cocktail() const {
        return std::dynamic_pointer_cast<mirel::Cocktail>(cooking()->cookingManager()->cooking());
    }
    [[nodiscard]] std::string pathIn(int n, const std::string& child) const {
        return rt::displayPath(*cocktail()->sceneArr().at(static_cast<std::size_t>(n - 1))->scene()) + "/" + child;
    }
    void click(int n, const std::string& child, double wait) {
        player_->clickOn(pathIn(n, child));
        player_->tickSeconds(wait);
    }
    [[nodiscard]] bool shown(int n, const std::string& child) const {
        return player_->find(pathIn(n, child))->visible();
    }
    void strokeFrom(int n, const std::string& icon, double dx) {
        const rt::Point start = player_->pointOf(pathIn(n, icon));
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 8; ++i) points.push_back({start.x + dx * 10 * i, start.y});
        player_->stroke(points);
        player_->tickSeconds(0.9);
    }
    [[nodiscard]] int iconMoves() const { return cooking()->iconManager()->moveNum(); }
    [[nodiscard]] bool barHidden() const {
        return !cooking()->cookingManager()->progressBar()->progressMc()->visible();
    }
    void changeEnds() { player_->tickSeconds(1.6); }
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("MARVESTA_SHOTS_DIR"); dir && *dir) {
            fs::create_directories(dir);
            player_->shot(fs::path(dir) / name);
        }
    }

    std::vector<rt::Point> clicks_;
};

TEST_F(CocktailRecipeTest, ACocktailIsMadeByMouseFromTheLevelMapAndItsNaughtyModeStaysOpenInTheNextRun) {
    // A saved profile in which the cocktail is open on the angel side, not yet cooked.
    start();
    stop();
    editSavedProfile("angelFoodsArr", Json::array({3, 3, 3, 3, 3, 2}));
    start();
    ASSERT_EQ(mirel::Data::userProfile->angelFoodsArr[5], 2);
    ASSERT_EQ(mirel::Data::userProfile->unlockNaughtyArr[5], 0);

    const auto window = openCocktailWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->art()->childByNameAs<rt::Clip>("naughtyBtn")->currentFrame(), 4)
        << "locked before the cocktail is made";
    clickOn(window->art(), "cookBtn");
    ASSERT_TRUE(cooking());
    ASSERT_TRUE(cocktail());
    EXPECT_EQ(mirel::MyGamesettings::CookingType, 6);
    ASSERT_EQ(cocktail()->sceneArr().size(), 4u);
    (void)rt::Mixer::instance().takeNewSoundLog();

    // 1: measuring.
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 7);
    EXPECT_TRUE(barHidden());
    click(1, "ginMc", 1.1);
    EXPECT_EQ(iconMoves(), 1);
    click(1, "cupMc/cupMc", 1.1);
    EXPECT_EQ(iconMoves(), 2);
    click(1, "LemonJuiceMc", 1.1);
    EXPECT_EQ(iconMoves(), 3);
    click(1, "cupMc/cupMc", 0.5);
    shot("cocktail_recipe_scene1.png");
    player_->tickSeconds(0.6);
    EXPECT_EQ(iconMoves(), 4);
    click(1, "pomegranateSyrupMc", 1.1);
    EXPECT_EQ(iconMoves(), 5);
    changeEnds();

    // 2: shaking; the stroke icons are asked after the bottle and after each shake.
    EXPECT_EQ(cocktail()->currStep(), 2);
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 7);
    EXPECT_TRUE(barHidden());
    click(2, "eggMc", 1.1);
    click(2, "cupMc/iceBucketMc", 1.1);
    click(2, "cupMc/coverMc", 0.6);
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_FALSE(shown(2, "rotationIcon_2"));
    click(2, "cupMc/bottleMc", 0.9);
    struct Ask {
        const char* icon;
        const char* hidden;
        double dx;
        int moves;
    };
    for (const Ask& ask :
         {Ask{"rotationIcon_2", "rotationIcon_1", 1, 4}, Ask{"rotationIcon_1", "rotationIcon_2", -1, 4},
          Ask{"rotationIcon_2", "rotationIcon_1", 1, 5}}) {
        SCOPED_TRACE(ask.icon);
        EXPECT_TRUE(shown(2, ask.icon));
        EXPECT_FALSE(shown(2, ask.hidden));
        EXPECT_EQ(iconMoves(), ask.moves);
        strokeFrom(2, ask.icon, ask.dx);
    }
    EXPECT_EQ(cocktail()->currStep(), 3);
    changeEnds();

    // 3: pouring.
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 3);
    EXPECT_TRUE(barHidden());
    click(3, "bottleMc", 0.6);
    click(3, "bottleMc", 1.0);
    shot("cocktail_recipe_scene3.png");
    player_->tickSeconds(1.1);
    click(3, "glassMc/iceBucketMc", 1.1);
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_EQ(cocktail()->currStep(), 4);
    changeEnds();

    // 4: decorating; the cherry ends the recipe.
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 4);
    EXPECT_TRUE(barHidden());
    click(4, "bagMc", 0);
    click(4, "glassMc", 1.1);
    click(4, "bowlMc", 0);
    shot("cocktail_recipe_scene4.png");
    click(4, "glassMc", 0);
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[5], 1);
    EXPECT_EQ(savedProfile()["unlockNaughtyArr"][5], 1) << "saved at once";

    player_->tickSeconds(1.6);
    const auto complete = std::dynamic_pointer_cast<mirel::UICookingComplete>(screen());
    ASSERT_TRUE(complete) << "the cooking-complete screen follows";
    EXPECT_EQ(complete->uiMc()->childByNameAs<rt::Container>("uiMc")->childByNameAs<rt::Clip>("foodMc")->currentFrame(),
              6);
    shot("cocktail_recipe_complete.png");

    // Every sound of the recipe, as often as the player's actions ask for it.
    std::map<std::string, int> plays;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play) ++plays[record.sound];
    const std::map<std::string, int> expected{{"sound_Pour", 6},    {"sound_addEgg", 1},       {"sound_addGrain", 2},
                                              {"sound_cueMilk", 3}, {"sound_changeScene", 4},  {"sound_addSauce", 1},
                                              {"sound_putItem", 1}, {"sound_finishCooking", 1}};
    for (const auto& [sound, times] : expected) EXPECT_EQ(plays[sound], times) << sound;
    EXPECT_GE(plays["sound_pickItem"], 7) << "the bottles, the cover, the shaker's bottle, the cap, the cherry";
    stop();

    // The next run of the program on the same data: the cocktail's naughty button is open.
    clicks_.clear();
    restart();
    const auto again = openCocktailWindow();
    ASSERT_TRUE(again);
    const auto naughty = again->art()->childByNameAs<rt::Clip>("naughtyBtn");
    EXPECT_NE(naughty->currentFrame(), 4);
    EXPECT_TRUE(naughty->mouseEnabled());
    const std::string naughtyPath = rt::displayPath(*naughty);
    const std::vector<rt::Point> clicks = clicks_;
    stop();

    // ...and in a new process of the program, clicking the same way.
    const fs::path in = temp_.path() / "session.txt";
    {
        std::ofstream session(in);
        session << "tick 10\n";  // the start waits for the local portal (200 ms)
        for (const rt::Point& p : clicks) session << "click " << p.x << " " << p.y << "\ntick 1\n";
        session << "find " << naughtyPath << "\nquit\n";
    }
    const fs::path out = temp_.path() / "answers.jsonl";
    const std::string command = "'" + std::string(MARVESTA_BINARY) + "' --headless --control --data-dir '" +
                                dataDir().string() + "' < '" + in.string() + "' > '" + out.string() + "' 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream answers(out);
    std::string line, found;
    while (std::getline(answers, line))
        if (line.find("\"node\"") != std::string::npos) found = line;
    ASSERT_FALSE(found.empty()) << "no answer to find " << naughtyPath;
    const Json node = Json::parse(found)["node"];
    EXPECT_NE(node["frame"], 4) << found;
    EXPECT_EQ(node["mouseEnabled"], true) << found;
}

}  // namespace
}  // namespace cocktail_test
