// Random numbers, the class registry and the error types.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"
#include "runtime/core/Object.h"
#include "runtime/core/Random.h"
#include "tests/support/RuntimeReset.h"

namespace {

// Each call advances the one shared generator, so results depend on the seed and on every draw
// made before.
std::vector<double> draws(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(rt::random());
    return out;
}

}  // namespace

TEST(Random, StaysWithinZeroAndOneNeverReachingOne) {
    // A fixed seed makes a failure repeatable.
    rt::seedRandom(20240601);
    for (double v : draws(20000)) {
        // ASSERT rather than EXPECT stops at the first bad value instead of reporting up to 20000
        // of them.
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Random, TheLargestDrawIsTheDoubleJustBelowOne) {
    // Dividing a whole 64-bit draw by 2^64 rounds the top values up to 1.0;
    // 53 bits fit a double exactly, so the top draw stays just below it.
    EXPECT_EQ(static_cast<double>(std::numeric_limits<std::uint64_t>::max()) * 0x1.0p-64, 1.0);
    // With all 64 bits set, the 53 bits used give (2^53 - 1) / 2^53, the nearest double below 1.0.
    EXPECT_EQ(rt::randomFromBits(std::numeric_limits<std::uint64_t>::max()), std::nextafter(1.0, 0.0));
    EXPECT_EQ(rt::randomFromBits(0), 0.0);
    // Only the top bit is set: 2^63 / 2^64 = 0.5, which shows that the high bits carry the most
    // weight.
    EXPECT_EQ(rt::randomFromBits(std::uint64_t{1} << 63), 0.5);
}

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
    rt::seedRandom(7);
    const auto first = draws(50);
    rt::seedRandom(7);
    EXPECT_EQ(draws(50), first);
    // Another seed must give another sequence; otherwise a generator that ignored its seed would
    // pass the check above.
    rt::seedRandom(8);
    EXPECT_NE(draws(50), first);
}

TEST(Random, InjectedValuesComeFirstThenTheGeneratorResumesWhereItWas) {
    rt::seedRandom(7);
    // The reference run: what the generator gives from this seed when nothing is injected.
    const auto seeded = draws(3);

    rt::seedRandom(7);
    rt::injectRandom({0.25, 0.999, 0.0});
    // A second injection queues behind the first and does not replace it, so 0.5 comes out fourth.
    rt::injectRandom({0.5});
    // Seven draws take the four injected values, then three generated ones. The fifth draw equals
    // seeded[0], so the injected values did not advance the generator.
    EXPECT_EQ(draws(7), (std::vector<double>{0.25, 0.999, 0.0, 0.5, seeded[0], seeded[1], seeded[2]}));
}

namespace {

// Nothing in C++ makes this class abstract. It counts as abstract in these tests because it is
// registered with registerBase.
class AbstractRootClass : public rt::Object {};
class Root : public AbstractRootClass {
public:
    // Leaves a trace that init ran, which the constructor alone would not.
    void init() override { initialised = true; }
    bool initialised = false;
};
class UILoading : public rt::Object {
public:
    explicit UILoading(std::string title) : title(std::move(title)) {}
    std::string title;
};
// One field each of type double, string and bool, so the setters can be tried with three kinds of
// value.
class Logo : public rt::Object {
public:
    double maxWidth = 0;
    std::string position;
    bool reInitWhenAddToStage = false;
};

// Each test registers under names of its own; the reset between tests
// (tests/support/RuntimeReset.h) takes them away again.
class Registry : public ::testing::Test {
protected:
    // The registry is a single shared instance, so what a test registers stays there until it is
    // removed or reset.
    static rt::ClassRegistry& reg() { return rt::ClassRegistry::instance(); }
    template <class T>
    static void registerClass(const std::string& name) {
        reg().registerClass<T>(name);
    }
    template <class T>
    static void registerBase(const std::string& name) {
        reg().registerBase<T>(name);
    }
    static void setConstant(const std::string& cls, const std::string& name, rt::Value v) {
        reg().setConstant(cls, name, std::move(v));
    }
    // Matches the setter signature, so it can be registered by name. std::get does not convert: a
    // value holding an integer would throw instead of becoming a double.
    static void setMaxWidth(Logo& l, const rt::Value& v) { l.maxWidth = std::get<double>(v); }
};

}  // namespace

