#pragma once
// The rolling-and-cutting family: a dough that is rolled flat with drawn
// strokes, cut with a cutter pressed on it once per piece, and then hands out
// its cut pieces one at a time (the donut rings, the cookies).
//
// RollingDough<Derived> is the dough item. Derived names its values:
//
//   static constexpr int ROLL_COUNT = 4;            // rolls, labels "1start".."4end"
//   static constexpr int PIECE_COUNT = 3;           // cuts and pieces
//   static constexpr double ROLL_SECONDS = 2, CUT_SECONDS = 0.5;
//   static constexpr const char* PIECE_PREFIX = "donut_";   // pieces "donut_1"..
//   static const std::string& rollCode();           // after each roll
//   static const std::string& cutCode();            // after each cut
//   static const std::string& clickPieceCode();     // a piece taken
//
// The dough clip holds, with R rolls and P pieces: "1start".."Rend" (the
// rolls, an inner looping "rollingPinMc" on those frames), "(R+1)start" to
// "(R+P)end" (the cuts, an inner cutter "modelMc" from "(R+1)start" on), and
// "(R+P+1)start".. "(R+2P)start" (the dough after piece 1.. P is taken); on
// every frame the P pieces (each at frame 2 holding a child "mc", frame 1 the
// cut piece) and P inner arrows "step1".., one over each piece.
//
// Step table (R = ROLL_COUNT, P = PIECE_COUNT):
//   [0]            wait for roll 1: to "1start", then [1]
//   [1], [2]       wait showing icon 2, icon 1 (inner pin stopped)
//   [3 .. 3+R-1]   roll k: "sound_RollSurface", pin playing, icons hidden,
//                  "kstart"→"kend", then rollCode()
//   [3+R]          cutting ready: to "(R+1)start", the inner cutter takes presses
//   [4+R ..]       cut k: "sound_useModel", "(R+k)start"→"(R+k)end"; then the
//                  cutter takes presses again, piece k shows; after the last cut
//                  piece 1 is offered; then cutCode()
//   [4+R+P ..]     offer piece k: its inner arrow shown (the one before hidden),
//                  the piece takes clicks
//   [4+R+2P]       done: every inner arrow hidden
//   [5+R+2P ..]    piece k taken: "sound_pickItem", to "(R+P+k)start"
//
// A press on the inner cutter while it takes presses: it stops taking them and
// the cut of the new count runs (nothing past the last). A click on an offered
// piece hides it, runs the next "taken" step, counts it and reports
// clickPieceCode().
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"
#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"

namespace mirel {

template <class Derived>
class RollingDough : public AbstractCookingItem {
public:
    static constexpr int R = Derived::ROLL_COUNT;
    static constexpr int P = Derived::PIECE_COUNT;

    // The dough clip and the scene's two stroke hint icons, which it hides.
    RollingDough(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> icon1, std::shared_ptr<rt::Clip> icon2)
        : AbstractCookingItem(std::move(item)), _icons(std::move(icon1), std::move(icon2)) {}
    // The same with a hint arrow (or none).
    RollingDough(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow, std::shared_ptr<rt::Clip> icon1,
                 std::shared_ptr<rt::Clip> icon2)
        : AbstractCookingItem(std::move(item), std::move(stepArrow)), _icons(std::move(icon1), std::move(icon2)) {}

    void init() override {
        AbstractCookingItem::init();
        for (int n = 1; n <= P; ++n) {
            auto piece = _item->childByNameAs<rt::Clip>(Derived::PIECE_PREFIX + std::to_string(n));
            piece->setMouseEnabled(false);
            piece->setMouseChildren(false);
            piece->stopAt(2);
            piece->setVisible(false);
            piece->addEventListener(rt::events::CLICK, this, &RollingDough::onPieceClickHandler);
            piece->addEventListener(rt::events::MOUSE_OVER, this, &RollingDough::onHandOverHandler);
            piece->addEventListener(rt::events::MOUSE_OUT, this, &RollingDough::onHandOutHandler);
            _pieceArr.push_back(piece);
            auto arrow = _item->childByNameAs<rt::Clip>("step" + std::to_string(n));
            arrow->setMouseEnabled(false);
            arrow->setMouseChildren(false);
            arrow->setVisible(false);
            _arrowArr.push_back(arrow);
        }
    }

