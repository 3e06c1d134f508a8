#pragma once
// The structure clips and containers are built from: a symbol's frames, labels,
// authored frame actions and layers of child placements, a library of symbols
// by name, and a builder for code (tests, the asset loader).
//
// Building a symbol bound to a registered program class (which derives from
// Sprite or Clip): the class's object is made with its base already holding the
// symbol's frame-1 children when its constructor body runs, then the
// placement's parameters are set through ClassRegistry::setProperty, then frame
// 1's action runs. All of it happens while the art is built, before it reaches
// a stage.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"

namespace rt {

class DisplayObject;

// Clips have frames; containers are single-frame art.
enum class SymbolKind { Clip, Container };
[[nodiscard]] const char* symbolKindName(SymbolKind kind);  // "clip", "container"

// An authored frame action: stop, play, or stop at / play from a frame or label.
struct FrameAction {
    enum class Kind { Stop, Play, StopAt, PlayFrom };
    Kind kind = Kind::Stop;
    std::variant<int, std::string> target = 1;  // StopAt and PlayFrom only

    [[nodiscard]] static FrameAction stop() { return {Kind::Stop, 1}; }
    [[nodiscard]] static FrameAction play() { return {Kind::Play, 1}; }
    [[nodiscard]] static FrameAction stopAt(std::variant<int, std::string> t) { return {Kind::StopAt, std::move(t)}; }
    [[nodiscard]] static FrameAction playFrom(std::variant<int, std::string> t) {
        return {Kind::PlayFrom, std::move(t)};
    }
};

// A child's pose from this keyframe on; with `tween`, moving linearly to the
// next keyframe's pose.
struct Keyframe {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool tween = false;
};

// What a placement shows.
struct SymbolRef {
    std::string name{};  // a symbol of the same library
};
struct TextFieldSpec {
    std::string text{};
    bool html = false;  // text is markup
    TextFormat format{};
    double width = 100, height = 100;
    AutoSize autoSize = AutoSize::None;
    bool multiline = false;
    bool wordWrap = false;
    bool selectable = true;
    bool mouseEnabled = true;
    bool editable = false;
    int maxLength = 0;
    std::optional<std::string> restrict {};
};
struct BitmapSpec {
    std::shared_ptr<BitmapData> data{};  // shared by every instance
    bool smoothing = false;
};
// A drawing becomes a Shape; a symbol a Clip, Sprite or its bound class; a text
// field spec a TextField; a bitmap a Bitmap.
using PlacementContent = std::variant<SymbolRef, std::shared_ptr<const Drawing>, TextFieldSpec, BitmapSpec>;

// One child on consecutive frames first … last: one instance over that span.
struct Placement {
    std::string name{};  // the instance name ("" for none)
    PlacementContent content{};
    int first = 1;
    int last = 1;
    std::vector<Keyframe> keys{};               // by frame; the builder adds one at `first` when missing
    std::map<std::string, Value> parameters{};  // for a bound program class
};

struct Layer {
    std::string name{};
    std::vector<Placement> placements{};  // within a layer, later ones above
};

struct FrameLabel {
    std::string name{};
    int frame = 1;
    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

struct Symbol {
    std::string name;  // the class name in the library ("Art_main")
    SymbolKind kind = SymbolKind::Clip;
    int totalFrames = 1;
    std::vector<FrameLabel> labels{};        // by frame, at most one a frame
    std::map<int, FrameAction> actions{};    // frame → authored action
    std::vector<Layer> layers{};             // bottom first
    std::optional<std::string> className{};  // a registered program class to build

    [[nodiscard]] std::optional<int> frameOfLabel(const std::string& label) const;
    // The placements in depth order (bottom first); a placement's index here is its depth.
    [[nodiscard]] const std::vector<const Placement*>& placementsByDepth() const;
    // Instance names of the children placed on a frame, bottom first.
    [[nodiscard]] std::vector<std::string> namedChildrenOn(int frame) const;

private:
    // Built on first use from `layers`, which must not change afterwards; a copy
    // of the symbol starts without it (its pointers would name the original).
    struct DepthCache {
        DepthCache() = default;
        DepthCache(const DepthCache&) {}
        DepthCache& operator=(const DepthCache&) {
            list.clear();
            return *this;
        }
        std::vector<const Placement*> list;
    };
    mutable DepthCache byDepth_;
};

// Symbols by name. Made with rt::make<SymbolLibrary>(); clips built from it keep
// it alive, for the children of the frames they reach later.
class SymbolLibrary : public Object {
public:
    // Replaces a symbol of the same name.
    void add(Symbol symbol);
    [[nodiscard]] std::shared_ptr<const Symbol> find(const std::string& name) const;
    [[nodiscard]] bool has(const std::string& name) const { return symbols_.count(name) != 0; }
    // In name order.
    [[nodiscard]] std::vector<std::string> names() const;

    // A new object from the symbol: its bound class, else a Clip (clip symbol)
    // or a Sprite (container symbol). Parameters are set on a bound class's
    // object. An unknown symbol, an unregistered bound class or one that is not a
    // sprite throws Error naming them.
    [[nodiscard]] std::shared_ptr<DisplayObject> build(const std::string& name,
                                                       const std::map<std::string, Value>& parameters = {}) const;
    // The child a placement shows, posed for `frame` of its span.
    [[nodiscard]] std::shared_ptr<DisplayObject> buildPlacement(const Placement& placement, int frame) const;
    // Says to the drawings of the symbol's first frame, and of every frame of
    // the clips in it of up to kStateFrames frames (a button's states), that
    // their hit shapes may soon be asked for (Drawing::hitShapeComesSoon).
    void hitShapesComeSoon(const std::string& name) const;
    // A clip of this many frames or fewer most likely shows states, not an
    // animation: what comes into view is made ready for all its frames.
    static constexpr int kStateFrames = 8;

private:
    friend class Clip;
    friend class Sprite;
    [[nodiscard]] std::shared_ptr<DisplayObject> buildSymbol(const std::shared_ptr<const Symbol>& symbol,
                                                             const Placement* placement, int frame,
                                                             const std::map<std::string, Value>& parameters) const;
    // Poses a child for a placement's frame, leaving alone what code has written.
    static void applyPose(DisplayObject& child, const Placement& placement, int frame);

    std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
};

// The pose of a placement's child on a frame of its span (linear between
// keyframes where the earlier one tweens).
[[nodiscard]] Keyframe poseAt(const Placement& placement, int frame);

// Builds a Symbol by code:
//   SymbolBuilder("Art_x").frames(10).label(1, "start").action(10, FrameAction::stop())
//       .place({.name = "btn", .content = SymbolRef{"Btn"}, .first = 1, .last = 5}).build();
class SymbolBuilder {
public:
    explicit SymbolBuilder(std::string name, SymbolKind kind = SymbolKind::Clip);
    // Total frames; by default the last frame any placement, label or action uses.
    SymbolBuilder& frames(int total);
    SymbolBuilder& label(int frame, std::string label);
    SymbolBuilder& action(int frame, FrameAction action);
    SymbolBuilder& boundTo(std::string className);
    // Starts a new layer above the ones before.
    SymbolBuilder& layer(std::string name = "");
    // Adds a placement to the current layer (the first layer if none was started).
    SymbolBuilder& place(Placement placement);
    // Checks frames, spans, keyframes, labels and the labels actions name;
    // throws Error naming the symbol on a fault.
    [[nodiscard]] Symbol build() const;

private:
    Symbol symbol_;
    std::optional<int> frames_;
};

}  // namespace rt
