#pragma once
// The oven-scene family: an oven worked by three counted clicks and a switch,
// a box (or tray) that goes into it and afterwards offers its baked pieces one
// at a time, and a dish that takes each carried piece.
//
// OvenItem<Derived>, the oven ("ovenMc", child "onBtn" from "3start" on). An
// armed click first disarms it, then by the clicks taken so far: the first
// opens the door, the second closes it, the third takes the box out. Steps:
//   0 open: "sound_openOven", arrow hidden, at "1start", reports open at once;
//   1 load (run by the scene): the load sound, on top of its siblings,
//     "2start" to "2end"; then arrow shown, armed, reports put;
//   2 close: "sound_closeOven", at "3start"; disarmed, arrow hidden, its
//     children reachable, the switch "onBtn" heard; reports close;
//   3 bake (a click on the switch, which then stops being heard): the start
//     sound, "4start" to "4end"; then the end sound, arrow shown, armed,
//     reports roasted;
//   4 take out: "sound_pickItem", arrow hidden, "5start" to "5end"; then
//     disarmed, deaf to the mouse with its children, reports pick.
// The switch is part of the oven clip: before the close and after its press a
// click on it is a click on the oven.
//
// PieceBox<Derived>, the box or tray with its pieces (children PIECE_PREFIX +
// 1..PIECES, inner arrows "step1"..). Steps:
//   0 the box clicked while armed: arrow hidden, box hidden, reports add;
//   1 baked: the pieces hidden at their baked label, the box shown, then 2;
//   2 offer: the box disarmed and deaf itself, its pieces reachable, on top of
//     its siblings; the first time every piece shown; the next piece offered
//     with its inner arrow (only the offered piece takes a click, hand cursor);
//   3 pick (the offered piece clicked): "sound_pickItem", the piece at the
//     pointer plus the offset in the box's coordinates, then dragged; deaf;
//     inner arrows hidden; reports pick;
//   4 drop: "sound_putItem", the drag stopped, the piece hidden.
//
// PieceDish<Derived>, the dish (children PIECE_PREFIX + 1..PIECES at their
// baked label, hidden). An armed click disarms it, hides its arrow, shows the
// next piece and reports add; only then does addCakeNum() count it, so a
// scene reading it during the report reads 0 for the first piece. Step
// PIECES (after the puts): arrow hidden, disarmed.
//
// Members give their sounds, times, piece counts and codes as constants:
//   LOAD_SOUND, START_SOUND, END_SOUND, LOAD_SECONDS, BAKE_SECONDS,
//   TAKE_OUT_SECONDS; static const OvenCodes& codes() (oven); an oven may
//   also give LOAD_SOUND = nullptr (a silent load), END_SOUND = nullptr (a
//   bake that ends silently), RAISE_ON_LOAD = false (it
//   keeps its place among its siblings) and a REST_LABEL that it jumps to
//   once the box is out (the open, empty oven);
//   PIECE_PREFIX, PIECES, UNBAKED_LABEL, BAKED_LABEL, OFFSET_X, OFFSET_Y and
//   static const std::string& addCode(), pickCode() (box);
//   PIECE_PREFIX, PIECES, BAKED_LABEL, static const std::string& addCode() (dish).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

struct OvenCodes {
    std::string openDoor;
    std::string putIn;
    std::string closeDoor;
    std::string roasted;
    std::string takeOut;
};

template <class Derived>
class OvenItem : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void destroy() override {
        removeSwitchEvent();
        _onBtn.reset();
        AbstractCookingItem::destroy();
    }

    [[nodiscard]] int clickNum() const { return _clickNum; }
    // The switch, once the door has been closed; null before.
    [[nodiscard]] const std::shared_ptr<rt::InteractiveObject>& onBtn() const { return _onBtn; }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { openDoor(); });
        _actionArr.push_back([this] { loadBox(); });
        _actionArr.push_back([this] { closeDoor(); });
        _actionArr.push_back([this] { bake(); });
        _actionArr.push_back([this] { takeOut(); });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        _isClick = false;
        _item->setHandCursor(false);
        static constexpr std::size_t stepOfClick[] = {0, 2, 4};
        if (_clickNum > 2) return;
        const Step step = _actionArr[stepOfClick[_clickNum]];
        step();
        ++_clickNum;
    }

