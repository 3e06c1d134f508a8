#pragma once
// What the recipe tests share on top of the game frame (GameHarness.h): a
// library of the cooking screens with one recipe's art, the effects heard and
// the screenshots' folder; playing a recipe by mouse only (RecipePlay: clicks
// where hit testing reaches the armed item, strokes from the shown hint icon,
// stirring with the button held, waits on the virtual clock); the frame that
// opens the cooking screen for one food (RecipeTest); and, for the tests of a
// recipe's later scenes, a log of what the scene under test reports, the run
// of clicks out of turn and leaving through the pause window (LateSceneTest).
//
// A recipe's own harness names its food, its art and the music it hears, and
// writes down how a person plays each of its scenes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameClasses.h"
#include "game/events/EventCooking.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/ArtChecks.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace game_test {

// One library of the named asset folders ("cooking", the recipe's own,
// "menu" for the pop-up windows) and the game's button, cooking and screen
// sounds, with short tones standing in for the music, which takes seconds to
// render. Loaded once per program for each list of folders.
[[nodiscard]] std::shared_ptr<rt::AssetLibrary> recipeLibrary(const std::vector<std::string>& folders,
                                                              const std::vector<Tone>& music);

// Where screenshots go: the folder named by MARVESTA_SHOTS_DIR, or else
// `fallback` (the test's own temporary folder); made if missing.
[[nodiscard]] fs::path shotsDir(const fs::path& fallback);
// The folder named by MARVESTA_SHOTS_DIR, when it names one.
[[nodiscard]] std::optional<fs::path> shotsDir();

// The effects started since the last call, in order (the music left out).
[[nodiscard]] std::vector<std::string> soundsPlayed();

// Finding, clicking and stroking in a recipe's scenes as a person aims, on
// any frame that has a scripted player and the recipe's driver.
template <class D>
class RecipeScenes {
public:
    using Driver = D;
    virtual ~RecipeScenes() = default;

protected:
    [[nodiscard]] virtual player::ScriptedPlayer& mouse() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Driver> driver() const = 0;

    // Scene n, from 1.
    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(driver()->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    [[nodiscard]] std::shared_ptr<rt::Container> sceneArt(int n) const {
        return driver()->sceneArr().at(static_cast<std::size_t>(n - 1))->scene();
    }
    // The display path of a child (or deeper: "bowlMc/stirrerMc") of scene n's art.
    [[nodiscard]] std::string pathIn(int n, const std::string& child) const {
        return rt::displayPath(*sceneArt(n)) + "/" + child;
    }
    template <class T = rt::Clip>
    [[nodiscard]] std::shared_ptr<T> find(int n, const std::string& child) const {
        return mouse().template findAs<T>(pathIn(n, child));
    }
    void clickOn(int n, const std::string& child) const { mouse().clickOn(pathIn(n, child)); }
    [[nodiscard]] bool reachable(int n, const std::string& child) const { return mouse().reachable(pathIn(n, child)); }
    // The middle of where the child is drawn, whether or not it takes the mouse there.
    [[nodiscard]] rt::Point placeOf(int n, const std::string& child) const {
        const rt::Rect box = mouse().find(pathIn(n, child))->getBounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // A click where the child is drawn, whether or not it takes the mouse there.
    void clickAtPlace(int n, const std::string& child) const { mouse().clickAt(placeOf(n, child)); }
    // Moves the pointer there over a tick (a carried thing follows), then clicks.
    void carryAndClick(rt::Point to) const {
        mouse().moveTo(to);
        mouse().tick();
        mouse().clickAt(to);
    }

    // A stroke of `length` px from the hint icon's pressable point (or the
    // middle of where it is drawn), in a direction (dx, dy) of length 1, in
    // ten moves, drifting `across` px sideways on the way.
    void strokeFrom(int n, const std::string& icon, double dx, double dy, double length, double across = 0) const {
        const rt::Point start = reachable(n, icon) ? mouse().pointOf(pathIn(n, icon)) : placeOf(n, icon);
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 10; ++i) {
            const double t = length * i / 10.0;
            const double side = across * i / 10.0;
            points.push_back({start.x + dx * t + dy * side, start.y + dy * t + dx * side});
        }
        mouse().stroke(points);
    }
};

// The names the class registry knows a recipe's objects by.
struct RecipeClassNames {
    std::string driver;                               // "mirel.logic.cooking.Cookie"
    std::string scenes;                               // a scene's name but its number, from 1
    std::string items;                                // an item's name but "<scene>.<item>"
    std::vector<std::vector<std::string>> itemNames;  // scene by scene, in each scene's order
};
// The driver is of its class and a cooking; each scene is of its own scene
// class and of no other scene's; each item is a cooking item of its own
// class and of no other item's of the recipe.
void expectClassesOf(const mirel::AbstractCooking& driver, const RecipeClassNames& names);

// Playing a recipe as a person plays it, on any frame that has a scripted
// player and the recipe's driver: a recipe's own frame, or the whole program
// started as it starts. `stirAt` is where stirring starts by default.
template <class D>
class RecipePlay : public RecipeScenes<D> {
protected:
    explicit RecipePlay(rt::Point stirAt) : stirAt_(stirAt) {}

