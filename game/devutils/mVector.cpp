/*
 * Does plane vector arithmetic on a pair of doubles, either returning a new vector or changing
 * this one. The rotating in-place forms compute a complete new vector first and then copy it in,
 * so both share one formula. Turning about a point reduces to a shift, a turn about the origin and
 * a shift back. Lengths and divisions by zero are handled apart, so that a zero vector mostly
 * yields numbers instead of NaN.
 */
#include "game/devutils/mVector.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/devutils/TF_Class.h"

namespace mirel {

namespace {
constexpr double kInsteadOfZero = 0.0001;

// Only an exact zero is replaced, −0 included; a tiny divisor is used as it is. Dividing (5, 0) by
// 0 thus gives (50000, 0), not infinity.
double divisor(double s) { return s == 0 ? kInsteadOfZero : s; }

// To the nearest thousandth, halves towards positive infinity, in its shortest
// decimal form.
std::string thousandths(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Adding a half before the floor sends ties upwards for both signs: 0.0625 gives 0.063, while
    // −0.0625 gives −0.062.
    const double rounded = std::floor(v * 1000.0 + 0.5) / 1000.0;
    if (rounded == 0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    if (ec != std::errc()) return std::to_string(rounded);
    // std::to_chars writes no terminating zero, so the end pointer sets the length of the text.
    return std::string(buffer, end);
}
}  // namespace

mVector mVector::plus(const mVector& v) const { return mVector(x + v.x, y + v.y); }
mVector mVector::minus(const mVector& v) const { return mVector(x - v.x, y - v.y); }
mVector mVector::times(const mVector& v) const { return mVector(x * v.x, y * v.y); }
mVector mVector::mult(double s) const { return mVector(x * s, y * s); }
mVector mVector::div(double s) const {
    const double d = divisor(s);
    return mVector(x / d, y / d);
}
mVector mVector::negate() const { return mVector(-x, -y); }
mVector mVector::clone() const { return mVector(x, y); }
mVector mVector::getNormal() const { return mVector(-y, x); }

mVector mVector::normalize() const {
    const double len = length();
    const double d = len == 0 ? kInsteadOfZero : len;
    return mVector(x / d, y / d);
}

mVector mVector::rotateAngle(double ang) const { return rotateRadian(ang * PI_OVER_ONE_EIGHTY); }

mVector mVector::rotateRadian(double radian) const {
    const double c = std::cos(radian);
    const double s = std::sin(radian);
    // Both components need the old x and y, so they are computed together into a new vector: (1,
    // 0) turned by 90 degrees gives (0, 1), up to rounding.
    return mVector(x * c - y * s, y * c + x * s);
}

mVector mVector::rotateAngleForTarget(double ang, const mVector& targetPoint) const {
    return minus(targetPoint).rotateAngle(ang).plus(targetPoint);
}

mVector mVector::rotateRadianForTarget(double radian, const mVector& targetPoint) const {
    return minus(targetPoint).rotateRadian(radian).plus(targetPoint);
}

mVector& mVector::plusEquals(const mVector& v) {
    x += v.x;
    y += v.y;
    return *this;
}

mVector& mVector::minusEquals(const mVector& v) {
    x -= v.x;
    y -= v.y;
    return *this;
}

mVector& mVector::multEquals(double s) {
    x *= s;
    y *= s;
    return *this;
}

mVector& mVector::divEquals(double s) {
    const double d = divisor(s);
    x /= d;
    y /= d;
    return *this;
}

void mVector::negateEquals() {
    x = -x;
    y = -y;
}

mVector& mVector::copyFrom(const mVector& v) {
    x = v.x;
    y = v.y;
    return *this;
}

void mVector::setTo(double px, double py) {
    x = px;
    y = py;
}

mVector& mVector::rotateAngleEquals(double ang) { return copyFrom(rotateAngle(ang)); }
mVector& mVector::rotateRadianEquals(double radian) { return copyFrom(rotateRadian(radian)); }
mVector& mVector::rotateAngleForTargetEquals(double ang, const mVector& targetPoint) {
    // The result is complete before x or y is written, so targetPoint may even be this vector.
    return copyFrom(rotateAngleForTarget(ang, targetPoint));
}
mVector& mVector::rotateRadianForTargetEquals(double radian, const mVector& targetPoint) {
    return copyFrom(rotateRadianForTarget(radian, targetPoint));
}

double mVector::dot(const mVector& v) const { return x * v.x + y * v.y; }
// The sign tells the side: (1, 0) with (0, 1) gives 1, and swapping the two gives −1.
double mVector::cross(const mVector& v) const { return x * v.y - y * v.x; }
bool mVector::isNormalTo(const mVector& v) const { return dot(v) == 0; }
bool mVector::compare(const mVector& v) const { return x == v.x && y == v.y; }
double mVector::length() const { return std::sqrt(x * x + y * y); }

void mVector::setLength(double L) {
    const double len = length();
    if (len != 0) {
        // Scaling both components keeps their ratio: (3, 4) set to 10 is multiplied by 2 and
        // becomes (6, 8). A negative L reverses the direction.
        multEquals(L / len);
    } else {
        x = L;
    }
}

double mVector::distance(const mVector& v) const { return minus(v).length(); }
double mVector::angle() const { return TF_Class::atan2D(y, x); }

void mVector::setAngle(double a) {
    // The length has to be read before x is overwritten, since it depends on both components.
    const double r = length();
    x = r * TF_Class::cosD(a);
    y = r * TF_Class::sinD(a);
}

double mVector::cosineBetween(const mVector& v) const {
    const double q = dot(v) / (length() * v.length());
    // Rounding can push the quotient slightly past 1, where acos would return NaN. A quotient that
    // is NaN already, such as 0 / 0 from a zero vector, is passed on unclamped.
    return std::isnan(q) ? q : std::clamp(q, -1.0, 1.0);
}

double mVector::angleBetween(const mVector& v) const { return TF_Class::acosD(cosineBetween(v)); }
double mVector::radianBetween(const mVector& v) const { return std::acos(cosineBetween(v)); }

std::string mVector::toString() const { return "[" + thousandths(x) + ", " + thousandths(y) + "]"; }

}  // namespace mirel
