#pragma once
// A sprite with numbered (from 1) and labelled frames and a timeline that plays
// or stops.
//
// Entering another frame (by a goto or by playing): the children the timeline
// places there exist first, then the frame's action runs, all before the call
// returns. A goto to the frame shown only sets playing or stopped.
//
// Timeline children: a child placed on consecutive frames is one instance over
// that span, keeping whatever code did to it. The timeline never removes
// children code added; it removes its own children absent from the frame
// reached, and re-entering a span makes a new instance. New ones go in at their
// authored depth (just above the nearest timeline child beneath, so below code
// added children above that one). A child that code removed or moved to another
// parent is not restored while its span lasts. Once code writes a child's x, y,
// scale, rotation or alpha (also through width/height or a tween), the timeline
// stops animating that property of it; it never sets visibility, mouse
// switches or a child's frame.
//
// Clips made from a multi-frame symbol play from frame 1, one frame a tick,
// looping, until stopped; a one-frame clip never re-enters its frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Properties.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Symbol.h"

namespace rt {

class Clip : public Sprite, public FrameTarget {
public:
    // Takes the symbol being built by SymbolLibrary::build, if any; else a
    // one-frame clip without content.
    Clip();
    ~Clip() override;
    void init() override;
    // Stops, empties every frame action and forgets the timeline's children.
    void destroy() override;
    [[nodiscard]] const char* kindName() const override { return "Clip"; }

    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // A frame above the last goes to the last, below 1 to 1. A label missing
    // throws ArgumentError naming the clip (instance name and symbol) and the label.
    void stopAt(int frame);
    void stopAt(const std::string& label);
    void playFrom(int frame);
    void playFrom(const std::string& label);
    // Both stop; they stay at the last / first frame.
    void nextFrame();
    void prevFrame();

    // The label in force: this frame's or the nearest earlier one's.
    [[nodiscard]] std::optional<std::string> currentLabel() const;
    // Only the current frame's own label.
    [[nodiscard]] std::optional<std::string> currentFrameLabel() const;
    [[nodiscard]] std::optional<int> frameOfLabel(const std::string& label) const;
    // By frame.
    [[nodiscard]] const std::vector<FrameLabel>& labels() const;

    // One action slot per frame (1 … totalFrames; others are ignored). Setting
    // replaces what is there, an authored action too; setting the slot of the
    // frame shown runs the action once, at once.
    void setFrameAction(int frame, std::function<void()> action);
    void clearFrameAction(int frame);
    [[nodiscard]] bool hasFrameAction(int frame) const;

    // The symbol the clip was built from (null for a clip made without one).
    [[nodiscard]] const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }
    [[nodiscard]] std::string symbolName() const { return symbol_ ? symbol_->name : std::string(); }

    // Step (2) of the tick: advances, in creation order, each clip that existed
    // at the start and is playing when its turn comes, on the stage or not.
    // Each clip's step runs through rt::atBoundary.
    static void advanceAll();
    // One frame of playing: to the next frame, back to 1 after the last.
    void advance();

    // Frame control for tweens.
    [[nodiscard]] int currentFrameNumber() const override { return currentFrame_; }
    [[nodiscard]] int totalFrameCount() const override { return totalFrames_; }
    [[nodiscard]] std::optional<int> frameNumberOfLabel(const std::string& label) const override {
        return frameOfLabel(label);
    }
    void stopAtFrameNumber(int frame) override { stopAt(frame); }

private:
    friend class SymbolLibrary;
    using Action = std::variant<std::monostate, FrameAction, std::function<void()>>;
    struct TimelineChild {
        std::size_t depth;                    // index in the symbol's placements by depth
        std::weak_ptr<DisplayObject> object;  // the instance of this span
    };

    void gotoFrame(int frame);
    int frameOf(const std::string& label) const;  // throws when missing
    void runAction(int frame);
    // The action of a frame, none when it has none; the slot of one, made when missing.
    [[nodiscard]] const Action* actionOn(int frame) const;
    Action& actionSlot(int frame);
    void updateChildren();
    void applyPose(DisplayObject& child, const Placement& placement, int frame) const;
    [[nodiscard]] bool ownsTimelineChild(const TimelineChild& t) const;
    // Runs frame 1's action when nothing has run or replaced it since the build.
    void runInitialAction();

    std::shared_ptr<const Symbol> symbol_;
    std::shared_ptr<const SymbolLibrary> library_;
    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool initialActionPending_ = false;
    std::uint64_t frameSerial_ = 0;  // raised on every frame entered: a nested goto supersedes the outer one
    std::vector<std::pair<int, Action>> actions_;  // by frame; only the frames that have one
    std::vector<TimelineChild> timeline_;          // live spans, by depth
};

}  // namespace rt