    // Plays scene n from its first state to its end (the change not waited for).
    virtual void playScene(int n) const = 0;

    // Stirs with the button held, one move a tick, until `done` or 400 moves.
    void stirUntil(const std::function<bool()>& done) const { stirUntil(done, stirAt_); }
    void stirUntil(const std::function<bool()>& done, rt::Point at) const {
        this->mouse().moveTo(at);
        this->mouse().press();
        for (int i = 0; i < 400 && !done(); ++i) {
            this->mouse().moveTo({at.x + ((i % 2) ? 40.0 : -40.0), at.y + ((i % 3) - 1) * 15.0});
            this->mouse().tick();
        }
        this->mouse().release();
    }

    // Lets the 500 ms wait and the 1 s slide into the next scene run out.
    void waitSceneChange() const { this->mouse().tickSeconds(1.6); }

    // Plays every scene before scene n and waits for the slide into it.
    void playUpTo(int n) const {
        for (int k = 1; k < n; ++k) {
            playScene(k);
            waitSceneChange();
        }
        (void)soundsPlayed();
    }

private:
    rt::Point stirAt_;
};

// What a recipe's frame is made of.
struct RecipeSetup {
    int food;                      // the food the cooking screen opens with
    std::vector<std::string> art;  // the asset folders of its library
    std::vector<Tone> music;       // the stand-ins for the music
};

// The frame a recipe's tests play in: the game frame with the recipe's
// library, the profile in a fresh store played in angel mode cooking the food,
// stand-ins for the main menu, level map and cooking-complete screens, the
// screen manager, and the recipe played by the scripted player.
template <class Play>
class RecipeTest : public GameMcTest, public Play {
protected:
    using Driver = typename Play::Driver;

    explicit RecipeTest(RecipeSetup setup) : setup_(std::move(setup)) {}

    void SetUp() override {
        GameMcTest::SetUp();
        mirel::registerGameClasses();  // the classes the windows' art places
        mirel::Attach::currentDomain = recipeLibrary(setup_.art, setup_.music);
        openCookingProfile(setup_.food);
        startGameMc();
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"},
                               {mirel::EventUI::LEVEL_MAP, "UILevelMap"},
                               {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startManager();
    }

    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<Driver> driver() const override {
        auto screen = cookingScreen();
        return screen ? std::dynamic_pointer_cast<Driver>(screen->cookingManager()->cooking()) : nullptr;
    }

    // The level map's cook button: the cooking screen with the recipe.
    void openCooking() {
        openScreen(mirel::EventUI::COOKING);
        (void)soundsPlayed();
    }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const { return cookingScreen(); }
    [[nodiscard]] std::string screenName() const {
        auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
        return placeholder ? placeholder->screenName() : "";
    }
    [[nodiscard]] std::shared_ptr<mirel::IconManager> icons() const { return cooking()->iconManager(); }
    // The strip's advances in the current scene.
    [[nodiscard]] int iconMoves() const { return icons()->moveNum(); }

    // Saves the stage as it shows now, as `name` (".png" added) in shotsDir().
    void shot(const std::string& name) { player_->shot(shotsDir(temp_.path() / "shots") / (name + ".png")); }

    // Opens the pause window and leaves for the level map through it.
    void leaveThroughPause() {
        player_->clickOn(rt::displayPath(*cooking()->uiMc()) + "/pauseBtn");
        auto window = cooking()->popWin();
        ASSERT_TRUE(window) << "the pause window";
        player_->clickOn(rt::displayPath(*window->art()) + "/levelMapBtn");
        ASSERT_EQ(screenName(), "UILevelMap");
    }

private:
    RecipeSetup setup_;
};

// Every "finish action" code and "change scene" that reaches it, in order.
class EventLog : public rt::Object {
public:
    void listenTo(rt::EventDispatcher& source);
    void stopListening(rt::EventDispatcher& source);
    [[nodiscard]] std::size_t count(const std::string& text) const;
    std::vector<std::string> events;  // the code, or "change scene"

private:
    void onEvent(mirel::EventCooking& event);
};

// A click or stroke out of turn, named for the failure message.
struct Poke {
    std::string what;
    std::function<void()> act;
};
// One step of a scene's play: how it is reached from the step before, whether
// an animation runs through it (the frame then moves by itself), and what must
// do nothing there.
struct QuietStep {
    std::string name;
    std::function<void()> reach;
    bool animating;
    std::vector<Poke> pokes;
};

// What the tests of a recipe's later scenes add to its frame: the way into
// scene n (reachScene, the recipe's own), a log of every report and "change
// scene" of the scene under test and its items, the run of clicks out of
// turn, and leaving through the pause window.
template <class Test>
class LateSceneTest : public Test {
protected:
    void TearDown() override {
        for (const auto& source : watched_)
            if (auto alive = source.lock()) log_->stopListening(*alive);
        watched_.clear();
        Test::TearDown();
    }

