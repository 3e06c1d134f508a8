#pragma once
// Trigonometry in degrees, and the angle foldings the vector math relies on.
// All operations are static.
namespace mirel {

class mVector;

class TF_Class {
public:
    // A length and a direction: r, and t in degrees (−180 to 180).
    struct Polar {
        double r = 0;
        double t = 0;
    };

    [[nodiscard]] static double sinD(double angle);
    [[nodiscard]] static double cosD(double angle);
    [[nodiscard]] static double tanD(double angle);
    [[nodiscard]] static double asinD(double ratio);
    [[nodiscard]] static double acosD(double ratio);
    [[nodiscard]] static double atanD(double ratio);
    // The direction of (x, y) in degrees, −180 to 180, 0 along +x, positive towards +y.
    [[nodiscard]] static double atan2D(double y, double x);

    [[nodiscard]] static double degreesToRadians(double angle);
    [[nodiscard]] static double radiansToDegrees(double angle);

    [[nodiscard]] static double distance(double x1, double y1, double x2, double y2);
    [[nodiscard]] static double angleOfLine(double x1, double y1, double x2, double y2);
    [[nodiscard]] static Polar cartesianToPolar(const mVector& p);

    // The foldings take the remainder with the sign of the dividend
    // (−190 modulo 360 is −190) and then bring it into range:
    // [0, 360)
    [[nodiscard]] static double fixAngle(double angle);
    // [−180, 180]
    [[nodiscard]] static double FormatAngle(double r);
    // [−90, 90], mirrored about ±90
    [[nodiscard]] static double FormatAngle90(double r);

private:
    static constexpr const char* VERSION = "v1.17.201103311553";
};

}  // namespace mirel