private:
    void openDoor() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_OPEN_OVEN);
        hideStepArrow();
        _item->stopAt("1start");
        reportAction(Derived::codes().openDoor);
    }
    void loadBox() {
        if constexpr (Derived::LOAD_SOUND != nullptr) PlaySounds::instance()->playSound(Derived::LOAD_SOUND);
        if constexpr (raisesOnLoad()) setTopLevel();
        playTimedAction("2start", "2end", Derived::LOAD_SECONDS, [this] {
            startAction();
            reportAction(Derived::codes().putIn);
        });
    }
    void closeDoor() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_CLOSE_OVEN);
        _item->stopAt("3start");
        _isClick = false;
        hideStepArrow();
        _item->setMouseChildren(true);
        _onBtn = _item->childByNameAs<rt::InteractiveObject>("onBtn");
        if (_onBtn) {
            _onBtn->addEventListener(rt::events::CLICK, this, &OvenItem::onSwitchClick);
            _onBtn->addEventListener(rt::events::MOUSE_OVER, this, &OvenItem::onSwitchOver);
            _onBtn->addEventListener(rt::events::MOUSE_OUT, this, &OvenItem::onSwitchOut);
        }
        reportAction(Derived::codes().closeDoor);
    }
    void bake() {
        PlaySounds::instance()->playSound(Derived::START_SOUND);
        playTimedAction("4start", "4end", Derived::BAKE_SECONDS, [this] {
            if constexpr (Derived::END_SOUND != nullptr) PlaySounds::instance()->playSound(Derived::END_SOUND);
            startAction();
            reportAction(Derived::codes().roasted);
        });
    }
    void takeOut() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        hideStepArrow();
        playTimedAction("5start", "5end", Derived::TAKE_OUT_SECONDS, [this] {
            _isClick = false;
            _item->setMouseEnabled(false);
            _item->setMouseChildren(false);
            if constexpr (requires { Derived::REST_LABEL; }) _item->stopAt(Derived::REST_LABEL);
            reportAction(Derived::codes().takeOut);
        });
    }

    static constexpr bool raisesOnLoad() {
        if constexpr (requires { Derived::RAISE_ON_LOAD; }) return Derived::RAISE_ON_LOAD;
        return true;
    }

    void onSwitchClick(rt::MouseEvent&) {
        removeSwitchEvent();
        if (_onBtn) _onBtn->setHandCursor(false);
        const Step step = _actionArr[3];
        step();
    }
    void onSwitchOver(rt::MouseEvent&) {
        if (_onBtn) _onBtn->setHandCursor(true);
    }
    void onSwitchOut(rt::MouseEvent&) {
        if (_onBtn) _onBtn->setHandCursor(false);
    }
    void removeSwitchEvent() {
        if (!_onBtn) return;
        _onBtn->removeEventListener(rt::events::CLICK, this, &OvenItem::onSwitchClick);
        _onBtn->removeEventListener(rt::events::MOUSE_OVER, this, &OvenItem::onSwitchOver);
        _onBtn->removeEventListener(rt::events::MOUSE_OUT, this, &OvenItem::onSwitchOut);
    }

    int _clickNum = 0;                              // accepted clicks on the oven
    std::shared_ptr<rt::InteractiveObject> _onBtn;  // the switch, taken at the close
};

template <class Derived>
class PieceBox : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        for (int i = 1; i <= Derived::PIECES; ++i) {
            auto piece = _item->childByNameAs<rt::Clip>(Derived::PIECE_PREFIX + std::to_string(i));
            piece->setMouseChildren(false);
            piece->stopAt(Derived::UNBAKED_LABEL);
            piece->addEventListener(rt::events::CLICK, this, &PieceBox::onPieceClick);
            piece->addEventListener(rt::events::MOUSE_OVER, this, &PieceBox::onPieceOver);
            piece->addEventListener(rt::events::MOUSE_OUT, this, &PieceBox::onPieceOut);
            _pieces.push_back(piece);
            auto arrow = _item->childByNameAs<rt::InteractiveObject>("step" + std::to_string(i));
            if (arrow) {
                arrow->setVisible(false);
                arrow->setMouseEnabled(false);
                if (auto box = std::dynamic_pointer_cast<rt::Container>(arrow)) box->setMouseChildren(false);
            }
            _arrows.push_back(arrow);
        }
    }

    void destroy() override {
        for (const auto& piece : _pieces) {
            piece->removeEventListener(rt::events::CLICK, this, &PieceBox::onPieceClick);
            piece->removeEventListener(rt::events::MOUSE_OVER, this, &PieceBox::onPieceOver);
            piece->removeEventListener(rt::events::MOUSE_OUT, this, &PieceBox::onPieceOut);
            piece->stopDrag();
        }
        _pieces.clear();
        _arrows.clear();
        _currCake.reset();
        AbstractCookingItem::destroy();
    }

    // The piece offered now (or carried), and the pieces offered so far.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& currCake() const { return _currCake; }
    [[nodiscard]] int clickNum() const { return _clickNum; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& pieces() const { return _pieces; }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { takeBox(); });
        _actionArr.push_back([this] { showBaked(); });
        _actionArr.push_back([this] { offerNext(); });
        _actionArr.push_back([this] { pickPiece(); });
        _actionArr.push_back([this] { dropPiece(); });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        const Step step = _actionArr[0];
        step();
    }