    // Brings the recipe from its first scene to scene n, slid in.
    virtual void reachScene(int n) = 0;

    // Scene n current and slid in; the log hears it from then on; no sound
    // is pending in the log.
    void toScene(int n) {
        this->openCooking();
        reachScene(n);
        ASSERT_EQ(this->driver()->currStep(), n);
        ASSERT_TRUE(this->driver()->isChangeComplete());
        auto current = this->driver()->sceneArr().at(static_cast<std::size_t>(n - 1));
        watch(*current, current);
        for (const auto& item : current->itemArr()) watch(*item, item);
        watchMore(*current);
        (void)soundsPlayed();
    }
    // What else of the scene under test the log hears (its gestures, say).
    virtual void watchMore(mirel::AbstractCookingScene&) {}

    // Runs the steps in order; at each, every poke leaves what `seen` shows
    // as it was and plays no sound.
    template <class Seen>
    void expectPokesDoNothing(const std::vector<QuietStep>& steps, const std::function<Seen(bool animating)>& seen) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            step.reach();
            (void)soundsPlayed();
            for (const auto& poke : step.pokes) {
                SCOPED_TRACE(poke.what);
                const Seen before = seen(step.animating);
                poke.act();
                EXPECT_EQ(seen(step.animating), before);
                EXPECT_TRUE(soundsPlayed().empty());
            }
        }
    }

    // Leaves through the pause window, then lets `seconds` pass: no sound,
    // no report, no scene-change sound and no tween afterwards, and the level
    // map stays.
    void expectQuietAfterLeaving(double seconds) {
        const std::size_t events = log_->events.size();
        const auto slides = playsOf("sound_changeScene").size();
        this->leaveThroughPause();
        (void)soundsPlayed();
        this->player_->tickSeconds(seconds);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(log_->events.size(), events);
        EXPECT_EQ(playsOf("sound_changeScene").size(), slides) << "no slide sound afterwards";
        EXPECT_EQ(rt::Tweens::instance().count(), 0u) << "no tween left running";
        EXPECT_EQ(this->screenName(), "UILevelMap");
    }

    void watch(rt::EventDispatcher& source, const std::shared_ptr<rt::EventDispatcher>& owner) {
        log_->listenTo(source);
        watched_.push_back(owner);
    }

    std::shared_ptr<EventLog> log_ = rt::make<EventLog>();

private:
    std::vector<std::weak_ptr<rt::EventDispatcher>> watched_;
};

// What the art tests of a recipe add to its frame: the cooking screen open,
// any scene put on the stage as the slides would, boxes in a scene's cell,
// the icon strips checked and the first states shot.
// A recipe's frame with the cooking screen open on its first scene.
template <class Test>
class KitchenOpenTest : public Test {
protected:
    void SetUp() override {
        Test::SetUp();
        this->openCooking();
        ASSERT_TRUE(this->driver());
    }
};

