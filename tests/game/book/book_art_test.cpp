// The cook book's and the result screens' art as a player sees it: every named
// child the code uses is on the stage, visible, inside it, reachable where it
// takes clicks, and draws a picture of its own; the frames the code shows exist.
// With MARVESTA_SHOTS set to a folder the screens are saved there as PNG.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "game/display/Logo.h"
#include "runtime/render/Renderer.h"
#include "tests/game/book/BookHarness.h"
#include "tests/support/ArtChecks.h"

namespace book_test {
namespace {

class BookArtTest : public BookTest {
protected:
    using Box = game_test::PixelBox;
    std::vector<std::uint32_t> pixelsIn(const Box& b) { return game_test::pixelsIn(render(), b); }

    // Each child is visible down from the stage, inside it, reachable unless
    // said otherwise, and draws something of its own: hiding it changes what
    // shows in its box. Text fields (`sparse`) only need to change some of it.
    void expectShown(const std::shared_ptr<rt::Container>& parent, const std::vector<std::string>& names,
                     const std::set<std::string>& deaf = {}, bool sparse = false) {
        game_test::expectShown(
            *parent, names, *host_->stage(), *player_, [this]() -> const rt::BitmapData& { return render(); },
            {.notClickable = deaf, .notClickableIsDeaf = true, .nearlyOneColourFails = false, .sparse = sparse});
    }

