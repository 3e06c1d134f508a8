/*
 * Wraps the standard math functions so that angles go in and come out in degrees. Forward
 * functions scale the angle before the call, inverse ones scale the result after it. Nothing is
 * stored, so calls may come in any order.
 */
#include "game/devutils/TF_Class.h"

#include <cmath>
#include <numbers>

#include "game/devutils/mVector.h"

namespace mirel {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;
}  // namespace

double TF_Class::sinD(double angle) { return std::sin(angle * kDegToRad); }
double TF_Class::cosD(double angle) { return std::cos(angle * kDegToRad); }
double TF_Class::tanD(double angle) { return std::tan(angle * kDegToRad); }
double TF_Class::asinD(double ratio) { return std::asin(ratio) * kRadToDeg; }
// A ratio outside −1 to 1 gives NaN, so mVector clamps its cosine before calling this.
double TF_Class::acosD(double ratio) { return std::acos(ratio) * kRadToDeg; }
double TF_Class::atanD(double ratio) { return std::atan(ratio) * kRadToDeg; }
double TF_Class::atan2D(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

double TF_Class::degreesToRadians(double angle) { return angle * kDegToRad; }
double TF_Class::radiansToDegrees(double angle) { return angle * kRadToDeg; }

double TF_Class::distance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double TF_Class::angleOfLine(double x1, double y1, double x2, double y2) { return atan2D(y2 - y1, x2 - x1); }

TF_Class::Polar TF_Class::cartesianToPolar(const mVector& p) { return {p.length(), atan2D(p.y, p.x)}; }

double TF_Class::fixAngle(double angle) {
    double r = std::fmod(angle, 360.0);
    // The remainder keeps the sign of the angle: −190 is still −190 here, and one added turn makes
    // it 170.
    if (r < 0) r += 360.0;
    return r;
}

double TF_Class::FormatAngle(double r) {
    r = std::fmod(r, 360.0);
    // One turn is enough, because the remainder lies between −360 and 360: 190 becomes −170. Both
    // 180 and −180 stay as they are.
    if (r > 180.0) r -= 360.0;
    else if (r < -180.0) r += 360.0;
    return r;
}

double TF_Class::FormatAngle90(double r) {
    r = std::fmod(r, 180.0);
    if (r > 90.0) r = 180.0 - r;
    else if (r < -90.0) r += 180.0;
    return r;
}

}  // namespace mirel
