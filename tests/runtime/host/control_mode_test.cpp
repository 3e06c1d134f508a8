// The control mode: one JSON line for every command line, fixed shapes,
// errors that name the command, and a run that goes on after a bad line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/audio/Sound.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Symbol.h"
#include "runtime/display/TextField.h"
#include "runtime/host/ControlMode.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "tests/runtime/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::boxSprite;
using Json = nlohmann::ordered_json;

// stage
//   panel            (100, 100) 200 x 100
//     button         (120, 120) 60 x 30, hand cursor
//     Sprite#1       (220, 120) 40 x 40, unnamed
//   ticker           a three-frame clip, stopped on "middle"
//   caption          a text field
//   Shape#3          an unnamed shape
class ControlModeTest : public hosttest::HostTest {
protected:
    // The base SetUp goes first because it makes the host that start() uses. The tree is built
    // inside the start's callback and no tick runs here, so a test begins at tick 0 with the whole
    // tree in place.
    void SetUp() override {
        HostTest::SetUp();
        start([this](rt::Stage& s) {
            auto panel = s.addChild(boxSprite("panel", 100, 100, 200, 100));
            // Positions are relative to the parent: (20, 20) in a panel at (100, 100) lands at
            // (120, 120) on the stage. The pointer is kept so that tests can add listeners and
            // compare hit targets.
            button_ = panel->addChild(boxSprite("button", 20, 20, 60, 30));
            button_->setHandCursor(true);
            // With an empty name the path falls back on class and child index. This is the panel's
            // second child, index 1, hence "Sprite#1".
            panel->addChild(boxSprite("", 120, 20, 40, 40));

            library_ = rt::make<rt::SymbolLibrary>();
            // Frame 3 is left without a label on purpose: the clip test needs a frame where the
            // label in force and the frame's own label differ.
            library_->add(rt::SymbolBuilder("Ticker").frames(3).label(1, "start").label(2, "middle").build());
            auto ticker = std::dynamic_pointer_cast<rt::Clip>(library_->build("Ticker"));
            ticker->setName("ticker");
            ticker->stopAt("middle");
            s.addChild(ticker);

            auto caption = rt::make<rt::TextField>();
            caption->setName("caption");
            caption->setText("Hello");
            s.addChild(caption);

            // The fourth child of the stage, index 3, hence "Shape#3". The shape itself is never
            // moved; its bounds of (0, 400) come from the rectangle drawn in it.
            auto shape = rt::make<rt::Shape>();
            shape->graphics().beginFill(0xFF0000);
            shape->graphics().drawRect(0, 400, 10, 10);
            shape->graphics().endFill();
            s.addChild(shape);
        });
    }

    // Sends one line through the fixture's single control, so ticks and read positions carry over
    // from one ask to the next. An answer that is not JSON makes parse throw, which fails the
    // test.
    Json ask(const std::string& line) { return Json::parse(control().answer(line)); }
    // Plays a silent sound of that name (the mixer logs it).
    static void playSound(const std::string& name) {
        // Zero samples for the whole 100 ms keep it silent. The helper returns void because
        // ASSERT_TRUE needs that; a failed assert leaves this helper only, not the test that
        // called it.
        auto data = std::make_shared<rt::SoundData>();
        data->name = name;
        data->lengthMs = 100;
        data->samples.assign(rt::SoundData::samplesFor(100), 0.f);
        ASSERT_TRUE(rt::make<rt::Sound>(data)->play());
    }
    rt::ControlMode& control() {
        // Built on first use, when SetUp has already made the host. Later calls must get the same
        // object, since "log", "sounds" and "links" answer with what came since the last call.
        if (!control_) control_ = std::make_unique<rt::ControlMode>(host());
        return *control_;
    }

    std::unique_ptr<rt::ControlMode> control_;
    std::shared_ptr<rt::SymbolLibrary> library_;
    std::shared_ptr<rt::Sprite> button_;
};

// One step of a dialogue. The answer is compared as parsed ordered JSON, so white space is free,
// but the keys must come in the same order as well as hold the same values.
struct Exchange {
    const char* line;
    const char* answer;  // the whole JSON answer
};

// A parameter is a whole dialogue, not one line. Its lines share one fixture and run in order, so
// a later answer may depend on earlier commands; the next dialogue starts on a fresh host.
class CommandAnswers : public ControlModeTest, public ::testing::WithParamInterface<std::vector<Exchange>> {};