private:
    void takeBox() {
        _isClick = false;
        hideStepArrow();
        _item->setVisible(false);
        reportAction(Derived::addCode());
    }
    void showBaked() {
        for (const auto& piece : _pieces) {
            piece->setVisible(false);
            piece->stopAt(Derived::BAKED_LABEL);
        }
        _item->setVisible(true);
        const Step offer = _actionArr[2];
        offer();
    }
    void offerNext() {
        _isClick = false;
        _item->setMouseEnabled(false);
        _item->setMouseChildren(true);
        setTopLevel();
        if (_clickNum == 0)
            for (const auto& piece : _pieces) piece->setVisible(true);
        if (_clickNum >= static_cast<int>(_pieces.size())) return;
        const auto index = static_cast<std::size_t>(_clickNum);
        _currCake = _pieces[index];
        _currCake->setVisible(true);
        _currCake->setMouseEnabled(true);
        if (_arrows[index]) _arrows[index]->setVisible(true);
        _isOffered = true;
        ++_clickNum;
    }
    void pickPiece() {
        _isOffered = false;
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        _currCake->setHandCursor(false);
        _currCake->setPosition(_item->mouseX() + Derived::OFFSET_X, _item->mouseY() + Derived::OFFSET_Y);
        _currCake->startDrag();
        _currCake->setMouseEnabled(false);
        for (const auto& arrow : _arrows)
            if (arrow) arrow->setVisible(false);
        reportAction(Derived::pickCode());
    }
    void dropPiece() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PUT_ITEM);
        if (_currCake) {
            _currCake->stopDrag();
            _currCake->setVisible(false);
        }
    }

    [[nodiscard]] bool isOffered(const rt::MouseEvent& event) const {
        return _isOffered && _currCake && event.currentTarget() == _currCake.get();
    }
    void onPieceClick(rt::MouseEvent& event) {
        if (!isOffered(event)) return;
        const Step pick = _actionArr[3];
        pick();
    }
    void onPieceOver(rt::MouseEvent& event) {
        if (isOffered(event)) _currCake->setHandCursor(true);
    }
    void onPieceOut(rt::MouseEvent& event) {
        if (auto* piece = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) piece->setHandCursor(false);
    }

    std::vector<std::shared_ptr<rt::Clip>> _pieces;               // in offering order
    std::vector<std::shared_ptr<rt::InteractiveObject>> _arrows;  // the inner arrow of each piece
    std::shared_ptr<rt::Clip> _currCake;
    int _clickNum = 0;        // pieces offered so far
    bool _isOffered = false;  // _currCake takes a click
};

template <class Derived>
class PieceDish : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        for (int i = 1; i <= Derived::PIECES; ++i) {
            auto piece = _item->childByNameAs<rt::Clip>(Derived::PIECE_PREFIX + std::to_string(i));
            piece->stopAt(Derived::BAKED_LABEL);
            piece->setVisible(false);
            _pieces.push_back(piece);
        }
    }
    void destroy() override {
        _pieces.clear();
        AbstractCookingItem::destroy();
    }

    // Pieces put on the dish; counted after each put's report.
    [[nodiscard]] int addCakeNum() const { return _addCakeNum; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& pieces() const { return _pieces; }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        for (int i = 0; i < Derived::PIECES; ++i) _actionArr.push_back([this, i] { putPiece(i); });
        _actionArr.push_back([this] {
            hideStepArrow();
            _isClick = false;
        });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick || _addCakeNum >= Derived::PIECES) return;
        const Step put = _actionArr[static_cast<std::size_t>(_addCakeNum)];
        put();
        ++_addCakeNum;
    }

private:
    void putPiece(int index) {
        _isClick = false;
        _item->setHandCursor(false);
        hideStepArrow();
        _pieces[static_cast<std::size_t>(index)]->setVisible(true);
        reportAction(Derived::addCode());
    }

    std::vector<std::shared_ptr<rt::Clip>> _pieces;
    int _addCakeNum = 0;
};

}  // namespace mirel
