// The stroke gesture, played with the mouse: a press on a "rotationIcon" hint
// icon, a drag, a release. Only a stroke more than 50 px along the asked axis
// counts, and only while the scene lets the tool take strokes.
#include <string>
#include <tuple>
#include <vector>

#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "tests/game/cookitems/CookHarness.h"

namespace cookitems_test {
namespace {

using mirel::DrawLine;

// A scene art shifted right, with the hint icon and some look-alikes, and the
// tool on top of it as the stroke scenes place it.
class DrawLineTest : public CookTest {
protected:
    // Places the tool last, above the icons, so its trail has to let presses through. The art
    // stands 40 px to the right, so an icon added at x 160 lies at 200 in gameMc_; the tests
    // therefore ask the player for press points and never use the table's numbers directly.
    void SetUp() override {
        CookTest::SetUp();
        art = rt::make<rt::Sprite>();
        art->setName("sceneArt");
        art->setX(40);
        gameMc_->addChild(art);
        for (const auto& [name, x, y] :
             std::vector<std::tuple<std::string, double, double>>{{"rotationIcon_1", 160, 240},
                                                                  {"rotationIcon", 160, 120},
                                                                  {"rotationIconX_1", 420, 240},
                                                                  {"", 420, 120}}) {
            auto icon = addClip(*art, "Fx_RotRight", name, x, y);
            // With mouse children off, a press on the artwork inside an icon is aimed at the icon
            // itself, so the name the tool judges is the icon's own and not that of some inner
            // part.
            icon->setMouseChildren(false);
        }
        tool = rt::make<DrawLine>(gameMc_);
        art->addChild(tool);
        reports->listenTo(*tool);
    }
    void TearDown() override {
        // The check covers a set-up that stopped before the tool was made. One test has already
        // destroyed the tool when this runs, so destroy must bear a second call.
        if (tool) tool->destroy();
        CookTest::TearDown();
    }

    // A stroke from the icon's middle, in six moves, released at the end.
    void strokeFrom(const std::string& path, double dx, double dy) {
        const rt::Point from = player_->pointOf(path);
        std::vector<rt::Point> points{from};
        // The multiplication comes before the division, so the sixth point lies exactly dx, dy
        // from the press. That matters at the 50 px limit: for dx = 51 the steps are 8.5 px apart
        // and the last lands on 51, while for dx = 50 it lands on 50 and must not count.
        for (int i = 1; i <= 6; ++i) points.push_back({from.x + dx * i / 6, from.y + dy * i / 6});
        player_->stroke(points);
    }

