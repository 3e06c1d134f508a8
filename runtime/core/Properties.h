#pragma once
// Named numeric properties and frame control, as the tween engine sees its
// targets. Display objects expose x, y, scaleX, scaleY, rotation, alpha, width
// and height; clips also implement FrameTarget. Any other object may expose
// properties of its own.
#include <optional>
#include <string>

namespace rt {

class NumericProperties {
public:
    virtual ~NumericProperties() = default;
    // The property's value, or none when the object has no such property.
    [[nodiscard]] virtual std::optional<double> numberProperty(const std::string& name) const = 0;
    // Sets it; false when the object has no such property.
    virtual bool setNumberProperty(const std::string& name, double value) = 0;
};

class FrameTarget {
public:
    virtual ~FrameTarget() = default;
    [[nodiscard]] virtual int currentFrameNumber() const = 0;
    [[nodiscard]] virtual int totalFrameCount() const = 0;
    // The frame that carries the label, or none.
    [[nodiscard]] virtual std::optional<int> frameNumberOfLabel(const std::string& label) const = 0;
    // Goes to the frame and stops there, running the actions of the frame entered.
    virtual void stopAtFrameNumber(int frame) = 0;
};

}  // namespace rt