TEST_P(CommandAnswers, EachCommandGetsExactlyItsAnswer) {
    for (const Exchange& e : GetParam()) EXPECT_EQ(ask(e.line), Json::parse(e.answer)) << "for: " << e.line;
}

// In the first dialogue a bare "tick" counts as one: 1, then 1 + 4 = 5, then 5 + 0 = 5, and after
// the move 5 + 1 = 6. In the last, the button spans 120 to 180 by 120 to 150, so its centre is
// (150, 135). The panel's centre (200, 150) falls in the gap between its two children, which end
// at 180 and begin at 220. A leading slash, as in "/Shape#3", is accepted and left out of the path
// answered.
INSTANTIATE_TEST_SUITE_P(
    Control, CommandAnswers,
    ::testing::Values(
        // Ticks count from the start and run only when asked.
        std::vector<Exchange>{{"tick", R"({"ok":true,"tick":1})"},
                              {"tick 4", R"({"ok":true,"tick":5})"},
                              {"tick 0", R"({"ok":true,"tick":5})"},
                              {"move 10 20", R"({"ok":true})"},
                              {"tick", R"({"ok":true,"tick":6})"}},
        // Input commands answer plain ok.
        std::vector<Exchange>{{"move 150.5 130", R"({"ok":true})"},
                              {"down", R"({"ok":true})"},
                              {"up", R"({"ok":true})"},
                              {"click 130 130", R"({"ok":true})"},
                              {"wheel -3", R"({"ok":true})"},
                              {"key 65 97", R"({"ok":true})"},
                              {"key 68 68 ctrl shift", R"({"ok":true})"},
                              {"key 68 68 1 0", R"({"ok":true})"},
                              {"type Hello there", R"({"ok":true})"},
                              {"answer cancel", R"({"ok":true})"},
                              {"menu 0", R"({"ok":true})"}},
        // One object, without children; fields of other kinds are null.
        std::vector<Exchange>{
            {"find panel/button",
             R"({"ok":true,"node":{"name":"button","path":"panel/button","class":"Sprite","bounds":[120,120,60,30],
                 "visible":true,"mouseEnabled":true,"mouseChildren":true,"handCursor":true,"frame":null,
                 "totalFrames":null,"label":null,"frameLabel":null,"text":null}})"},
            {"find panel/Sprite#1",
             R"({"ok":true,"node":{"name":"","path":"panel/Sprite#1","class":"Sprite","bounds":[220,120,40,40],
                 "visible":true,"mouseEnabled":true,"mouseChildren":true,"handCursor":false,"frame":null,
                 "totalFrames":null,"label":null,"frameLabel":null,"text":null}})"},
            {"find /Shape#3",
             R"({"ok":true,"node":{"name":"","path":"Shape#3","class":"Shape","bounds":[0,400,10,10],
                 "visible":true,"mouseEnabled":null,"mouseChildren":null,"handCursor":null,"frame":null,
                 "totalFrames":null,"label":null,"frameLabel":null,"text":null}})"}},
        // Points reach the object through hit testing, nearest its centre.
        std::vector<Exchange>{{"point panel/button", R"({"ok":true,"x":150,"y":135})"},
                              {"point panel", R"({"ok":true,"x":200,"y":150})"},
                              {"point /", R"({"ok":true,"x":330,"y":240})"}}));

TEST_F(ControlModeTest, AClipShowsItsFramesAndBothLabelsAndATextFieldItsText) {
    Json clip = ask("find ticker")["node"];
    EXPECT_EQ(clip["class"], "Clip");
    EXPECT_EQ(clip["frame"], 2);
    EXPECT_EQ(clip["totalFrames"], 3);
    EXPECT_EQ(clip["label"], "middle");
    EXPECT_EQ(clip["frameLabel"], "middle");
    // The clip is moved directly, not by a command. The JSON taken above is a copy from before the
    // move, so the node has to be asked for again.
    std::dynamic_pointer_cast<rt::Clip>(host().find("ticker").object)->stopAt(3);
    clip = ask("find ticker")["node"];
    EXPECT_EQ(clip["label"], "middle") << "the label in force";
    EXPECT_TRUE(clip["frameLabel"].is_null()) << "frame 3 has no label of its own";

    const Json caption = ask("find caption")["node"];
    EXPECT_EQ(caption["text"], "Hello");
    EXPECT_TRUE(caption["mouseChildren"].is_null());
    // "find" leaves the key out altogether, while "tree" gives an object that cannot have children
    // a null "children".
    EXPECT_FALSE(caption.contains("children"));
}

