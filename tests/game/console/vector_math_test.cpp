// The vector math of the utility library: mVector's operations and TF_Class's
// trigonometry in degrees and angle foldings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/devutils/TF_Class.h"
#include "game/devutils/mVector.h"

namespace console_test {
namespace {

using mirel::mVector;
using mirel::TF_Class;

// Checks the vector and angle helpers against results worked out by hand, largely through tables
// of cases run in a loop. Operations that return a new vector run while their table is built;
// those that change a vector in place are kept as callables, so each gets a fresh one.
// Whole-number results are mostly compared exactly, while division, rotation and trigonometry get
// a tolerance.
constexpr double kEps = 1e-9;

void expectNear(const mVector& v, double x, double y) {
    EXPECT_NEAR(v.x, x, kEps);
    EXPECT_NEAR(v.y, y, kEps);
}

TEST(VectorMath, OperationsThatMakeANewVectorLeaveTheirOwnAlone) {
    const mVector a(3, 4);
    const mVector b(1, -2);
    struct Case {
        const char* operation;
        mVector result;
        double x, y;
    };
    // A divisor of 0 acts as 0.0001, so 0.01 gives 100. A quarter turn maps (x, y) to (−y, x), as
    // getNormal does. Turning about a target rotates the offset from it: (2, 1) about (1, 1) has
    // offset (1, 0), which half a turn makes (−1, 0), landing on (0, 1).
    const std::vector<Case> cases = {
        {"plus", a.plus(b), 4, 2},
        {"minus", a.minus(b), 2, 6},
        {"times", a.times(b), 3, -8},
        {"mult", a.mult(2), 6, 8},
        {"div", a.div(2), 1.5, 2},
        {"div by 0", mVector(0.01, 0.02).div(0), 100, 200},
        {"negate", a.negate(), -3, -4},
        {"clone", a.clone(), 3, 4},
        {"getNormal", a.getNormal(), -4, 3},
        {"normalize", a.normalize(), 0.6, 0.8},
        {"normalize the zero vector", mVector().normalize(), 0, 0},
        {"rotateAngle 90: below the origin on the stage", mVector(1, 0).rotateAngle(90), 0, 1},
        {"rotateRadian pi", mVector(1, 0).rotateRadian(M_PI), -1, 0},
        {"rotateAngleForTarget 180 about (1, 1)", mVector(2, 1).rotateAngleForTarget(180, mVector(1, 1)), 0, 1},
        {"rotateRadianForTarget pi/2 about (1, 1)", mVector(2, 1).rotateRadianForTarget(M_PI / 2, mVector(1, 1)), 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        expectNear(c.result, c.x, c.y);
    }
    EXPECT_TRUE(a.compare(mVector(3, 4)));
}

TEST(VectorMath, OperationsInPlaceChangeAndReturnTheSameVector) {
    struct Case {
        const char* operation;
        // Hands back the address of what the operation returned, so the loop can tell a reference
        // to v itself from one to another vector.
        std::function<mVector*(mVector&)> apply;
        double x, y;
    };
    const mVector b(1, -2);
    const std::vector<Case> cases = {
        {"plusEquals", [&](mVector& v) { return &v.plusEquals(b); }, 201, 38},
        {"minusEquals", [&](mVector& v) { return &v.minusEquals(b); }, 199, 42},
        {"multEquals 0.5", [](mVector& v) { return &v.multEquals(0.5); }, 100, 20},
        {"divEquals 0", [](mVector& v) { return &v.divEquals(0); }, 2000000, 400000},
        {"copyFrom", [&](mVector& v) { return &v.copyFrom(b); }, 1, -2},
        {"rotateAngleEquals 90", [](mVector& v) { return &v.rotateAngleEquals(90); }, -40, 200},
        {"rotateRadianEquals pi", [](mVector& v) { return &v.rotateRadianEquals(M_PI); }, -200, -40},
        {"rotateAngleForTargetEquals 180",
         [](mVector& v) { return &v.rotateAngleForTargetEquals(180, mVector(100, 0)); }, 0, -40},
        {"rotateRadianForTargetEquals pi",
         [](mVector& v) { return &v.rotateRadianForTargetEquals(M_PI, mVector(100, 0)); }, 0, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        mVector v(200, 40);
        EXPECT_EQ(c.apply(v), &v);
        // The results reach 2000000, where neighbouring doubles lie about 2e-10 apart; kEps would
        // leave room for only a few rounding steps.
        EXPECT_NEAR(v.x, c.x, 1e-6);
        EXPECT_NEAR(v.y, c.y, 1e-6);
    }
    mVector v(200, 40);
    v.negateEquals();
    expectNear(v, -200, -40);
    v.setTo(7, 8);
    expectNear(v, 7, 8);
}

TEST(VectorMath, MeasuresAndTests) {
    const mVector a(3, 4);
    EXPECT_EQ(a.dot(mVector(2, 1)), 10);
    EXPECT_EQ(a.cross(mVector(2, 1)), -5);
    // Perpendicular means a dot product of 0: 3 · −4 + 4 · 3 = 0. The next case gives about 4e-7
    // and must already fail, so a tolerance that wide would break it.
    EXPECT_TRUE(a.isNormalTo(mVector(-4, 3)));
    EXPECT_FALSE(a.isNormalTo(mVector(-4, 3.0000001)));
    EXPECT_FALSE(a.compare(mVector(3, 4.0000001)));
    EXPECT_EQ(a.length(), 5);
    EXPECT_EQ(a.distance(mVector(0, 0)), 5);
    EXPECT_NEAR(mVector(0, -1).angle(), -90, kEps);
    EXPECT_NEAR(mVector(-1, 0).angle(), 180, kEps);

    // A zero vector has no direction to keep, so the new length goes along the x axis.
    mVector zero;
    zero.setLength(5);
    expectNear(zero, 5, 0);
    mVector kept(3, 4);
    kept.setLength(5);
    expectNear(kept, 3, 4);
    mVector doubled(3, 4);
    doubled.setLength(10);
    expectNear(doubled, 6, 8);

    mVector turned(3, 4);
    turned.setAngle(90);
    expectNear(turned, 0, 5);
}

TEST(VectorMath, AngleBetweenParallelAndOppositeVectorsIsNeverNotANumber) {
    // Rounding pushes the quotient of these pairs just past ±1.
    struct Case {
        mVector a, b;
        double degrees;
    };
    std::vector<Case> cases = {
        {mVector(1, 1), mVector(2, 2), 0},
        {mVector(1, 1), mVector(-2, -2), 180},
        {mVector(3, 4), mVector(4, 3), 16.2602047},
        {mVector(1, 0), mVector(0, 5), 90},
    };
    // Search pairs whose unclamped quotient falls outside [−1, 1].
    int pushedPast = 0;
    // b is a times k, so the exact quotient is 1 or −1 and only rounding can take it further. The
    // limit is tested before both factors are tried, so as many as seven pairs may be added.
    for (int i = 1; i <= 200 && pushedPast < 6; ++i) {
        const mVector a(0.1 * i, 0.3 * i + 0.7);
        for (double k : {3.7, -2.9}) {
            const mVector b = a.mult(k);
            const double q = a.dot(b) / (a.length() * b.length());
            // acos gives NaN outside −1 to 1, so these pairs show whether angleBetween limits the
            // quotient first.
            if (std::abs(q) > 1) {
                cases.push_back({a, b, k > 0 ? 0.0 : 180.0});
                ++pushedPast;
            }
        }
    }
    // Without such a pair the loop below could pass even if the quotient were not limited.
    EXPECT_GT(pushedPast, 0) << "the table holds pairs that rounding pushes past ±1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toString() + " " + c.b.toString());
        const double angle = c.a.angleBetween(c.b);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.degrees, 1e-5);  // acos is steep near ±1
        // Near 1, an error of 1e-16 in the cosine moves the angle by about 1.4e-8 radians, or 8e-7
        // degrees, hence tolerances wider than kEps.
        EXPECT_NEAR(c.a.radianBetween(c.b), c.degrees * M_PI / 180, 1e-7);
    }
    // The quotient here is 0 / 0, and limiting it must not turn it into a number.
    EXPECT_TRUE(std::isnan(mVector().angleBetween(mVector(1, 0)))) << "a zero vector has no angle";
}

TEST(VectorMath, TextFormRoundsToThousandths) {
    // Trailing zeros are dropped, and a small negative value that rounds away prints as 0 without
    // a minus sign.
    const std::vector<std::pair<mVector, std::string>> table = {
        {mVector(1.23456, -2), "[1.235, -2]"},    {mVector(0, 0), "[0, 0]"},
        {mVector(0.0005, -0.0005), "[0.001, 0]"},  // halves towards positive infinity
        {mVector(100, 20.1), "[100, 20.1]"},      {mVector(-1.0004, 1e-7), "[-1, 0]"},
    };
    for (const auto& [v, text] : table) EXPECT_EQ(v.toString(), text);
}

TEST(VectorMath, TrigonometryInDegrees) {
    EXPECT_NEAR(TF_Class::sinD(30), 0.5, kEps);
    EXPECT_NEAR(TF_Class::cosD(60), 0.5, kEps);
    EXPECT_NEAR(TF_Class::tanD(45), 1, kEps);
    EXPECT_NEAR(TF_Class::asinD(0.5), 30, kEps);
    EXPECT_NEAR(TF_Class::acosD(0.5), 60, kEps);
    EXPECT_NEAR(TF_Class::atanD(1), 45, kEps);
    EXPECT_NEAR(TF_Class::atan2D(1, 0), 90, kEps);
    EXPECT_NEAR(TF_Class::atan2D(0, -1), 180, kEps);
    EXPECT_NEAR(TF_Class::degreesToRadians(180), M_PI, kEps);
    EXPECT_NEAR(TF_Class::radiansToDegrees(M_PI / 2), 90, kEps);
    EXPECT_EQ(TF_Class::distance(1, 1, 4, 5), 5);
    EXPECT_NEAR(TF_Class::angleOfLine(0, 0, -1, 0), 180, kEps);
    const auto polar = TF_Class::cartesianToPolar(mVector(0, -2));
    EXPECT_EQ(polar.r, 2);
    EXPECT_NEAR(polar.t, -90, kEps);
}

TEST(VectorMath, AngleFoldings) {
    struct Case {
        double angle, fixed, formatted, formatted90;
    };
    // fixAngle folds into 0 up to but not including 360. FormatAngle folds into −180 to 180 and
    // keeps either end, so −180 stays while 540 becomes 180. FormatAngle90 stays within −90 to 90:
    // 100 and −100 both give 80, and 270 gives 90 where FormatAngle gives −90.
    const std::vector<Case> table = {
        {-30, 330, -30, -30},  {725, 5, 5, 5},        {360, 0, 0, 0},       {190, 190, -170, 10},
        {-190, 170, 170, -10}, {180, 180, 180, 0},    {-180, 180, -180, 0}, {540, 180, 180, 0},
        {100, 100, 100, 80},   {-100, 260, -100, 80}, {135, 135, 135, 45},  {-135, 225, -135, 45},
        {270, 270, -90, 90},   {-270, 90, 90, -90},   {90, 90, 90, 90},     {-90, 270, -90, -90},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(TF_Class::fixAngle(c.angle), c.fixed);
        EXPECT_EQ(TF_Class::FormatAngle(c.angle), c.formatted);
        EXPECT_EQ(TF_Class::FormatAngle90(c.angle), c.formatted90);
    }
}

}  // namespace
}  // namespace console_test
