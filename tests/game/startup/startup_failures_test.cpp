// A badly built program ends its start at once with an error whose message
// says what is wrong; nothing after the failing step runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Template/AbstractLoadingClass.h"
#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

// A class the registry knows that is neither a loading screen nor a main class.
class NotAFrameworkClass : public rt::Object {
public:
    // Takes the main container like the real loading and main classes, and ignores it. Since the
    // name is registered, the start gets past its "can`t found" errors and fails on the base class
    // instead.
    explicit NotAFrameworkClass(std::shared_ptr<rt::Container>) {}
};

// A loading screen that forgot its own destroy().
class LoadingWithoutDestroy : public mirel::AbstractLoadingClass {
public:
    using AbstractLoadingClass::AbstractLoadingClass;
};

// One broken program: arrange spoils the fresh fixture before the start, and message is the exact
// text the start must fail with. Cases that leave out setup start with a default document.
struct FailureCase {
    const char* name;
    std::function<void(StartupTest&)> arrange;
    std::string message;
    mirel::DocumentSetup setup{};
};

class StartupFailureTest : public StartupTest {
protected:
    // Registrations do not outlive the reset between tests, so both classes are registered again
    // here, which also covers the SetUp() calls inside the loops below.
    void SetUp() override {
        StartupTest::SetUp();
        registerBuiltOnMainContainer<NotAFrameworkClass>("test.NotAFrameworkClass");
        registerBuiltOnMainContainer<LoadingWithoutDestroy>("test.LoadingWithoutDestroy");
    }
};

// Shared by the missing, fractional and text cases, because the message names the constant and the
// type it needs, not what was found.
const std::string kFramerate = "Class Root need static const Int 'GAME_FRAMERATE'";

TEST_F(StartupFailureTest, EachBadlyBuiltProgramEndsTheStartWithItsOwnMessage) {
    // The returned closure copies the constant's name, since it runs long after this call has
    // returned. The fixture argument goes unused: the constants belong to the registry's Root
    // class, not to the fixture.
    auto remove = [](const char* constant) { return [=](StartupTest&) { removeConstant(constant); }; };
    auto retype = [](const char* constant, rt::Value v) { return [=](StartupTest&) { setConstant(constant, v); }; };
    const std::vector<FailureCase> cases = {
        {"missing frame rate", remove("GAME_FRAMERATE"), kFramerate},
        {"frame rate with a fraction", retype("GAME_FRAMERATE", 29.5), kFramerate},
        {"frame rate as text", retype("GAME_FRAMERATE", std::string("30")), kFramerate},
        {"missing title", remove("GAME_NAME"), "Class Root need static const String 'GAME_NAME'"},
        {"stage width as text", retype("STAGE_WIGHT", std::string("660")),
         "Class Root need static const Int 'STAGE_WIGHT'"},
        {"missing stage height", remove("STAGE_HEIGHT"), "Class Root need static const Int 'STAGE_HEIGHT'"},
        {"portal type as a flag", retype("PORTAL_TYPE", true), "Class Root need static const String 'PORTAL_TYPE'"},
        {"loading class as a number", retype("LOADING_CLASS_NAME", std::int64_t{1}),
         "Class Root need static const String 'LOADING_CLASS_NAME'"},
        {"missing main class name", remove("GAME_CLASS_NAME"), "Class Root need static const String 'GAME_CLASS_NAME'"},
        {"missing version text", remove("VERSION_NUM"), "Class Root need static const String 'VERSION_NUM'"},
        {"debug switch as text", retype("__debug__", std::string("false")),
         "Class Root need static const Boolean '__debug__'"},
        {"runtime too old", [](StartupTest&) { rt::setRuntimeVersion("LNX 8,9,9,9"); },
         "The current runtime version is too low. Please use a version above 9,0,0,0"},
        {"one-frame document",
         [](StartupTest&) {},
         "this.totalFrames<2",
         {.loader = mirel::DocumentLoader::loadedAtOnce(1, 100)}},
        {"loading class not found", retype("LOADING_CLASS_NAME", std::string("mirel.ui.Nowhere")),
         "can`t found the Loading Class mirel.ui.Nowhere"},
        {"loading class of the wrong base", retype("LOADING_CLASS_NAME", std::string("test.NotAFrameworkClass")),
         "the Loading Class mush extends Class AbstractLoadingClass"},
        {"loading class without its own destroy",
         retype("LOADING_CLASS_NAME", std::string("test.LoadingWithoutDestroy")), "function destroy must be override"},
        {"main class not found", retype("GAME_CLASS_NAME", std::string("Nowhere")),
         "can`t found the Main Class Nowhere"},
        {"main class of the wrong base", retype("GAME_CLASS_NAME", std::string("test.NotAFrameworkClass")),
         "the Main Class mush extends Class AbstractMainClass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp() for the test body, so each case tears that state
        // down first. The last case's state is left for the framework's own TearDown().
        TearDown();
        SetUp();
        // Must follow SetUp(), so that the case spoils the fresh state and not the one just torn
        // down.
        c.arrange(*this);
        // An error thrown by start() and one thrown by a later tick both come back as text; an
        // empty result means that nothing was thrown within three ticks.
        const auto error = startAndRun(c.setup);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, c.message);
        EXPECT_FALSE(TestMain::builtAtTick.has_value());
        // Only the main class's built event ends the host's start, so a failed start leaves it
        // open.
        EXPECT_FALSE(host_->startIsOver());
    }
}