TEST_F(ControlModeTest, TheTreeNamesEveryObjectByTheSamePathsFindTakes) {
    const Json answer = ask("tree");
    ASSERT_EQ(answer["ok"], true);
    const Json& root = answer["tree"];
    EXPECT_EQ(root["class"], "Stage");
    EXPECT_EQ(root["path"], "");
    std::vector<std::string> paths;
    // The walk calls itself, so it needs a named std::function captured by reference. It records a
    // parent before its children, which gives the order of the paths expected below.
    std::function<void(const Json&)> walk = [&](const Json& node) {
        paths.push_back(node["path"]);
        if (node["children"].is_null()) return;
        for (const Json& child : node["children"]) walk(child);
    };
    walk(root);
    EXPECT_THAT(paths,
                ::testing::ElementsAre("", "panel", "panel/button", "panel/Sprite#1", "ticker", "caption", "Shape#3"));
    for (const std::string& path : paths) {
        // The stage's own path is empty, and "find" with no path is an error, so the root cannot
        // make the round trip.
        if (path.empty()) continue;
        EXPECT_EQ(ask("find " + path)["node"]["path"], path);
    }
    EXPECT_TRUE(root["children"][2]["children"].is_null()) << "a text field has no children";
}

// Each pair is a line and the text its error must hold. The lines cover a missing, surplus,
// malformed or out-of-range argument, an object that is not there and an unknown command.
// Coordinates may have a fraction but must be finite, while the wheel takes whole numbers. An
// empty line has no command to name, so its error says "empty".
TEST_F(ControlModeTest, BadLinesAreAnsweredWithAnErrorNamingTheCommandAndTheNextLineIsServed) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"tick x", "tick:"},   {"tick -1", "tick:"},      {"tick 1 2", "tick:"},
        {"move 1", "move:"},   {"move a b", "move:"},     {"click 1 inf", "click:"},
        {"down now", "down:"}, {"wheel", "wheel:"},       {"wheel 1.5", "wheel:"},
        {"key 65", "key:"},    {"key 65 97 alt", "key:"}, {"type", "type:"},
        {"menu -1", "menu:"},  {"menu 99", "menu:"},      {"answer maybe", "answer:"},
        {"find", "find:"},     {"find nowhere", "find:"}, {"point panel/nothing", "point:"},
        {"shot", "shot:"},     {"tree please", "tree:"},  {"frobnicate 3", "frobnicate"},
        {"", "empty"},         {"log 2", "log:"},         {"quit now", "quit:"},
    };
    for (const auto& [line, naming] : bad) {
        const Json answer = ask(line);
        ASSERT_TRUE(answer.contains("error")) << line;
        // The error is the only key: a refused line carries no "ok", not even a false one.
        EXPECT_EQ(answer.size(), 1u) << line;
        EXPECT_THAT(answer["error"].get<std::string>(), ::testing::HasSubstr(naming)) << line;
        // "tick 0" reads the counter without running anything. It shows that the next line is
        // served and that a refused line such as "tick 1 2" ran no tick before it was turned down.
        EXPECT_EQ(ask("tick 0"), Json::parse(R"({"ok":true,"tick":0})")) << "after: " << line;
    }
    // "quit now" was among the lines, and a refused quit must not end the run.
    EXPECT_FALSE(control().quitRequested());
}

// One way to make a point impossible. `spoil` changes the tree SetUp built, `path` is then asked
// for, `reason` must be part of the error, and `what` becomes the test's name.
struct Unreachable {
    const char* what;
    std::function<void(rt::Stage&)> spoil;
    const char* path;
    const char* reason;
};

class UnreachablePoints : public ControlModeTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachablePoints, AreAnErrorSayingWhy) {
    // The tree is spoilt before the command is sent, so the answer has to come from the tree as it
    // now stands.
    GetParam().spoil(stage());
    const Json answer = ask(std::string("point ") + GetParam().path);
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_THAT(answer["error"].get<std::string>(), ::testing::HasSubstr(GetParam().reason));
    EXPECT_THAT(answer["error"].get<std::string>(), ::testing::StartsWith("point: "));
}

