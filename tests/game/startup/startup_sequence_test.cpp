// The start of a well-built program: the document's building, its three
// frames, the version label, and the document the host makes by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Trace.h"
#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

using ::testing::ElementsAre;

TEST_F(StartupTest, BuildingTheDocumentSetsUpTheMainContainerTheFilterAndFrameOne) {
    start();
    ASSERT_TRUE(root_);
    EXPECT_EQ(mirel::AbstractRootClass::instance(), root_);
    EXPECT_EQ(root_->totalFrames(), 3);
    EXPECT_EQ(root_->currentFrame(), 1);
    EXPECT_FALSE(root_->isPlaying());
    EXPECT_EQ(host_->stage()->frameRate(), 30);

    const auto& mainMc = root_->mainContainer();
    EXPECT_EQ(mainMc->name(), "__mainMc");
    EXPECT_EQ(root_->childIndex(mainMc), 0);
    EXPECT_EQ(mainMc->clipRect(), (rt::Rect{0, 0, 660, 480}));

    // The filter hides the one tag it lists, and nothing else.
    rt::clearLog();
    mirel::Trace("||MRC||", "hidden");
    mirel::Trace("||MFW||", "shown");
    EXPECT_THAT(rt::logLines(), ElementsAre("|MFW|shown"));

    // Frame 1: the portal set-up has recorded the build's portal type; the
    // loading text is there but empty until the gate's first tick.
    EXPECT_EQ(mirel::GameInfo::portal, "girl");
    ASSERT_TRUE(root_->textLoader());
    EXPECT_EQ(root_->textLoader()->textField()->text(), "");
    EXPECT_TRUE(mainMc->contains(root_->textLoader()->textField()));
}

TEST_F(StartupTest, TheVersionLabelShowsFromFrameOneAboveTheMainContainer) {
    start();
    const auto& label = root_->versionLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->name(), "VersionMc");
    EXPECT_EQ(root_->childIndex(label), 1);  // after "__mainMc": drawn above everything in it
    EXPECT_TRUE(label->visible());
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_FALSE(label->mouseChildren());
    const auto text = label->childByNameAs<rt::TextField>("versionText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "v1.00");
    EXPECT_FALSE(text->selectable());
    EXPECT_FALSE(text->mouseEnabled());
    EXPECT_EQ(text->format().size, 12);
    EXPECT_EQ(text->format().font, "_sans");
    EXPECT_EQ(text->boxWidth(), 200);
    EXPECT_EQ(text->boxHeight(), 50);

    root_->hideVersion();
    EXPECT_FALSE(label->visible());
    root_->showVersion("v2.00");
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(text->text(), "v2.00");
    EXPECT_EQ(root_->versionLabel(), label);  // made once
}

TEST_F(StartupTest, ACompleteDocumentPassesAllThreeFramesInTheFirstTick) {
    start();
    EXPECT_FALSE(root_->loadingComplete());
    // The portal set-up decided the language before the services connection started.
    EXPECT_THAT(rt::logLines(), ElementsAre("script0", "systemLanguage = en_us"));

    tick();
    EXPECT_TRUE(root_->loadingComplete());  // announced in step (1) of the first tick
    EXPECT_EQ(root_->currentFrame(), 3);
    EXPECT_FALSE(root_->isPlaying());
    // The services connection answered in step (1), before the gate's check.
    EXPECT_THAT(rt::logLines(),
                ElementsAre("script0", "systemLanguage = en_us",
                            ::testing::StartsWith("|MFW|QuilloSetting_ZodideDozavServices_Initialized_Complete::"),
                            "script1", "script2"));
    // The loading text went unseen, the loading screen was made and taken down at once.
    EXPECT_FALSE(root_->textLoader());
    EXPECT_FALSE(root_->loadingScreen());
    EXPECT_EQ(TestMain::builtAtTick, 1);
    EXPECT_EQ(TestMain::mainContainer, root_->mainContainer());
    EXPECT_TRUE(host_->startIsOver());
    TestMain::expectOnlyGameContainerIn(*root_->mainContainer());

    // The gate has stopped: nothing moves or logs any more.
    rt::clearLog();
    tick(100);
    EXPECT_EQ(root_->currentFrame(), 3);
    EXPECT_TRUE(rt::logLines().empty());
}

TEST_F(StartupTest, ADebugBuildLeavesTheMainContainerUnclipped) {
    setConstant("__debug__", true);
    start();
    EXPECT_FALSE(root_->mainContainer()->clipRect().has_value());
}

TEST_F(StartupTest, TheHostMakesTheDocumentByNameWithTheProgramsOwnLoading) {
    auto made = rt::ClassRegistry::instance().create("Root");
    root_ = std::dynamic_pointer_cast<mirel::Root>(made);
    ASSERT_TRUE(root_);
    EXPECT_EQ(root_->totalFrames(), 3);
    EXPECT_EQ(root_->loaderInfo()->framesLoaded(), 3);
    EXPECT_GT(root_->loaderInfo()->bytesTotal(), 0);
    EXPECT_EQ(root_->loaderInfo()->bytesLoaded(), root_->loaderInfo()->bytesTotal());

    host_->start([&](rt::Stage& stage) { stage.addChild(root_); }, rt::HeadlessHost::StartEnd::ByCall);
    root_->addEventListener(mirel::AbstractRootClass::MAIN_CLASS_BUILT, rt::ListenerToken("host"),
                            [this](rt::Event&) { host_->endStart(); });
    tick();
    EXPECT_TRUE(host_->startIsOver());
    EXPECT_TRUE(root_->mainClass());
}

TEST_F(StartupTest, ADocumentBuiltForAnotherPortalRunsAsThatPortal) {
    start({.portalType = "tween"});
    EXPECT_EQ(mirel::GameInfo::portal, "tween");
    EXPECT_EQ(mirel::Root::portalType(), "tween");
    EXPECT_EQ(mirel::Root::PORTAL_TYPE, "girl");  // the build's own value is untouched
}

TEST_F(StartupTest, DestroyingTheDocumentTakesDownTheMainClassAndTheMainContainer) {
    start();
    tick();
    const auto mainMc = root_->mainContainer();
    root_->destroy();
    EXPECT_TRUE(TestMain::destroyed);
    EXPECT_FALSE(root_->mainClass());
    EXPECT_EQ(mainMc->parent(), nullptr);
    EXPECT_EQ(mirel::AbstractRootClass::instance(), nullptr);
    root_.reset();
}

TEST(CutGameName, CutsATitleIntoItsLowerCasePartsJoinedByTheDelimiter) {
    using mirel::AbstractRootClass;
    EXPECT_EQ(AbstractRootClass::cutGameName("MARVESTA"), "marvesta");
    EXPECT_EQ(AbstractRootClass::cutGameName("Ab-cd ef"), "ab_cd_ef");
    EXPECT_EQ(AbstractRootClass::cutGameName("Ab-cd ef", "-", true), "Ab-Cd-Ef");
    EXPECT_EQ(AbstractRootClass::cutGameName("Sweet|Bakery"), "sweet_bakery");
    EXPECT_EQ(AbstractRootClass::cutGameName("a  b"), "a__b");  // two separators give an empty part
    EXPECT_EQ(AbstractRootClass::cutGameName(""), "");
}

}  // namespace
}  // namespace startup_test