    // The pieces' and the cutter's listeners, then the base.
    void destroy() override {
        for (const auto& piece : _pieceArr) {
            piece->removeEventListener(rt::events::CLICK, this, &RollingDough::onPieceClickHandler);
            piece->removeEventListener(rt::events::MOUSE_OVER, this, &RollingDough::onHandOverHandler);
            piece->removeEventListener(rt::events::MOUSE_OUT, this, &RollingDough::onHandOutHandler);
        }
        removeModelEvent();
        _pieceArr.clear();
        _arrowArr.clear();
        _icons.release();
        AbstractCookingItem::destroy();
    }

    // The scene's side of the rolling. After the pin is taken (count 0) and
    // after each roll: the dough shows the next stroke's icon and the
    // direction to ask of the gesture comes back (down first, then right and
    // down in turn); empty once every roll is done.
    [[nodiscard]] std::string promptRoll(int drawNum) {
        if (drawNum < 0 || drawNum >= R) return {};
        if (drawNum == 0) {
            _actionArr[WAIT_FIRST]();
            return DrawLine::UP_DOWN;
        }
        if (drawNum % 2 == 1) {
            _actionArr[WAIT_ICON_1]();
            return DrawLine::LEFT_RIGHT;
        }
        _actionArr[WAIT_ICON_2]();
        return DrawLine::UP_DOWN;
    }
    // The roll of an accepted stroke's number (1 to R; others nothing).
    void rollFor(int drawNum) {
        if (drawNum >= 1 && drawNum <= R) _actionArr[ROLL + static_cast<std::size_t>(drawNum - 1)]();
    }

    // Cuts made so far, and pieces taken.
    [[nodiscard]] int useModelConut() const { return _useModelConut; }
    [[nodiscard]] int donutNum() const { return _donutNum; }
    [[nodiscard]] int totalDonutNum() const { return _totalDonutNum; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& pieceArr() const { return _pieceArr; }

    // Step indices, for the scene.
    static constexpr std::size_t WAIT_FIRST = 0;
    static constexpr std::size_t WAIT_ICON_2 = 1;
    static constexpr std::size_t WAIT_ICON_1 = 2;
    static constexpr std::size_t ROLL = 3;  // + roll index from 0
    static constexpr std::size_t CUT_READY = 3 + R;
    static constexpr std::size_t CUT = 4 + R;        // + cut index from 0
    static constexpr std::size_t OFFER = 4 + R + P;  // + piece index from 0
    static constexpr std::size_t DONE = 4 + R + 2 * P;
    static constexpr std::size_t TAKEN = 5 + R + 2 * P;  // + piece index from 0

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] {
            _item->stopAt("1start");
            _actionArr[WAIT_ICON_2]();
        });
        _actionArr.push_back([this] { waitRoll(2); });
        _actionArr.push_back([this] { waitRoll(1); });
        for (int k = 1; k <= R; ++k) _actionArr.push_back([this, k] { roll(k); });
        _actionArr.push_back([this] { cuttingReady(); });
        for (int k = 1; k <= P; ++k) _actionArr.push_back([this, k] { cut(k); });
        for (int k = 1; k <= P; ++k) _actionArr.push_back([this, k] { offerPiece(k); });
        _actionArr.push_back([this] {
            for (const auto& arrow : _arrowArr) arrow->setVisible(false);
        });
        for (int k = 1; k <= P; ++k)
            _actionArr.push_back([this, k] {
                PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
                _item->stopAt(std::to_string(R + P + k) + "start");
            });
    }