// Needs the child "panel" that SetUp puts on the stage. The reference is good only while the stage
// holds that panel.
rt::Container& panelOf(rt::Stage& s) { return *s.childByName("panel")->asContainer(); }

// The numbers are chosen to leave no free spot. The cover spans 110 to 210 by 110 to 170, all of
// the button's 120 to 180 by 120 to 150. A panel moved to x = 900 puts the button at 920, past a
// stage whose centre is at x = 330. The ticker has frames but nothing drawn in them.
INSTANTIATE_TEST_SUITE_P(
    Control, UnreachablePoints,
    ::testing::Values(
        Unreachable{"hidden", [](rt::Stage& s) { panelOf(s).childByName("button")->setVisible(false); }, "panel/button",
                    "hidden"},
        Unreachable{"in a hidden parent", [](rt::Stage& s) { panelOf(s).setVisible(false); }, "panel/button", "hidden"},
        Unreachable{"covered", [](rt::Stage& s) { s.addChild(boxSprite("cover", 110, 110, 100, 60)); }, "panel/button",
                    "cannot be reached"},
        Unreachable{"deaf",
                    [](rt::Stage& s) {
                        auto button = std::dynamic_pointer_cast<rt::Sprite>(panelOf(s).childByName("button"));
                        button->setMouseEnabled(false);
                        button->setMouseChildren(false);
                    },
                    "panel/button", "deaf"},
        Unreachable{"under a parent taking its children's hits",
                    [](rt::Stage& s) { panelOf(s).setMouseChildren(false); }, "panel/button", "cannot be reached"},
        Unreachable{"off the stage", [](rt::Stage& s) { panelOf(s).setX(900); }, "panel/button", "outside the stage"},
        Unreachable{"empty", [](rt::Stage&) {}, "ticker", "nothing to hit"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and names
        // must be unique. "in a hidden parent" becomes "in_a_hidden_parent".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The cover spans 140 to 160 across the button's full height, so its centre (150, 135) is taken
// but strips remain at 120 to 140 and 160 to 180. Either would do, so the test asks hit testing
// who owns the answered point instead of fixing its coordinates.
TEST_F(ControlModeTest, APartlyCoveredObjectIsReachedBesideTheCover) {
    stage().addChild(boxSprite("cover", 140, 115, 20, 40));  // over the button's centre
    const Json answer = ask("point panel/button");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    const rt::Point p{answer["x"].get<double>(), answer["y"].get<double>()};
    EXPECT_EQ(host().input().hitTarget(p).get(), button_.get());
}

TEST_F(ControlModeTest, InputCommandsReachListenersAtOnceAndModalAnswersWaitForTheirDialog) {
    std::vector<std::string> heard;
    auto& s = stage();
    s.addEventListener(rt::events::KEY_DOWN, rt::ListenerToken("keys"), [&](rt::Event& e) {
        // The listener is registered for KEY_DOWN alone, whose events are keyboard events; the
        // static_cast rests on that.
        auto& key = static_cast<rt::KeyboardEvent&>(e);
        heard.push_back("key " + std::to_string(key.keyCode) + " " + std::to_string(key.charCode) +
                        (key.ctrlKey ? " ctrl" : "") + (key.shiftKey ? " shift" : ""));
    });
    button_->addEventListener(rt::events::CLICK, rt::ListenerToken("click"),
                              [&](rt::Event&) { heard.push_back("click"); });
    // Custom items come before the built-in entries, so this one is entry 0 of the button's menu.
    auto item = rt::make<rt::ContextMenuItem>("More games");
    item->addEventListener(rt::events::SELECT, rt::ListenerToken("select"),
                           [&](rt::Event&) { heard.push_back("select"); });
    auto menu = rt::make<rt::ContextMenu>();
    menu->addCustomItem(item);
    button_->setContextMenu(menu);

    // The order matters: "menu 0" carries no position, so the click before it must leave the
    // pointer over the button. "answer ok" comes last and waits, as no dialog is open yet.
    for (const char* line : {"key 68 68 ctrl shift", "click 150 135", "menu 0", "answer ok"})
        ASSERT_EQ(ask(line)["ok"], true) << line;
    EXPECT_THAT(heard, ::testing::ElementsAre("key 68 68 ctrl shift", "click", "select"));
    // The dialog opens only now and takes the answer given earlier, without waiting for anyone.
    EXPECT_EQ(rt::runModal({"print", "Print", ""}), rt::ModalAnswer::Ok);
    EXPECT_EQ(host().ticks(), 0) << "no tick runs unless asked";
}

TEST_F(ControlModeTest, LogSoundsAndLinksGiveWhatCameSinceTheLastCall) {
    rt::log("first");
    EXPECT_EQ(ask("log")["lines"], Json::array({"first"}));
    // With nothing new the answer is an empty array, not null or an error, so a script can read
    // "lines" the same way each time.
    EXPECT_EQ(ask("log")["lines"], Json::array());

    rt::openLink("https://example.org/more", "_blank");
    EXPECT_EQ(ask("links")["lines"], Json::array({"https://example.org/more _blank"}));
    EXPECT_EQ(ask("links")["lines"], Json::array());

    playSound("sound_menuPress");
    ask("tick 5");
    const Json sounds = ask("sounds")["lines"];
    // The five ticks in between add no lines of their own. The line holds more than the name, so
    // only a part of it is compared.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_THAT(sounds[0].get<std::string>(), ::testing::HasSubstr("play sound_menuPress"));
    EXPECT_EQ(ask("sounds")["lines"], Json::array());
}

// Reading through a command also empties the runtime's own lists, so a long run does not pile up
// lines. Looking at those lists directly, as the checks below do, takes nothing out.
TEST_F(ControlModeTest, TheLogAndSoundLinesOnceReturnedAreLetGo) {
    rt::log("first");
    rt::log("second");
    playSound("sound_menuPress");
    ASSERT_EQ(ask("log")["lines"].size(), 2u);
    ASSERT_EQ(ask("sounds")["lines"].size(), 1u);
    EXPECT_THAT(rt::logLines(), ::testing::IsEmpty()) << "the log keeps the lines it has returned";
    EXPECT_THAT(rt::Mixer::instance().soundLog(), ::testing::IsEmpty()) << "the sound log keeps what it has returned";

    // What is not read yet stays, and is still returned in order.
    rt::log("third");
    playSound("sound_addSlurry");
    EXPECT_THAT(rt::logLines(), ::testing::ElementsAre("third"));
    EXPECT_EQ(rt::Mixer::instance().soundLog().size(), 1u);
    EXPECT_EQ(ask("log")["lines"], Json::array({"third"}));
    const Json sounds = ask("sounds")["lines"];
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_THAT(sounds[0].get<std::string>(), ::testing::HasSubstr("play sound_addSlurry"));
}

TEST_F(ControlModeTest, QuitFlushesTheStoreAndEndsTheRunLeavingLaterLinesUnread) {
    auto record = rt::Store::instance().open("ZodideDozav_marvesta_UserData");
    ASSERT_TRUE(record);
    // The change is only in memory so far. It gives the quit something to flush, which the last
    // checks then look for.
    record->set("lastProfileName", "cook");

    std::istringstream in("tick 2\nnonsense\nquit\ntick\n");
    std::ostringstream out;
    EXPECT_EQ(control().run(in, out), 0);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    // Four lines went in and three answers came out: the "tick" after "quit" was never read, and
    // the count stays at 2. The bad line in the middle changes neither the run nor its exit
    // status.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], Json::parse(R"({"ok":true,"tick":2})"));
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_EQ(answers[2], Json::parse(R"({"ok":true})"));
    EXPECT_EQ(host().ticks(), 2);
    EXPECT_FALSE(record->hasUnwrittenChanges());
    // The flag alone could be cleared without writing, so the file itself is read too.
    std::ifstream file(record->file());
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), ::testing::HasSubstr("cook"));
}

TEST_F(ControlModeTest, TheEndOfAPipedFileIsANormalExitThatFlushes) {
    auto record = rt::Store::instance().open("ZodideDozav_marvesta_googleEvent");
    record->set("sent", Json::array({1, 2}));
    // The unfinished last line is still served: 1 + 3 = 4. There is no "quit" here, so the end of
    // the input must do the flushing.
    std::istringstream in("tick\ntick 3");  // no line end after the last command
    std::ostringstream out;
    EXPECT_EQ(control().run(in, out), 0);
    // Compared as raw text, not parsed: this also fixes the compact form and the single line end
    // after each answer.
    EXPECT_EQ(out.str(), "{\"ok\":true,\"tick\":1}\n{\"ok\":true,\"tick\":4}\n");
    EXPECT_FALSE(record->hasUnwrittenChanges());
}

TEST_F(ControlModeTest, AnExitSignalStopsTheTicksAndEndsTheRunAfterFlushing) {
    auto record = rt::Store::instance().open("zodidedozav_language_v100");
    record->set("savedLang", "en");
    // The handlers must be in place before the raise, or SIGTERM would end the test program
    // itself.
    rt::HeadlessHost::installExitSignals();
    std::raise(SIGTERM);
    host().tick(10);
    EXPECT_EQ(host().ticks(), 0);
    std::istringstream in("tick\n");
    std::ostringstream out;
    // 128 plus the signal's number is the shell's usual status for a program ended by a signal.
    // The waiting "tick" gets no answer, yet the store is flushed.
    EXPECT_EQ(control().run(in, out), 128 + SIGTERM);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(record->hasUnwrittenChanges());
    // Handlers belong to the whole process, so the default ones are put back for the tests that
    // follow.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

TEST(ControlModeStart, AStartUpErrorInsideATickIsAnsweredThenEndsTheRun) {
    // There is no fixture here, so the test resets the runtime itself, before and after.
    hosttest::resetRun();
    rt::HeadlessHost host;
    // The main class is built by a delay: the start lasts until then.
    host.start([](rt::Stage&) { rt::delay(nullptr, 0, [] { throw rt::Error("can`t found the Main Class Main"); }); },
               rt::HeadlessHost::StartEnd::ByCall);
    // Start has returned without an error by now: even a delay of 0 waits for the first tick, so
    // the throw comes while a command is being served.
    rt::ControlMode control(host);
    std::istringstream in("tick\ntick\n");
    std::ostringstream out;
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // error and checks its type.
    EXPECT_THROW(
        {
            try {
                control.run(in, out);
            } catch (const rt::Error& e) {
                EXPECT_STREQ(e.what(), "can`t found the Main Class Main");
                throw;
            }
        },
        rt::Error);
    // The answer is written before the error leaves run(), and the second "tick" is not served.
    EXPECT_EQ(out.str(), "{\"error\":\"tick: can`t found the Main Class Main\"}\n");
    hosttest::resetRun();
}

TEST(ControlModeStart, ACommandThatFailsOnItsOwnWhileTheStartLastsIsOnlyAnswered) {
    hosttest::resetRun();
    // The folder is made outside the inner block, so the host using it is gone before the folder
    // is removed and before the final reset.
    const test_support::TempDir temp("host");
    const fs::path folder = temp.path();
    {
        rt::HeadlessHost host({.dataDir = folder});
        // The start lasts: the main class is never built in this run. In its
        // first tick the document meets a failure of its own and gets over it.
        host.start(
            [](rt::Stage& s) {
                s.addChild(boxSprite("panel", 0, 0, 100, 100));
                rt::delay(nullptr, 0, [] {
                    try {
                        rt::atBoundary([] { throw rt::Error("a first try that fails"); });
                    } catch (const rt::Error&) {}
                });
            },
            rt::HeadlessHost::StartEnd::ByCall);
        rt::ControlMode control(host);
        // "missing" is never created, so the shot has nowhere to go. "menu 9" comes both before
        // and after the tick, to show that the handled failure in between changes nothing for
        // later commands.
        std::istringstream in("menu 9\nshot " + (folder / "missing" / "frame.png").string() + "\ntick\nmenu 9\nquit\n");
        std::ostringstream out;
        EXPECT_EQ(control.run(in, out), 0);
        // Neither the three refused commands nor the error caught inside the delay counts as a
        // start-up error.
        EXPECT_FALSE(control.startupError());
        // The start must still be going on here, or the failures above would not have been tested
        // during it.
        EXPECT_FALSE(host.startIsOver());
        std::vector<Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        ASSERT_EQ(answers.size(), 5u) << out.str();
        EXPECT_THAT(answers[0]["error"].get<std::string>(), ::testing::StartsWith("menu: "));
        EXPECT_THAT(answers[1]["error"].get<std::string>(), ::testing::StartsWith("shot: "));
        EXPECT_EQ(answers[2], Json::parse(R"({"ok":true,"tick":1})"));
        EXPECT_THAT(answers[3]["error"].get<std::string>(), ::testing::StartsWith("menu: "));
        EXPECT_EQ(answers[4], Json::parse(R"({"ok":true})"));
    }
    hosttest::resetRun();
}

}  // namespace