    // The publisher logo's box lies inside the stage and clear of the buttons.
    void expectLogoClear(const std::shared_ptr<rt::Container>& art,
                         const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons) {
        std::vector<std::shared_ptr<mirel::Logo>> logos;
        for (const auto& child : art->children())
            if (auto logo = std::dynamic_pointer_cast<mirel::Logo>(child)) logos.push_back(logo);
        ASSERT_EQ(logos.size(), 1u);
        const rt::Point origin = logos[0]->localToGlobal({0, 0});
        const rt::Rect box{origin.x, origin.y, 200, 50};
        game_test::expectInside(box);
        for (const auto& button : buttons)
            EXPECT_FALSE(box.overlaps(button->getBounds(host_->stage().get()))) << button->name();
    }
};

TEST_F(BookArtTest, TheCookBookShowsItsPagesArrowsAndButtons) {
    Data::userProfile->angelFoodsArr = {5, 3, 2, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {4, 2, 1, 1, 1, 1};
    const auto book = openCookBook();
    const auto art = book->art();
    for (const auto* name : {"picLeft", "picRight"}) EXPECT_EQ(clipOf(art, name)->totalFrames(), 14) << name;
    const std::vector<std::string> buttons{"helpBtn", "backBtn", "mainBtn", "rightBtn"};
    for (const auto& name : buttons) EXPECT_EQ(clipOf(art, name)->totalFrames(), 4) << name;
    expectShown(art, {"picLeft", "picRight"});
    expectShown(art, buttons);
    expectShown(art, {"leftBtn"}, {"leftBtn"});  // locked on the first page
    expectShown(art, {"pageTxt_1", "pageTxt_2"}, {"pageTxt_1", "pageTxt_2"}, true);
    expectShown(art, {"lightMc"}, {"lightMc"});
    std::vector<std::shared_ptr<rt::DisplayObject>> clickable;
    for (const auto& name : buttons) clickable.push_back(art->childByName(name));
    clickable.push_back(art->childByName("leftBtn"));
    expectLogoClear(art, clickable);
    artShot("book_page1.png");

    // Every picture frame is a picture of its own.
    const auto pic = clipOf(art, "picLeft");
    const rt::Rect r = pic->getBounds(host_->stage().get());
    const Box box = game_test::pixelBoxOf(r);
    std::set<std::vector<std::uint32_t>> pictures;
    for (int frame = 1; frame <= 14; ++frame) {
        pic->stopAt(frame);
        pictures.insert(pixelsIn(box));
    }
    EXPECT_EQ(pictures.size(), 14u);
    pic->stopAt(1);  // back to the page's own picture

    // The page turn draws over the book while it runs.
    clickOn(art, "rightBtn");
    player_->tick(4);
    expectShown(art, {"bookMc"});
    artShot("book_turning.png");
    ASSERT_TRUE(player_->tickUntil([&] { return !book->bookEffect()->isPlay(); }, 60));
    artShot("book_page2.png");
    clickOn(art, "rightBtn");
    ASSERT_TRUE(player_->tickUntil([&] { return !book->bookEffect()->isPlay(); }, 60));
    artShot("book_page3_locked.png");
}

TEST_F(BookArtTest, TheHiddenAvatarPartsAreDrawnForTheDayTheyShow) {
    Data::userProfile->angelFoodsArr = {5, 1, 1, 1, 1, 1};
    const auto art = openCookBook()->art();
    for (const auto* name : {"uploadLeftBtn", "uploadRightBtn"}) {
        clipOf(art, name)->setVisible(true);
        EXPECT_EQ(clipOf(art, name)->totalFrames(), 4);
    }
    expectShown(art, {"uploadLeftBtn"});
    expectShown(art, {"uploadRightBtn"}, {"uploadRightBtn"});  // its dish has no star
    const auto upload = clipOf(art, "uploadMc");
    EXPECT_GE(upload->totalFrames(), 16);
    upload->setVisible(true);
    upload->playFrom(1);
    player_->tick(30);
    EXPECT_EQ(upload->currentFrame(), 16) << "the panel's intro stops by itself";
    expectShown(upload, {"uploadBtn", "cancelBtn", "avatarMc"});
    EXPECT_GE(clipOf(upload, "avatarMc")->totalFrames(), 12);
}

TEST_F(BookArtTest, TheLossScreenShowsItsButtonsOnEveryFrame) {
    const std::vector<std::string> buttons{"tryAgainBtn", "levelMapBtn", "mainBtn", "helpBtn"};
    const struct {
        std::string side;
        bool caught;
        std::string file;
    } cases[] = {{GlobalData::ANGEL_MODE, false, "result_over_angel_timeout.png"},
                 {GlobalData::DEMON_MODE, false, "result_over_demon_timeout.png"},
                 {GlobalData::DEMON_MODE, true, "result_over_demon_caught.png"},
                 {GlobalData::ANGEL_MODE, true, "result_over_angel_caught.png"}};
    std::set<std::vector<std::uint32_t>> looks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto screen = openGameOver(c.side, c.caught);
        ASSERT_EQ(screen->uiMc()->totalFrames(), 4);
        for (const auto& name : buttons) EXPECT_EQ(clipOf(screen->uiMc(), name)->totalFrames(), 4) << name;
        expectShown(screen->uiMc(), buttons);
        std::vector<std::shared_ptr<rt::DisplayObject>> clickable;
        for (const auto& name : buttons) clickable.push_back(screen->uiMc()->childByName(name));
        expectLogoClear(screen->uiMc(), clickable);
        looks.insert(pixelsIn({0, 0, 660, 480}));
        artShot(c.file);
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
    EXPECT_EQ(looks.size(), 4u) << "each result has its own picture";
}

TEST_F(BookArtTest, TheWinScreenShowsTheCardTheStarsAndTheOtherSidesRow) {
    Data::userProfile->angelFoodsArr = {5, 3, 2, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {4, 2, 1, 1, 1, 1};
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        const bool angel = side == GlobalData::ANGEL_MODE;
        const auto screen = openGameComplete(side, angel ? 2 : 1, angel ? 4 : 5);
        const auto art = screen->uiMc();
        ASSERT_EQ(art->totalFrames(), 2);
        const std::vector<std::string> buttons{"pauseBtn", "helpBtn", "soundBtn"};
        for (const auto& name : buttons) EXPECT_EQ(clipOf(art, name)->totalFrames(), 4) << name;
        expectShown(art, buttons);
        expectShown(art, {"uiMc"});
        const auto card = screen->containerMc();
        EXPECT_EQ(clipOf(card, "foodMc")->totalFrames(), 6);
        EXPECT_EQ(clipOf(card, "starMc")->totalFrames(), 3);
        expectShown(card, {"cookBookBtn", "continueBtn"});
        expectShown(card, {"foodMc", "starMc"});
        const std::string rowName = angel ? "demonIcons" : "angelIcons";
        expectShown(card, {rowName}, {rowName});
        const auto row = card->childByNameAs<rt::Container>(rowName);
        std::vector<std::string> icons, rowButtons;
        for (int food = 1; food <= 6; ++food) {
            icons.push_back("food_" + std::to_string(food));
            rowButtons.push_back("btn_" + std::to_string(food));
            EXPECT_EQ(clipOf(row, icons.back())->totalFrames(), 5);
            EXPECT_EQ(clipOf(row, rowButtons.back())->totalFrames(), 4);
        }
        // Each icon stands over its button: the button shows as the ring around it.
        expectShown(row, rowButtons, {rowButtons.begin(), rowButtons.end()}, true);
        expectShown(row, icons, {icons.begin(), icons.end()});
        std::vector<std::shared_ptr<rt::DisplayObject>> clickable;
        for (const auto& name : buttons) clickable.push_back(art->childByName(name));
        clickable.push_back(card->childByName("cookBookBtn"));
        clickable.push_back(card->childByName("continueBtn"));
        expectLogoClear(art, clickable);
        artShot(angel ? "result_win_angel.png" : "result_win_demon.png");
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
}

// WCAG's contrast ratio of two colours (0xAARRGGBB), 1 to 21.
double contrast(std::uint32_t a, std::uint32_t b) {
    const auto luminance = [](std::uint32_t c) {
        double sum = 0;
        const double weight[] = {0.0722, 0.7152, 0.2126};  // blue, green, red
        for (int i = 0; i < 3; ++i) {
            const double v = ((c >> (8 * i)) & 0xFF) / 255.0;
            sum += weight[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(BookArtTest, TheWinScreensTitleStandsOutAndTheOtherSidesFoodsCanBeMadeOut) {
    Data::userProfile->angelFoodsArr = {5, 3, 2, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {4, 3, 2, 1, 1, 1};
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        const bool angel = side == GlobalData::ANGEL_MODE;
        const auto screen = openGameComplete(side, 1, 4);
        // "YOU DID IT!": among the colours that each cover a twentieth or more
        // of the title's box (the sky's and the letters'), two differ strongly.
        const Box title{80, 6, 320, 50};
        std::map<std::uint32_t, std::size_t> counts;
        for (auto p : pixelsIn(title)) ++counts[p];
        std::vector<std::pair<std::size_t, std::uint32_t>> common;
        for (const auto& [colour, n] : counts) common.emplace_back(n, colour);
        std::sort(common.rbegin(), common.rend());
        double best = 1;
        const auto area = static_cast<std::size_t>((title.right - title.left) * (title.bottom - title.top));
        for (std::size_t i = 0; i < common.size() && common[i].first * 20 >= area; ++i)
            for (std::size_t j = 0; j < i; ++j) best = std::max(best, contrast(common[i].second, common[j].second));
        EXPECT_GE(best, 4.5) << "the title hardly stands out from the sky";

        // Each open food of the other side's row is drawn large enough to make out.
        const auto row = screen->containerMc()->childByNameAs<rt::Container>(angel ? "demonIcons" : "angelIcons");
        for (int food = 1; food <= 3; ++food) {
            SCOPED_TRACE(food);
            const rt::Rect icon = clipOf(row, "food_" + std::to_string(food))->getBounds(host_->stage().get());
            EXPECT_GE(std::max(icon.width, icon.height), 48) << "the food is too small to make out";
            game_test::expectInside(icon);
        }
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
}

TEST_F(BookArtTest, TheDemonHornsStandWholeOnThePageBelowTheCover) {
    openCookBook();
    // The horns' red (#c1121f) above the right page's title: all of it on the
    // page, below its top edge (y 58 to 64 across the page), none on the dark cover.
    const auto& frame = render();
    const Box horns{430, 40, 520, 100};
    int top = 480, count = 0;
    for (int y = horns.top; y < horns.bottom; ++y)
        for (int x = horns.left; x < horns.right; ++x)
            if (frame.pixel(x, y) == 0xFFC1121Fu) {
                top = std::min(top, y);
                ++count;
            }
    EXPECT_GT(count, 200);
    EXPECT_GE(top, 64) << "the horns' tips are lost on the cover";
}

// The help window opens over the whole screen; what the screen keeps in view
// around it stays clear of it: the book's own page arrows (which still turn
// its pages) are not right beside the window's, and the loss screen's title is
// not run into by the window's tab.
TEST_F(BookArtTest, TheHelpWindowKeepsClearOfTheBooksArrowsAndTheLossScreensTitle) {
    Data::userProfile->angelFoodsArr = {5, 3, 2, 1, 1, 1};
    const auto book = openCookBook();
    clickOn(book->art(), "helpBtn");
    ASSERT_TRUE(book->howToPlayWin());
    const auto help = book->howToPlayWin()->art();
    const auto stage = host_->stage().get();
    for (const char* own : {"leftBtn", "rightBtn"}) {
        SCOPED_TRACE(own);
        const rt::Rect arrow = book->art()->childByName(own)->getBounds(stage);
        EXPECT_GE(game_test::gapBetween(arrow, help->getBounds(stage)), 8) << "right beside the window";
        for (const char* window : {"leftBtn", "rightBtn"})
            EXPECT_GE(game_test::gapBetween(arrow, help->childByName(window)->getBounds(stage)), 100) << window;
    }
    artShot("book_help.png");

    for (const bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "time out");
        const auto screen = openGameOver(GlobalData::ANGEL_MODE, caught);
        // The title is white letters, the only white in the band above the window.
        const int titleBottom = game_test::lowestRowOf(render(), {150, 0, 510, 130}, 0xFFFFFFFF);
        ASSERT_GT(titleBottom, 20);
        clickOn(screen->uiMc(), "helpBtn");
        ASSERT_TRUE(screen->howToPlayWin());
        EXPECT_GE(screen->howToPlayWin()->art()->getBounds(stage).top(), titleBottom + 6)
            << "the window's tab runs into the title";
        artShot(caught ? "result_over_caught_help.png" : "result_over_timeout_help.png");
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
}

}  // namespace
}  // namespace book_test