private:
    [[nodiscard]] std::shared_ptr<rt::Clip> innerPin() const { return _item->childByNameAs<rt::Clip>("rollingPinMc"); }

    void waitRoll(int icon) {
        _icons.show(icon);
        if (auto pin = innerPin()) pin->stop();
    }

    void roll(int k) {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_ROLL_SURFACE);
        _icons.hide();
        playTimedAction(std::to_string(k) + "start", std::to_string(k) + "end", Derived::ROLL_SECONDS, [this] {
            if (auto pin = innerPin()) pin->stop();
            reportAction(Derived::rollCode());
        });
        if (auto pin = innerPin()) pin->play();
    }

    void cuttingReady() {
        _item->stopAt(std::to_string(R + 1) + "start");
        _item->setMouseChildren(true);
        _modelMc = _item->childByNameAs<rt::Clip>("modelMc");
        if (!_modelMc) return;
        _modelMc->setMouseChildren(false);
        _modelMc->addEventListener(rt::events::CLICK, this, &RollingDough::onModelPressHandler);
        _modelMc->addEventListener(rt::events::MOUSE_OVER, this, &RollingDough::onHandOverHandler);
        _modelMc->addEventListener(rt::events::MOUSE_OUT, this, &RollingDough::onHandOutHandler);
        setModelTakesPresses(true);
    }

    void cut(int k) {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_USE_MODEL);
        playTimedAction(std::to_string(R + k) + "start", std::to_string(R + k) + "end", Derived::CUT_SECONDS,
                        [this, k] {
                            // The cut frames may not hold the inner pin at all.
                            if (auto pin = innerPin()) pin->stop();
                            setModelTakesPresses(true);
                            const auto& piece = _pieceArr[static_cast<std::size_t>(k - 1)];
                            piece->setVisible(true);
                            if (auto mc = piece->template childByNameAs<rt::Clip>("mc")) mc->stopAt(1);
                            if (k == P) _actionArr[OFFER]();
                            reportAction(Derived::cutCode());
                        });
    }

    void offerPiece(int k) {
        const auto index = static_cast<std::size_t>(k - 1);
        if (index > 0) _arrowArr[index - 1]->setVisible(false);
        _arrowArr[index]->setVisible(true);
        _pieceArr[index]->setMouseEnabled(true);
    }

    void setModelTakesPresses(bool on) {
        if (!_modelMc) return;
        _modelMc->setMouseEnabled(on);
        if (!on) _modelMc->setHandCursor(false);
    }

    void removeModelEvent() {
        if (!_modelMc) return;
        _modelMc->removeEventListener(rt::events::CLICK, this, &RollingDough::onModelPressHandler);
        _modelMc->removeEventListener(rt::events::MOUSE_OVER, this, &RollingDough::onHandOverHandler);
        _modelMc->removeEventListener(rt::events::MOUSE_OUT, this, &RollingDough::onHandOutHandler);
        _modelMc.reset();
    }

    void onModelPressHandler(rt::MouseEvent&) {
        if (!_modelMc || !_modelMc->mouseEnabled()) return;
        setModelTakesPresses(false);
        ++_useModelConut;
        if (_useModelConut <= P) _actionArr[CUT + static_cast<std::size_t>(_useModelConut - 1)]();
    }

    void onPieceClickHandler(rt::MouseEvent& event) {
        auto* piece = dynamic_cast<rt::Clip*>(event.currentTarget());
        if (!piece || !piece->visible() || !piece->mouseEnabled() || _donutNum >= P) return;
        piece->setVisible(false);
        piece->setHandCursor(false);
        const Step taken = _actionArr[TAKEN + static_cast<std::size_t>(_donutNum)];
        taken();
        ++_donutNum;
        reportAction(Derived::clickPieceCode());
    }

    void onHandOverHandler(rt::MouseEvent& event) {
        if (auto* target = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) target->setHandCursor(true);
    }
    void onHandOutHandler(rt::MouseEvent& event) {
        if (auto* target = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) target->setHandCursor(false);
    }

    StrokeIcons _icons;
    std::shared_ptr<rt::Clip> _modelMc;                // the inner cutter, from cutting ready on
    std::vector<std::shared_ptr<rt::Clip>> _pieceArr;  // piece 1 first
    std::vector<std::shared_ptr<rt::Clip>> _arrowArr;  // over piece 1 first
    int _useModelConut = 0;
    int _donutNum = 0;
    int _totalDonutNum = P;
};

}  // namespace mirel