TEST_F(Registry, CreatesARegisteredClassByNameAndRunsItsInit) {
    registerClass<Root>("test.Root");
    auto made = reg().create("test.Root");
    ASSERT_NE(made, nullptr);
    // create returns a pointer to the base class, so the cast also proves that the object really
    // is a Root.
    auto root = std::dynamic_pointer_cast<Root>(made);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->initialised);
    // The first object is still alive here, so the second cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(reg().create("test.Root"), made) << "a new object each time";
}

TEST_F(Registry, AFactoryReceivesTheCreationArguments) {
    // UILoading has no default constructor, so it is registered with a factory of its own. The
    // factory checks for empty arguments before it reads args[0].
    reg().registerClass<UILoading>("test.ui.UILoading", [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
        return rt::make<UILoading>(args.empty() ? std::string("none") : std::any_cast<std::string>(args[0]));
    });
    // The argument is wrapped in std::string because any_cast needs the exact type; a bare literal
    // would be stored as const char* and make the cast throw.
    auto loading = std::dynamic_pointer_cast<UILoading>(reg().create("test.ui.UILoading", {std::string("loading")}));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->title, "loading");
}

TEST_F(Registry, AnUnknownOrAbstractNameCreatesNothing) {
    // A base is known by name but has no way to be created, so has() answers true while create()
    // returns null.
    registerBase<AbstractRootClass>("test.AbstractRootClass");
    EXPECT_EQ(reg().create("can`t found the Main Class Main"), nullptr);
    EXPECT_EQ(reg().create("test.AbstractRootClass"), nullptr);
    EXPECT_TRUE(reg().has("test.AbstractRootClass"));
    EXPECT_FALSE(reg().has("test.Nothing"));

    registerClass<Root>("test.Gone");
    // After this the name behaves like one that was never registered.
    reg().unregister("test.Gone");
    EXPECT_EQ(reg().create("test.Gone"), nullptr);
}