TEST_F(StartupFailureTest, TheFirstFailingConstantInTheTestedOrderWins) {
    // Everything from the title on is missing; the title is tested first of them.
    for (const char* constant : {"GAME_NAME", "STAGE_WIGHT", "STAGE_HEIGHT", "PORTAL_TYPE", "LOADING_CLASS_NAME",
                                 "GAME_CLASS_NAME", "VERSION_NUM", "__debug__"})
        removeConstant(constant);
    // GAME_FRAMERATE is still in place, so the check passes it and stops at the title, the first
    // missing one.
    EXPECT_EQ(startAndRun(), "Class Root need static const String 'GAME_NAME'");
    // And a bad frame rate comes before all of them.
    TearDown();
    SetUp();
    removeConstant("__debug__");
    // 30.25 is a number but not a whole one, so it fails the Int test.
    setConstant("GAME_FRAMERATE", 30.25);
    EXPECT_EQ(startAndRun(), kFramerate);
}

TEST_F(StartupFailureTest, AConstantFailureStopsTheStartBeforeTheMainContainerIsMade) {
    removeConstant("VERSION_NUM");
    rt::setRuntimeVersion("LNX 1,0,0,0");  // would fail too, but comes later
    EXPECT_EQ(startAndRun(), "Class Root need static const String 'VERSION_NUM'");
    // The error leaves Root::create() before root_ is assigned, which is why TearDown() checks
    // root_ before destroying it.
    EXPECT_EQ(root_, nullptr);
    // A version failure writes two log lines before it throws, so an empty log shows that the
    // version test was never reached.
    EXPECT_TRUE(rt::logLines().empty());
}

TEST_F(StartupFailureTest, ConstantsThatAreNotTestedMayBeMissing) {
    removeConstant("__isCheat__");
    removeConstant("__isNoCatch__");
    EXPECT_EQ(startAndRun(), std::nullopt);
    EXPECT_EQ(TestMain::builtAtTick, 1);
}

TEST_F(StartupFailureTest, TheRuntimeVersionIsComparedNumberByNumberFromTheFirst) {
    struct Row {
        const char* version;
        bool passes;
    };
    // 10,0,0,0 would lose to 9,0,0,0 if compared as text, and 8,99,0,0 fails because 8 < 9 settles
    // it before the 99 is looked at. An equal version passes.
    for (const Row row : {Row{"LNX 9,0,0,0", true}, Row{"LNX 10,0,0,0", true}, Row{"LNX 8,9,9,9", false},
                          Row{"LNX 9,0,0,1", true}, Row{"LNX 9,0,1,0", true}, Row{"WIN 8,99,0,0", false}}) {
        SCOPED_TRACE(row.version);
        TearDown();
        SetUp();
        rt::setRuntimeVersion(row.version);
        const auto error = startAndRun();
        EXPECT_EQ(error.has_value(), !row.passes);
        EXPECT_EQ(TestMain::builtAtTick.has_value(), row.passes);
    }
}

TEST_F(StartupFailureTest, ATooOldRuntimeIsReportedAsAVerifyErrorAfterTwoLogLinesNamingBothVersions) {
    rt::setRuntimeVersion("LNX 8,1,0,0");
    try {
        // Calls start() directly because startAndRun() keeps only the message and would lose the
        // error's type.
        start();
        FAIL() << "the start went on";
    } catch (const rt::VerifyError& e) {
        EXPECT_THAT(e.what(), ::testing::EndsWith("9,0,0,0"));
    }
    const auto& lines = rt::logLines();
    // Asserted, not just expected, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("LNX 8,1,0,0"));
    EXPECT_THAT(lines[1], ::testing::HasSubstr("9,0,0,0"));
}

TEST_F(StartupFailureTest, FrameworkBasesRefuseToBeBuiltThemselves) {
    auto container = rt::make<rt::Sprite>();
    // Returns "built" when nothing is thrown, so a base that can be constructed shows up as a
    // mismatch. Any error other than ArgumentError escapes and fails the test.
    auto messageOf = [](const std::function<void()>& build) -> std::string {
        try {
            build();
        } catch (const rt::ArgumentError& e) {
            return e.what();
        }
        return "built";
    };
    EXPECT_EQ(messageOf([&] { (void)rt::make<mirel::AbstractLoadingClass>(container); }), "can't be constructed");
    EXPECT_EQ(messageOf([&] { (void)rt::make<mirel::AbstractMainClass>(container); }), "can't be constructed");
    // The root base is built from a document setup, not from a container.
    EXPECT_EQ(messageOf([] { (void)rt::make<mirel::AbstractRootClass>(mirel::DocumentSetup{}); }),
              "can't be constructed");
}

}  // namespace
}  // namespace startup_test
