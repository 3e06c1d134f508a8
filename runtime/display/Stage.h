#pragma once
// The root container: 660 × 480, the frame rate, the drawing quality and the
// focus. Its mouseX/mouseY are the pointer (DisplayObject::pointerPosition()).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

class SymbolLibrary;

enum class StageQuality { High, Medium, Low };

class Stage : public Container {
public:
    static constexpr double kWidth = 660;
    static constexpr double kHeight = 480;

    explicit Stage(double width = kWidth, double height = kHeight);
    ~Stage() override;
    [[nodiscard]] const char* kindName() const override { return "Stage"; }

    [[nodiscard]] double stageWidth() const { return width_; }
    [[nodiscard]] double stageHeight() const { return height_; }
    [[nodiscard]] double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }

    // "HIGH", "MEDIUM" or "LOW"; set case-insensitively; unknown values are
    // ignored; starts "HIGH".
    [[nodiscard]] std::string quality() const;
    void setQuality(const std::string& quality);
    [[nodiscard]] StageQuality qualityLevel() const { return quality_; }

    // The stage itself unless another object (an input field) has the focus.
    [[nodiscard]] std::shared_ptr<InteractiveObject> focus();
    // Null gives the focus back to the stage. A change sends "focus-out" to the
    // object losing it, then "focus-in" to the one gaining it (the stage hears
    // neither).
    void setFocus(const std::shared_ptr<InteractiveObject>& object);

    [[nodiscard]] bool hitsOwnContent(Point) const override { return false; }

    // Says that the object (a scene waiting beside the stage, say) comes into
    // view soon: the renderer has the pictures of its drawings made ahead, on a
    // worker, at the transforms they have now (and those of a longer clip's
    // drawings where they stand still on its other frames), and lays out its
    // text fields while idle, so its first frames in view draw from the
    // caches. Changes nothing that is drawn. Its drawings are told their hit
    // shapes may soon be asked for too, a tick later (tellHitShapesComing).
    void comesIntoViewSoon(const std::shared_ptr<const DisplayObject>& object);
    // Those announced since the last call (the renderer's).
    [[nodiscard]] std::vector<std::weak_ptr<const DisplayObject>> takeComingIntoView() const {
        return std::exchange(comingIntoView_, {});
    }
    // Says that the art of a library symbol may soon be built and shown,
    // placed through `where` on the stage (a screen a button leads to): the
    // renderer has the pictures of its first frame's drawings made ahead
    // (and of a longer clip's drawings where they stand still on later
    // frames), and lays out its text fields while idle. Changes nothing that
    // is drawn. Its drawings are told their hit shapes may soon be asked for
    // too, a tick later (tellHitShapesComing).
    struct ArtComing {
        std::shared_ptr<const SymbolLibrary> symbols;
        std::string name;
        Matrix where;
    };
    void artComesIntoViewSoon(std::shared_ptr<const SymbolLibrary> symbols, std::string name, Matrix where = {});
    // A stage nobody draws keeps only the newest announcements.
    static constexpr std::size_t kKeptAnnouncements = 64;
    [[nodiscard]] std::vector<ArtComing> takeArtComingIntoView() const { return std::exchange(artComing_, {}); }
    // Tells the drawings of what was said to come in the tick before this one
    // that their hit shapes may soon be asked for; the input driver calls it
    // once a tick, so the tick that says it (often one that builds a screen)
    // does not also pay for it.
    void tellHitShapesComing();

private:
    friend class Container;
    template <class T>
    static void keepNewest(std::vector<T>& list) {
        if (list.size() >= kKeptAnnouncements) list.erase(list.begin(), list.end() - (kKeptAnnouncements - 1));
    }
    // A subtree left the stage: the focus inside it returns to the stage.
    void subtreeLeft(const DisplayObject& root);

    double width_;
    double height_;
    double frameRate_ = 30;
    StageQuality quality_ = StageQuality::High;
    std::weak_ptr<InteractiveObject> focus_;
    mutable std::vector<std::weak_ptr<const DisplayObject>> comingIntoView_;
    mutable std::vector<ArtComing> artComing_;
    struct HitShapesComing {
        std::shared_ptr<const SymbolLibrary> symbols;  // a symbol of it by name, or else
        std::string name;
        std::weak_ptr<const DisplayObject> object;  // an object's subtree
    };
    std::vector<HitShapesComing> hitShapesSaid_;  // in this tick
    std::vector<HitShapesComing> hitShapesDue_;   // in the tick before
};

}  // namespace rt