TEST_F(Registry, TellsDerivationByTheBasesRegisteredName) {
    registerBase<AbstractRootClass>("test.AbstractRootClass");
    registerClass<Root>("test.Root");
    registerClass<Logo>("test.Logo");
    // The objects are made directly, not through create(), so isA has to judge them by their type
    // and not by how they came about.
    auto root = rt::make<Root>();
    auto logo = rt::make<Logo>();
    struct Case {
        // Refers to the objects above without owning them; they must outlive the table.
        const rt::Object& object;
        const char* base;
        bool expected;
    };
    const Case cases[] = {
        {*root, "test.AbstractRootClass", true},  {*root, "test.Root", true},
        {*logo, "test.AbstractRootClass", false}, {*logo, "test.Root", false},
        {*root, "test.NotRegistered", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        // A class counts as derived from itself, and a base name that was never registered gives
        // false instead of an error.
        EXPECT_EQ(reg().isA(c.object, c.base), c.expected);
    }
}

TEST_F(Registry, ConstantsAreReadByNameAndTypeAndCanBeRetypedOrRemoved) {
    // The C++ type of each value decides the kind stored: int64_t gives Int and double gives
    // Number. This is why the whole number is spelled out as std::int64_t.
    setConstant("test.Root", "GAME_FRAMERATE", std::int64_t{30});
    setConstant("test.Root", "GAME_WIDTH", 660.0);
    setConstant("test.Root", "MAIN_CLASS", std::string("Main"));
    setConstant("test.Root", "IS_DEBUG", false);

    EXPECT_EQ(reg().constantAs<std::int64_t>("test.Root", "GAME_FRAMERATE"), 30);
    EXPECT_EQ(reg().constantAs<double>("test.Root", "GAME_FRAMERATE"), std::nullopt) << "an Int is not a Number";
    EXPECT_EQ(reg().constantAs<double>("test.Root", "GAME_WIDTH"), 660.0);
    EXPECT_EQ(reg().constantAs<std::string>("test.Root", "MAIN_CLASS"), "Main");
    // The result is an optional that holds false, which is not the same as the empty one returned
    // for a missing constant.
    EXPECT_EQ(reg().constantAs<bool>("test.Root", "IS_DEBUG"), false);
    EXPECT_EQ(reg().constantAs<std::int64_t>("test.Root", "MISSING"), std::nullopt);
    // Constants belong to a class name, so the same constant name under another class finds
    // nothing.
    EXPECT_EQ(reg().constantAs<std::int64_t>("test.Other", "GAME_FRAMERATE"), std::nullopt);

    struct Kind {
        const char* name;
        rt::ValueKind kind;
        const char* kindName;
    };
    for (const auto& k :
         {Kind{"GAME_FRAMERATE", rt::ValueKind::Int, "Int"}, Kind{"GAME_WIDTH", rt::ValueKind::Number, "Number"},
          Kind{"MAIN_CLASS", rt::ValueKind::String, "String"}, Kind{"IS_DEBUG", rt::ValueKind::Boolean, "Boolean"}}) {
        SCOPED_TRACE(k.name);
        auto v = reg().constant("test.Root", k.name);
        // Has to stop the test here, because the next lines dereference the optional.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(rt::kindOf(*v), k.kind);
        EXPECT_STREQ(rt::kindName(rt::kindOf(*v)), k.kindName);
    }

    // A test retypes the frame rate to a non-whole number, then removes it.
    setConstant("test.Root", "GAME_FRAMERATE", 30.5);
    EXPECT_EQ(reg().constantAs<std::int64_t>("test.Root", "GAME_FRAMERATE"), std::nullopt);
    EXPECT_EQ(reg().constantAs<double>("test.Root", "GAME_FRAMERATE"), 30.5);
    reg().removeConstant("test.Root", "GAME_FRAMERATE");
    EXPECT_EQ(reg().constant("test.Root", "GAME_FRAMERATE"), std::nullopt);
    EXPECT_TRUE(reg().constant("test.Root", "GAME_WIDTH").has_value()) << "only that one is gone";
    reg().removeConstant("test.Root", "GAME_FRAMERATE");  // absent: nothing
    // A class name with no constants at all is accepted as well.
    reg().removeConstant("test.Nowhere", "X");
}

TEST_F(Registry, PropertySettersApplyPlacedParameters) {
    // Setters are found by class name and property name together, and each one unpacks the type
    // its field needs.
    reg().registerSetter<Logo>("test.Logo", "maxWidth",
                               [](Logo& l, const rt::Value& v) { l.maxWidth = std::get<double>(v); });
    reg().registerSetter<Logo>("test.Logo", "position",
                               [](Logo& l, const rt::Value& v) { l.position = std::get<std::string>(v); });
    reg().registerSetter<Logo>("test.Logo", "reInitWhenAddToStage",
                               [](Logo& l, const rt::Value& v) { l.reInitWhenAddToStage = std::get<bool>(v); });
    auto logo = rt::make<Logo>();

    // The result tells whether a setter was found for that class and property.
    EXPECT_TRUE(reg().setProperty(*logo, "test.Logo", "maxWidth", 200.0));
    EXPECT_TRUE(reg().setProperty(*logo, "test.Logo", "position", std::string("center")));
    EXPECT_TRUE(reg().setProperty(*logo, "test.Logo", "reInitWhenAddToStage", true));
    EXPECT_EQ(logo->maxWidth, 200.0);
    EXPECT_EQ(logo->position, "center");
    EXPECT_TRUE(logo->reInitWhenAddToStage);

    EXPECT_FALSE(reg().setProperty(*logo, "test.Logo", "noSuchParameter", 1.0));
    EXPECT_FALSE(reg().setProperty(*logo, "test.NoSuchClass", "maxWidth", 1.0));
    // Still 200.0 and not 1.0: the failed calls left the object untouched.
    EXPECT_EQ(logo->maxWidth, 200.0);
}

TEST_F(Registry, ASnapshotPutsBackWhatWasRegisteredChangedAndRemoved) {
    registerClass<Root>("test.Kept");
    setConstant("test.Root", "GAME_WIDTH", std::int64_t{660});
    reg().registerSetter<Logo>("test.Logo", "maxWidth", setMaxWidth);
    // Taken after the first registrations and before the changes. It must not follow later edits,
    // or restoring it would undo nothing.
    const auto before = reg().snapshot();

    // The changes cover a removed class, an added class, an overwritten constant, an added
    // constant and an added setter, so the restore has to work in both directions.
    reg().unregister("test.Kept");
    registerClass<Logo>("test.Added");
    setConstant("test.Root", "GAME_WIDTH", std::int64_t{1});
    setConstant("test.Root", "GAME_HEIGHT", std::int64_t{480});
    reg().registerSetter<Logo>("test.Logo", "position", [](Logo& l, const rt::Value&) { l.position = "moved"; });
    reg().restore(before);

    EXPECT_NE(reg().create("test.Kept"), nullptr);
    EXPECT_FALSE(reg().has("test.Added"));
    // Back to 660 from the overwritten 1; a restore that only filled in missing names would leave
    // the 1.
    EXPECT_EQ(reg().constantAs<std::int64_t>("test.Root", "GAME_WIDTH"), 660);
    EXPECT_EQ(reg().constant("test.Root", "GAME_HEIGHT"), std::nullopt);
    auto logo = rt::make<Logo>();
    EXPECT_TRUE(reg().setProperty(*logo, "test.Logo", "maxWidth", 120.0));
    // The setter added after the snapshot is gone, so the call fails and the text "moved" never
    // reaches the logo.
    EXPECT_FALSE(reg().setProperty(*logo, "test.Logo", "position", std::string("center")));
    EXPECT_EQ(logo->maxWidth, 120.0);
    EXPECT_EQ(logo->position, "");
}

TEST_F(Registry, TheResetBetweenTestsTakesAwayWhatATestAdded) {
    registerClass<Root>("test.Root");
    registerBase<AbstractRootClass>("test.AbstractRootClass");
    setConstant("test.Root", "GAME_WIDTH", std::int64_t{660});
    reg().registerSetter<Logo>("test.Logo", "maxWidth", setMaxWidth);

    // Called in mid-test so that its effect on classes, bases, constants and setters can be
    // checked directly.
    test_support::resetRuntime();

    EXPECT_FALSE(reg().has("test.Root"));
    EXPECT_FALSE(reg().has("test.AbstractRootClass"));
    EXPECT_EQ(reg().constant("test.Root", "GAME_WIDTH"), std::nullopt);
    auto logo = rt::make<Logo>();
    EXPECT_FALSE(reg().setProperty(*logo, "test.Logo", "maxWidth", 1.0));
    EXPECT_EQ(logo->maxWidth, 0.0);
}

TEST(Errors, CarryTheirMessageUnchanged) {
    struct Case {
        // Wrapped in a function so that each throw happens inside the try block below and not
        // while the table is built.
        std::function<void()> raise;
        const char* message;
    };
    const Case cases[] = {
        {[] { throw rt::Error("this.totalFrames<2"); }, "this.totalFrames<2"},
        {[] { throw rt::ArgumentError("can`t found the Main Class Main"); }, "can`t found the Main Class Main"},
        {[] { throw rt::VerifyError("Class Root need static const Int 'GAME_FRAMERATE'"); },
         "Class Root need static const Int 'GAME_FRAMERATE'"},
        {[] { throw rt::TypeError(""); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.raise();
            // Reached only when raise() returns normally; without it a case that threw nothing
            // would pass unnoticed.
            ADD_FAILURE() << "nothing thrown";
        } catch (const rt::Error& e) {  // every kind is caught as an Error
            // Compares the characters, not the pointers, so the error may keep its own copy of the
            // message.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
