#pragma once
// Small stand-ins for display objects: a box with named numbers and a clip with
// labelled frames that records the frames it enters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Object.h"
#include "runtime/core/Properties.h"
#include "runtime/tween/Tweens.h"

namespace tweenfakes {

class Box : public rt::Object, public rt::NumericProperties {
public:
    explicit Box(double x = 0) { values_["x"] = x; }

    [[nodiscard]] std::optional<double> numberProperty(const std::string& name) const override {
        auto found = values_.find(name);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    bool setNumberProperty(const std::string& name, double value) override {
        auto found = values_.find(name);
        if (found == values_.end()) return false;
        found->second = value;
        writes.emplace_back(name, value);
        return true;
    }
    [[nodiscard]] double x() const { return values_.at("x"); }
    [[nodiscard]] double y() const { return values_.at("y"); }

    std::vector<std::pair<std::string, double>> writes;

private:
    std::map<std::string, double> values_{{"x", 0}, {"y", 0}, {"alpha", 1}};
};

// Like a clip: a goto to another frame enters it (recorded, then its action
// runs); a goto to the frame shown only stops the clip.
class Clip : public rt::Object, public rt::NumericProperties, public rt::FrameTarget {
public:
    Clip(int totalFrames, std::map<std::string, int> labels) : total_(totalFrames), labels_(std::move(labels)) {}

    [[nodiscard]] int currentFrameNumber() const override { return frame_; }
    [[nodiscard]] int totalFrameCount() const override { return total_; }
    [[nodiscard]] std::optional<int> frameNumberOfLabel(const std::string& label) const override {
        auto found = labels_.find(label);
        if (found == labels_.end()) return std::nullopt;
        return found->second;
    }
    void stopAtFrameNumber(int frame) override {
        playing = false;
        if (frame == frame_) return;
        frame_ = frame;
        entered.push_back(frame);
        if (auto action = actions.find(frame); action != actions.end()) action->second();
    }
    void stopAt(const std::string& label) { stopAtFrameNumber(labels_.at(label)); }

    [[nodiscard]] std::optional<double> numberProperty(const std::string& name) const override {
        if (name == "x") return x_;
        return std::nullopt;
    }
    bool setNumberProperty(const std::string& name, double value) override {
        if (name != "x") return false;
        x_ = value;
        return true;
    }

    bool playing = true;
    std::vector<int> entered;
    std::map<int, std::function<void()>> actions;

private:
    int total_;
    std::map<std::string, int> labels_;
    int frame_ = 1;
    double x_ = 0;
};

inline rt::Tweens& tweens() { return rt::Tweens::instance(); }

// One tick as the host runs it, as far as tweens care: timers and delays, then tweens.
inline void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
        rt::Clock::instance().tick();
        tweens().step();
    }
}

class TweenTest : public ::testing::Test {
protected:
    // The clock, the tweens and the boundary start fresh in every test
    // (tests/support/RuntimeReset.h).
};

}  // namespace tweenfakes