    std::shared_ptr<rt::Sprite> art;
    std::shared_ptr<DrawLine> tool;
    // Made with the fixture object, so it already exists when SetUp attaches it to the tool.
    std::shared_ptr<ReportLog> reports = rt::make<ReportLog>();
};

// One stroke for a given style: the offset from press to release, with y growing downwards, and
// whether it must be reported.
struct StrokeCase {
    std::string direction;
    double dx, dy;
    bool counts;
};

TEST_F(DrawLineTest, OnlyAStrokeOfMoreThanFiftyPixelsAlongTheAskedAxisCounts) {
    // The rows come in pairs around the limit: 51 counts, 50 does not. The other axis is ignored,
    // so (-90, -100) is a valid right-to-left stroke although it runs further up than left. The
    // sign matters, so -120 fails for left-to-right. A style the tool does not know, "diagonal",
    // counts for nothing even at 100 px both ways.
    const std::vector<StrokeCase> cases{
        {DrawLine::LEFT_RIGHT, 51, 0, true},   {DrawLine::LEFT_RIGHT, 50, 0, false},
        {DrawLine::LEFT_RIGHT, 120, 90, true}, {DrawLine::LEFT_RIGHT, -120, 0, false},
        {DrawLine::LEFT_RIGHT, 0, 120, false}, {DrawLine::RIGHT_LEFT, -51, 0, true},
        {DrawLine::RIGHT_LEFT, 51, 0, false},  {DrawLine::RIGHT_LEFT, -90, -100, true},
        {DrawLine::UP_DOWN, 0, 51, true},      {DrawLine::UP_DOWN, 0, 50, false},
        {DrawLine::UP_DOWN, 100, 10, false},   {DrawLine::UP_DOWN, -60, 80, true},
        {DrawLine::DOWN_UP, 0, -51, true},     {DrawLine::DOWN_UP, 0, 51, false},
        {"diagonal", 100, 100, false},
    };
    // Switched on once for the whole table: neither a finished stroke nor a failed one may switch
    // the tool off, or the later rows would stop counting.
    tool->isStartDraw(true);
    int counted = 0;
    for (const auto& c : cases) {
        tool->drawStyle(c.direction);
        // The log keeps growing over the rows, so each stroke is judged by the difference it makes
        // and not by the total.
        const std::size_t before = reports->reports.size();
        strokeFrom("GameMc/sceneArt/rotationIcon_1", c.dx, c.dy);
        // The expected count runs on across changes of style and ends at 7, the number of rows
        // marked true; setting a new style must not put it back to zero.
        if (c.counts) ++counted;
        EXPECT_EQ(reports->reports.size() - before, c.counts ? 1u : 0u) << c.direction << " " << c.dx << "," << c.dy;
        EXPECT_EQ(tool->drawNum(), counted) << "only strokes that count raise the count";
        EXPECT_FALSE(tool->isDrawing());
    }
    // Stops the test here if nothing was reported, since front() on an empty vector is undefined.
    ASSERT_FALSE(reports->reports.empty());
    EXPECT_EQ(reports->reports.front().code, "dinish draw line");
    EXPECT_EQ(reports->reports.front().sender, tool.get());
}

TEST_F(DrawLineTest, AStrokeCountsOnlyFromAnObjectNamedRotationIconBeforeItsFirstUnderscore) {
    // The part before the first underscore must be the whole word: "rotationIcon_1" gives
    // "rotationIcon" and passes, a name without an underscore is compared as it stands, and
    // "rotationIconX_1" gives "rotationIconX" and fails, so a mere prefix match would not do.
    const std::vector<std::pair<std::string, bool>> presses{
        {"GameMc/sceneArt/rotationIcon_1", true},
        {"GameMc/sceneArt/rotationIcon", true},
        {"GameMc/sceneArt/rotationIconX_1", false},
        {"GameMc/sceneArt/Clip#3", false},  // no instance name at all
    };
    tool->isStartDraw(true);
    tool->drawStyle(DrawLine::LEFT_RIGHT);
    for (const auto& [path, counts] : presses) {
        const std::size_t before = reports->reports.size();
        // 80 px to the right is well over the limit, so only the name of the pressed object can
        // make a stroke fail.
        strokeFrom(path, 80, 0);
        EXPECT_EQ(reports->reports.size() - before, counts ? 1u : 0u) << path;
    }
    // Beside every icon: the stage itself is pressed.
    const std::size_t before = reports->reports.size();
    // A run of 100 px, long enough to count had it begun on an icon; it passes below the icons,
    // which were added at y 120 and 240.
    player_->stroke({{20, 420}, {60, 420}, {120, 420}});
    EXPECT_EQ(reports->reports.size(), before);
}

TEST_F(DrawLineTest, APressWhileSwitchedOffStartsNothingEvenIfSwitchedOnBeforeTheRelease) {
    tool->drawStyle(DrawLine::LEFT_RIGHT);
    const rt::Point from = player_->pointOf("GameMc/sceneArt/rotationIcon_1");
    player_->moveTo(from);
    player_->press();
    player_->tick();
    player_->moveTo({from.x + 100, from.y});
    // Switching on comes after the press and the 100 px move, just before the release. The release
    // alone would satisfy the length rule, so this fails if the switch is read only at the end.
    tool->isStartDraw(true);
    player_->release();
    EXPECT_TRUE(reports->reports.empty());
    EXPECT_EQ(tool->drawNum(), 0);
}

TEST_F(DrawLineTest, APressAndReleaseWithoutAMoveFailsWhereverItIsReleased) {
    tool->isStartDraw(true);
    tool->drawStyle(DrawLine::LEFT_RIGHT);
    const rt::Point from = player_->pointOf("GameMc/sceneArt/rotationIcon_1");
    player_->moveTo(from);
    player_->press();
    // The drawing state begins with the press, before any move; the release then finds a distance
    // of zero, which is not more than 50, and reports nothing.
    EXPECT_TRUE(tool->isDrawing());
    player_->release();
    EXPECT_TRUE(reports->reports.empty());
}

TEST_F(DrawLineTest, TheTrailShowsWhileTheButtonIsHeldNeverTakesThePointerAndGoesOnRelease) {
    tool->isStartDraw(true);
    tool->drawStyle(DrawLine::LEFT_RIGHT);
    const rt::Point from = player_->pointOf("GameMc/sceneArt/rotationIcon_1");
    player_->moveTo(from);
    player_->press();
    // Four moves of 20 px across and 5 px down, so the trail ends 80 px right of the press point,
    // enough for the stroke to count at the release.
    for (int i = 1; i <= 4; ++i) {
        player_->tick();
        player_->moveTo({from.x + 20.0 * i, from.y + 5.0 * i});
    }
    ASSERT_FALSE(tool->graphics().isEmpty());
    const rt::Rect trail = tool->getBounds(nullptr);
    // Half of the 5 px line width lies on each side of the path, so the bounds reach 2.5 px past
    // the press point here and 2.5 px past the last point on the next line.
    EXPECT_NEAR(trail.x, from.x - 2.5, 0.01) << "5 px wide, from the press point";
    EXPECT_NEAR(trail.right(), from.x + 80 + 2.5, 0.01);
    // No point of the tool can be hit although its trail is on top; the next line checks the other
    // half, that the icon below can still be.
    EXPECT_FALSE(host_->pointOf(*tool)) << "the trail must let presses through to the icons";
    EXPECT_TRUE(player_->reachable("GameMc/sceneArt/rotationIcon_1"));
    player_->release();
    // The release clears the drawing and counts the stroke in one go, so the trail is gone with no
    // further tick.
    EXPECT_TRUE(tool->graphics().isEmpty());
    EXPECT_EQ(tool->drawNum(), 1);
}

TEST_F(DrawLineTest, AfterDestroyTheStageNoLongerReachesIt) {
    tool->isStartDraw(true);
    tool->drawStyle(DrawLine::LEFT_RIGHT);
    // Taken off the stage first, so destroy has to drop its stage listeners even when the tool no
    // longer has a parent. The fixture's pointer keeps the object alive, which lets drawNum be
    // read at the end.
    art->removeChild(tool);
    tool->destroy();
    // These ask about the stage as a whole, not about the tool's own handlers, so they hold only
    // while nothing else in this set-up listens there for the mouse.
    EXPECT_FALSE(host_->stage()->hasEventListener(rt::events::MOUSE_DOWN));
    EXPECT_FALSE(host_->stage()->hasEventListener(rt::events::MOUSE_MOVE));
    EXPECT_FALSE(host_->stage()->hasEventListener(rt::events::MOUSE_UP));
    strokeFrom("GameMc/sceneArt/rotationIcon_1", 100, 0);
    EXPECT_TRUE(reports->reports.empty());
    EXPECT_EQ(tool->drawNum(), 0);
}

}  // namespace
}  // namespace cookitems_test