template <class Test>
class RecipeArtTest : public KitchenOpenTest<Test> {
protected:
    // Puts scene n on the stage, the others beside it, as the slides would.
    void showScene(int n) const {
        const auto& scenes = this->driver()->sceneArr();
        for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i]->setX((static_cast<double>(i) - (n - 1)) * 660);
    }
    // A child's box in scene n's 660 x 480 cell.
    [[nodiscard]] rt::Rect inCell(int n, const std::string& child) const {
        return this->template find<rt::DisplayObject>(n, child)->getBounds(this->sceneArt(n).get());
    }

    // Strip n ("<prefix>n") holds icons[n - 1] icons, 77 px apart, none over
    // 66 px a side, each drawn in three colours at least.
    static void expectIconStrips(const std::string& prefix, const std::vector<int>& icons) {
        for (int n = 1; n <= static_cast<int>(icons.size()); ++n) {
            SCOPED_TRACE(n);
            auto strip = mirel::Attach::getSprite(prefix + std::to_string(n));
            ASSERT_EQ(strip->numChildren(), icons[static_cast<std::size_t>(n - 1)]);
            for (int i = 0; i < strip->numChildren(); ++i) {
                const auto icon = strip->childAt(i);
                EXPECT_DOUBLE_EQ(icon->x(), 77.0 * i);
                const rt::Rect box = icon->localBounds();
                EXPECT_LE(box.width, 66) << "icon " << i + 1;
                EXPECT_LE(box.height, 66) << "icon " << i + 1;
                EXPECT_GE(coloursOf(*icon, box).size(), 3u) << "icon " << i + 1;
            }
        }
    }

    // Pictures of each scene art in its first state ("<food>_first_state_n"),
    // for a person to look at; skipped unless MARVESTA_SHOTS_DIR is set.
    void shootFirstStates(const std::string& food) {
        if (!shotsDir()) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
        for (int n = 1; n <= static_cast<int>(this->driver()->sceneArr().size()); ++n) {
            showScene(n);
            this->shot(food + "_first_state_" + std::to_string(n));
        }
    }
};

// A moment of a scene's play and the items whose click must do nothing then.
struct OutOfTurnMoment {
    std::string what;
    std::function<void()> reach;         // from the moment before
    std::vector<std::string> outOfTurn;  // items whose click must do nothing now
};

// What the out-of-turn tests of a recipe's first scenes add to its frame:
// the kitchen open, a snapshot of what a click could change, and the run of
// clicks on out-of-turn items and on empty spots of the kitchen.
template <class Test>
class OutOfTurnTest : public KitchenOpenTest<Test> {
protected:
    // Where nothing of a scene lies: the wall above the counter, the counter's front.
    static inline const std::vector<rt::Point> kEmptySpots{{330, 100}, {610, 160}, {20, 390}, {420, 398}};

    // What else of scene n a click could change (the recipe's own).
    [[nodiscard]] virtual std::string sceneState(int n) const = 0;

    // Everything of scene n a click could change: the step, the strip, each
    // child's frame, visibility and mouse, and the scene's own state.
    [[nodiscard]] std::string snapshot(int n, const std::vector<std::string>& children) const {
        std::string state =
            "step " + std::to_string(this->driver()->currStep()) + " strip " + std::to_string(this->iconMoves());
        for (const auto& child : children) {
            const auto object = this->template find<rt::DisplayObject>(n, child);
            const auto clip = std::dynamic_pointer_cast<rt::Clip>(object);
            const auto target = std::dynamic_pointer_cast<rt::InteractiveObject>(object);
            state += " | " + child + (clip ? " f" + std::to_string(clip->currentFrame()) : "") +
                     (object->visible() ? " v" : " h") + (target && target->mouseEnabled() ? " m" : "");
        }
        return state + sceneState(n);
    }

    // At each moment, each out-of-turn item and each empty spot is clicked,
    // and nothing changes.
    void expectNothingHappens(int n, const std::vector<OutOfTurnMoment>& moments,
                              const std::vector<std::string>& children) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(moment.what);
            moment.reach();
            (void)soundsPlayed();
            const std::string before = snapshot(n, children);
            for (const auto& item : moment.outOfTurn) {
                SCOPED_TRACE(item);
                this->clickAtPlace(n, item);
                EXPECT_TRUE(soundsPlayed().empty());
                EXPECT_EQ(snapshot(n, children), before);
            }
            for (const auto& spot : kEmptySpots) {
                this->player_->clickAt(spot);
                EXPECT_TRUE(soundsPlayed().empty()) << spot.x << "," << spot.y;
                EXPECT_EQ(snapshot(n, children), before) << spot.x << "," << spot.y;
            }
        }
    }
};

}  // namespace game_test
