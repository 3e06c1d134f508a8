#pragma once
// A two-dimensional vector of reals. Operations named with Angle, ending in a
// capital D, `angle` and `angleBetween` work in degrees; those with Radian in
// radians. A positive rotation maps (x, y) to (x·cos a − y·sin a,
// y·cos a + x·sin a): clockwise on the stage, whose y axis points down.
// Dividing by 0 divides by 0.0001 instead.
#include <numbers>
#include <string>

namespace mirel {

class mVector {
public:
    static constexpr double PI_OVER_ONE_EIGHTY = std::numbers::pi / 180.0;

    double x = 0;
    double y = 0;

    explicit mVector(double px = 0, double py = 0) : x(px), y(py) {}

    // --- New vectors (this one unchanged) ---
    [[nodiscard]] mVector plus(const mVector& v) const;
    [[nodiscard]] mVector minus(const mVector& v) const;
    // Component by component: (x·v.x, y·v.y).
    [[nodiscard]] mVector times(const mVector& v) const;
    [[nodiscard]] mVector mult(double s) const;
    [[nodiscard]] mVector div(double s) const;
    [[nodiscard]] mVector negate() const;
    [[nodiscard]] mVector clone() const;
    // (−y, x)
    [[nodiscard]] mVector getNormal() const;
    // The zero vector gives (0, 0).
    [[nodiscard]] mVector normalize() const;
    [[nodiscard]] mVector rotateAngle(double ang) const;
    [[nodiscard]] mVector rotateRadian(double radian) const;
    // This point turned about targetPoint.
    [[nodiscard]] mVector rotateAngleForTarget(double ang, const mVector& targetPoint) const;
    [[nodiscard]] mVector rotateRadianForTarget(double radian, const mVector& targetPoint) const;

    // --- In place ---
    mVector& plusEquals(const mVector& v);
    mVector& minusEquals(const mVector& v);
    mVector& multEquals(double s);
    mVector& divEquals(double s);
    void negateEquals();
    mVector& copyFrom(const mVector& v);
    void setTo(double px, double py);
    mVector& rotateAngleEquals(double ang);
    mVector& rotateRadianEquals(double radian);
    mVector& rotateAngleForTargetEquals(double ang, const mVector& targetPoint);
    mVector& rotateRadianForTargetEquals(double radian, const mVector& targetPoint);

    // --- Measures and tests ---
    [[nodiscard]] double dot(const mVector& v) const;
    [[nodiscard]] double cross(const mVector& v) const;
    // Exact comparisons.
    [[nodiscard]] bool isNormalTo(const mVector& v) const;
    [[nodiscard]] bool compare(const mVector& v) const;
    [[nodiscard]] double length() const;
    // Keeps the direction; a zero vector becomes (L, 0).
    void setLength(double L);
    [[nodiscard]] double distance(const mVector& v) const;
    // Degrees, −180 to 180.
    [[nodiscard]] double angle() const;
    // Keeps the length.
    void setAngle(double a);
    // 0 to 180 degrees; the quotient is held in [−1, 1] so that rounding never
    // turns parallel vectors into "not a number". A zero vector has no angle (NaN).
    [[nodiscard]] double angleBetween(const mVector& v) const;
    [[nodiscard]] double radianBetween(const mVector& v) const;
    // "[x, y]", each to the nearest thousandth (halves up), shortest form: [1.235, -2].
    [[nodiscard]] std::string toString() const;

private:
    [[nodiscard]] double cosineBetween(const mVector& v) const;
    static constexpr const char* VERSION = "v1.20.201110211527";
};

}  // namespace mirel
