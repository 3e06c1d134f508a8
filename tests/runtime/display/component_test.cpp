// Program components placed in art: built with their children, then their
// parameters, then frame 1's action, all before they reach a stage.
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/display/DisplayDoubles.h"

using namespace rt;

namespace {
// Like a logo fitter: inspects its art in the constructor, takes parameters.
class FitLogo : public Clip {
public:
    // Takes no arguments, yet finds the art's frame 1 children already attached. Noting them here,
    // rather than after the build, shows when they arrived.
    FitLogo() {
        childrenInConstructor = numChildren();
        areaInConstructor = childByName("displayArea_mc") != nullptr;
    }
    // Notes the state at the moment the parameter is set, which gives away the order: the name is
    // already there, frame 1's stop has not run and there is no stage yet.
    void setMaxWidth(double w) {
        maxWidth = w;
        playingWhenSet = isPlaying();
        nameWhenSet = name();
        onStageWhenSet = stage() != nullptr;
    }
    // The starting values are chosen to fail the checks: -1 children, and true for being on a
    // stage, so a constructor or setter that never ran cannot pass unnoticed.
    int childrenInConstructor = -1;
    bool areaInConstructor = false;
    double maxWidth = 0;
    bool playingWhenSet = false;
    bool onStageWhenSet = true;
    std::string nameWhenSet;
};

class Panel : public Sprite {
public:
    // Does the same for a class that is a sprite without a timeline.
    Panel() { buttonsInConstructor = numChildren(); }
    int buttonsInConstructor = -1;
};

// Can be registered and created, but is no display object, so a symbol bound to it has to be
// refused.
class NotArt : public Object {};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is one instance for the whole process, so the same names are registered
        // again for each test.
        auto& registry = ClassRegistry::instance();
        registry.registerClass<FitLogo>("test.FitLogo");
        // The value must hold a double, or std::get throws. That is why the placement below passes
        // 120.0 and not 120, which would be an int.
        registry.registerSetter<FitLogo>("test.FitLogo", "maxWidth",
                                         [](FitLogo& logo, const Value& v) { logo.setMaxWidth(std::get<double>(v)); });
        registry.registerClass<Panel>("test.Panel");
        registry.registerClass<NotArt>("test.NotArt");

        library = make<SymbolLibrary>();
        library->add(SymbolBuilder("LogoArt")
                         .frames(2)
                         .boundTo("test.FitLogo")
                         .action(1, FrameAction::stop())
                         .place({.name = "displayArea_mc", .content = rt::test::box(50, 20), .first = 1, .last = 2})
                         .place({.name = "hit", .content = rt::test::box(5, 5), .first = 2, .last = 2})
                         .build());
        library->add(SymbolBuilder("PanelArt", SymbolKind::Container)
                         .boundTo("test.Panel")
                         .place({.name = "okBtn", .content = rt::test::box(10, 10)})
                         .place({.name = "cancelBtn", .content = rt::test::box(10, 10)})
                         .build());
        library->add(SymbolBuilder("Screen", SymbolKind::Container)
                         .place({.name = "logo",
                                 .content = SymbolRef{"LogoArt"},
                                 .keys = {{.frame = 1, .x = 330, .y = 240}},
                                 .parameters = {{"maxWidth", 120.0}}})
                         .place({.name = "panel", .content = SymbolRef{"PanelArt"}})
                         .build());
    }
    std::shared_ptr<SymbolLibrary> library;
};
}  // namespace

TEST_F(ComponentTest, APlacedComponentSeesItsChildrenInItsConstructorAndGetsParametersBeforeFrameOnesAction) {
    auto screen = library->build("Screen");
    auto logo = screen->asContainer()->childByNameAs<FitLogo>("logo");
    ASSERT_TRUE(logo);
    // Just displayArea_mc is on frame 1; the child named hit comes in on frame 2.
    EXPECT_EQ(logo->childrenInConstructor, 1);
    EXPECT_TRUE(logo->areaInConstructor);
    EXPECT_DOUBLE_EQ(logo->maxWidth, 120);
    EXPECT_TRUE(logo->playingWhenSet);  // frame 1's stop had not run yet
    EXPECT_FALSE(logo->isPlaying());    // and ran afterwards
    EXPECT_EQ(logo->nameWhenSet, "logo");
    EXPECT_FALSE(logo->onStageWhenSet);
    // The position comes from the placement's key in Screen, so the instance is posed like any
    // other placed child.
    EXPECT_DOUBLE_EQ(logo->x(), 330);

    auto panel = screen->asContainer()->childByNameAs<Panel>("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->buttonsInConstructor, 2);

    // Its own timeline works as any clip's.
    logo->stopAt(2);
    EXPECT_NE(logo->childByName("hit"), nullptr);
    // The child from frame 1 keeps its place at the bottom, with hit added above it.
    EXPECT_EQ(logo->childByName("displayArea_mc"), logo->childAt(0));
}

TEST_F(ComponentTest, BoundClassesMustBeRegisteredSprites) {
    // Adding accepts a binding without looking the class up; the build finds the trouble. Ghost
    // names a class nobody registered, and Wrong names a registered one that is no sprite.
    library->add(SymbolBuilder("Ghost").boundTo("test.Unknown").build());
    library->add(SymbolBuilder("Wrong").boundTo("test.NotArt").build());
    for (const char* symbol : {"Ghost", "Wrong"}) {
        try {
            (void)library->build(symbol);
            ADD_FAILURE() << symbol << " built";
        } catch (const Error& e) {
            // The symbol's name in the message tells which art is bound wrongly.
            EXPECT_NE(std::string(e.what()).find(symbol), std::string::npos) << e.what();
        }
    }
    // A failed build leaves nothing behind for the next sprite made.
    auto plain = make<Sprite>();
    // Component constructors get their children without being passed them, so children still
    // waiting after a failed build could end up in this unrelated sprite.
    EXPECT_EQ(plain->numChildren(), 0);
}
