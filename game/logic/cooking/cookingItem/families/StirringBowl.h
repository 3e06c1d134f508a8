#pragma once
// The stirring family: a bowl (or pot) with a whisk drawn inside it, stirred by
// moving the mouse with the button held until the stirring progress bar is
// full.
//
// Stirrer is the bowl item's side: the bowl clip's child "stirrerMc", hidden
// until stirring starts (its own frames stopped, unless the bowl lets its
// whisk animate), a clamp rectangle and an offset in the bowl's own
// coordinates. update() clamps a point into the
// rectangle (a point on an edge stays) and places the stirrer at the clamped
// point minus the offset.
//
// Stirring is the scene's side, one object a scene owns. From listen() to
// unlisten() (the scene's initSceneEvent and removeSceneEvent; both safe to
// repeat) it hears the stage's mouse down, up and move and the bar's "update":
//   - a press anywhere sets the bar's held flag, a release clears it, stirring
//     or not; Hooks::mouseUp runs after each release;
//   - start(): the hint clip shown, the flag set, the bar reset (unless asked
//     not to) and shown;
//   - each stage move while stirring: a held move counts, and every 30th held
//     move plays "sound_cueFlour" (the count is never reset); then
//     Hooks::moveStirrer with the pointer's stage position, held or not; then
//     the bar's increaseProgress, and if the bar is full the end of stirring
//     in the same move: the flag cleared, the bar reset and hidden, the hint
//     hidden, then Hooks::finished;
//   - each "update": Hooks::stepBowl (stepStirringLoop for the members that
//     loop by label).
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/events/EventProgressBar.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace mirel {

class Stirrer {
public:
    Stirrer() = default;
    // Whether the whisk's own frames stand still or play.
    enum class Frames { Stopped, Playing };

    // bowl: the bowl clip; area and offset in its own coordinates.
    Stirrer(const std::shared_ptr<rt::Clip>& bowl, rt::Rect area, rt::Point offset, Frames frames = Frames::Stopped)
        : _stirrerMc(bowl->childByName("stirrerMc")), _stirrerArea(area), _offset(offset) {
        if (frames == Frames::Stopped)
            if (auto clip = std::dynamic_pointer_cast<rt::Clip>(_stirrerMc)) clip->stop();
        if (_stirrerMc) _stirrerMc->setVisible(false);
    }

    void show() {
        if (_stirrerMc) _stirrerMc->setVisible(true);
    }
    void hide() {
        if (_stirrerMc) _stirrerMc->setVisible(false);
    }
    // point: the pointer in the bowl's own coordinates.
    void update(rt::Point point) {
        if (!_stirrerMc) return;
        const rt::Point at = clamp(point);
        _stirrerMc->setPosition(at.x - _offset.x, at.y - _offset.y);
    }
    [[nodiscard]] rt::Point clamp(rt::Point p) const {
        return {std::clamp(p.x, _stirrerArea.left(), _stirrerArea.right()),
                std::clamp(p.y, _stirrerArea.top(), _stirrerArea.bottom())};
    }
    void release() { _stirrerMc.reset(); }

    [[nodiscard]] const std::shared_ptr<rt::DisplayObject>& stirrerMc() const { return _stirrerMc; }
    [[nodiscard]] const rt::Rect& stirrerArea() const { return _stirrerArea; }

private:
    std::shared_ptr<rt::DisplayObject> _stirrerMc;  // the whisk drawn in the bowl
    rt::Rect _stirrerArea;
    rt::Point _offset;  // subtracted from the clamped point
};

// One frame forward; a bowl that now shows the frame carrying loopEnd goes to
// loopStart and framesOn frames further, so the loop-end frame never shows.
inline void stepStirringLoop(rt::Clip& bowl, const std::string& loopStart, const std::string& loopEnd, int framesOn) {
    bowl.stopAt(std::min(bowl.currentFrame() + 1, bowl.totalFrames()));
    if (bowl.currentFrameLabel() == loopEnd)
        if (std::optional<int> start = bowl.frameOfLabel(loopStart)) bowl.stopAt(*start + framesOn);
}

class Stirring : public rt::Object {
public:
    // Held moves between two cue sounds.
    static constexpr int CUE_EVERY = 30;

    struct Hooks {
        std::function<void(rt::Point stagePoint)> moveStirrer;  // every move while stirring
        std::function<void(EventProgressBar&)> stepBowl;        // every rise of the bar
        std::function<void()> finished;                         // after the end of stirring
        std::function<void()> mouseUp;                          // after every stage release
    };

    Stirring(std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc, Hooks hooks)
        : _progressBar(std::move(progressBar)), _circularMc(std::move(circularMc)), _hooks(std::move(hooks)) {}

    // Hears the stage (where the scene's art is) and the bar; adding again adds nothing.
    void listen(rt::Stage* stage) {
        if (stage && !_stage.lock()) {
            auto shared = stage->weakSelf<rt::EventDispatcher>().lock();
            if (shared) {
                shared->addEventListener(rt::events::MOUSE_DOWN, this, &Stirring::onStageDown);
                shared->addEventListener(rt::events::MOUSE_UP, this, &Stirring::onStageUp);
                shared->addEventListener(rt::events::MOUSE_MOVE, this, &Stirring::onStageMove);
                _stage = shared;
            }
        }
        if (_progressBar) _progressBar->addEventListener(EventProgressBar::UPDATE, this, &Stirring::onBarUpdate);
    }
    void unlisten() {
        if (auto stage = _stage.lock()) {
            stage->removeEventListener(rt::events::MOUSE_DOWN, this, &Stirring::onStageDown);
            stage->removeEventListener(rt::events::MOUSE_UP, this, &Stirring::onStageUp);
            stage->removeEventListener(rt::events::MOUSE_MOVE, this, &Stirring::onStageMove);
        }
        _stage.reset();
        if (_progressBar) _progressBar->removeEventListener(EventProgressBar::UPDATE, this, &Stirring::onBarUpdate);
    }

    // Stirring starts (the bowl's own set-up step is the scene's).
    void start(bool resetBar = true) {
        if (_circularMc) _circularMc->setVisible(true);
        _isCircular = true;
        if (resetBar) _progressBar->reset();
        _progressBar->show();
    }

    [[nodiscard]] bool isCircular() const { return _isCircular; }
    [[nodiscard]] int cueTime() const { return _cueTime; }

    void destroy() override {
        unlisten();
        _hooks = {};
        _progressBar.reset();
        _circularMc.reset();
        rt::Object::destroy();
    }

private:
    void onStageDown(rt::MouseEvent&) {
        if (_progressBar) _progressBar->isMouseDown(true);
    }
    void onStageUp(rt::MouseEvent&) {
        if (_progressBar) _progressBar->isMouseDown(false);
        if (_hooks.mouseUp) _hooks.mouseUp();
    }
    void onStageMove(rt::MouseEvent& event) {
        if (!_isCircular || !_progressBar) return;
        if (_progressBar->isMouseDown() && ++_cueTime % CUE_EVERY == 0)
            PlaySounds::instance()->playSound(PlaySounds::SOUND_CUE_FLOUR);
        if (_hooks.moveStirrer) _hooks.moveStirrer({event.stageX, event.stageY});
        _progressBar->increaseProgress();
        if (_progressBar && _progressBar->isFinishProgress()) finish();
    }
    void onBarUpdate(EventProgressBar& event) {
        if (_hooks.stepBowl) _hooks.stepBowl(event);
    }
    void finish() {
        _isCircular = false;
        _progressBar->reset();
        _progressBar->hide();
        if (_circularMc) _circularMc->setVisible(false);
        if (_hooks.finished) {
            // A copy: the continuation may end the scene.
            const auto finished = _hooks.finished;
            finished();
        }
    }

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;  // the stirring hint, shown only while stirring
    Hooks _hooks;
    std::weak_ptr<rt::EventDispatcher> _stage;
    bool _isCircular = false;  // stirring is under way
    int _cueTime = 0;          // held moves while stirring, never reset
};

template <class Derived>
class StirringScene : public AbstractCookingScene {
public:
    StirringScene(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                  std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
        : AbstractCookingScene(std::move(root), std::move(iconManager)),
          _progressBar(std::move(progressBar)),
          _circularMc(std::move(circularMc)) {}

    // The Stirring, then the base building. A member's init() calls this
    // first and then runs its first step.
    void init() override {
        auto weak = weakSelf<StirringScene>();
        _stirring = rt::make<Stirring>(_progressBar, _circularMc,
                                       Stirring::Hooks{.moveStirrer =
                                                           [weak](rt::Point p) {
                                                               if (auto scene = weak.lock()) scene->onStirrerMove(p);
                                                           },
                                                       .stepBowl =
                                                           [weak](EventProgressBar& e) {
                                                               if (auto scene = weak.lock()) scene->onBarUpdate(e);
                                                           },
                                                       .finished =
                                                           [weak] {
                                                               if (auto scene = weak.lock()) scene->onFinishStirring();
                                                           },
                                                       .mouseUp = {}});
        AbstractCookingScene::init();
    }

    // The items' reports, and the stage's mouse and the bar's "update" (both safe to repeat).
    void initSceneEvent() override {
        AbstractCookingScene::initSceneEvent();
        if (_stirring && _root) _stirring->listen(_root->stage());
    }
    void removeSceneEvent() override {
        if (_stirring) _stirring->unlisten();
        AbstractCookingScene::removeSceneEvent();
    }
    void destroy() override {
        AbstractCookingScene::destroy();
        if (_stirring) _stirring->destroy();
        _stirring.reset();
        _progressBar.reset();
        _circularMc.reset();
    }

    // Stirring is under way, and the held moves made while stirring.
    [[nodiscard]] bool isCircular() const { return _stirring && _stirring->isCircular(); }
    [[nodiscard]] int cueTime() const { return _stirring ? _stirring->cueTime() : 0; }

protected:
    // Every stage move while stirring, the pointer in stage coordinates.
    virtual void onStirrerMove(rt::Point stagePoint) = 0;
    // Every rise of the bar.
    virtual void onBarUpdate(EventProgressBar& event) = 0;
    // The bar is full: stirring is off, the bar reset and hidden, the hint hidden.
    virtual void onFinishStirring() = 0;
    // The hint shown, stirring on, the bar reset and shown.
    void startStirring() { _stirring->start(); }

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;

private:
    std::shared_ptr<Stirring> _stirring;  // the flag _isCircular and the count _cueTime live there
};

}  // namespace mirel
