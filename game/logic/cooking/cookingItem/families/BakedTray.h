#pragma once
// The tray and the plate of the oven scenes that carry their baked pieces one
// by one: the tray goes into the oven with one click, comes back with its
// pieces baked and offers them one at a time under its own arrows; the plate
// shows one of its own pieces for every click while a piece is carried.
//
// BakedTray<Derived> (children PIECE_PREFIX + 1..PIECES and its arrows
// "step1".., which never take the mouse). Steps:
//   [0] taken (the armed tray clicked): "sound_pickItem", arrow hidden,
//       disarmed, the tray hidden (the oven's loading shows it going in);
//       reports addCode();
//   [1] offer: the tray a mouse target; its pieces turn baked (every offer,
//       or only the first, where they are also shown, when the member says
//       BAKE_AT_FIRST_OFFER); while fewer than PIECES are on the plate, the
//       tray shown, its children reachable, the next piece offered under its
//       arrow;
//   [2] put (the plate took it): counted, the carried piece dropped and hidden.
// A click on the offered piece picks it up: "sound_pickItem", the tray no
// mouse target, the piece carried at the pointer plus OFFSET_X, OFFSET_Y in
// the tray's coordinates (deaf, so the click that puts it lands on the
// plate), every arrow hidden; reports pickCode().
// Members give PIECE_PREFIX, PIECES, RAW_FRAME, BAKED_FRAME,
// BAKE_AT_FIRST_OFFER, OFFSET_X, OFFSET_Y, addCode() and pickCode().
//
// BakedPlate<Derived> (children PIECE_PREFIX + 1..PIECES at SHOWN_FRAME,
// hidden). A click while armed hides the arrow and disarms it (its last
// step), shows the next piece with PUT_SOUND, counts it and then reports
// putCode(), so the scene reads 1 at the first report and PIECES at the last.
// Where the carried piece is does not matter, only that the click lands on
// the plate. Members give PIECE_PREFIX, PIECES, SHOWN_FRAME, PUT_SOUND, putCode().
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

template <class Derived>
class BakedTray : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        for (int n = 1; n <= Derived::PIECES; ++n) {
            auto piece = _item->childByNameAs<rt::Clip>(std::string(Derived::PIECE_PREFIX) + std::to_string(n));
            piece->setMouseEnabled(false);
            piece->setMouseChildren(false);
            piece->stopAt(Derived::RAW_FRAME);
            piece->addEventListener(rt::events::CLICK, this, &BakedTray::onPieceClick);
            piece->addEventListener(rt::events::MOUSE_OVER, this, &BakedTray::onPieceOver);
            piece->addEventListener(rt::events::MOUSE_OUT, this, &BakedTray::onPieceOut);
            _pieceArr.push_back(piece);
            // The tray's own arrows never take a click meant for a piece.
            auto arrow = _item->childByNameAs<rt::InteractiveObject>("step" + std::to_string(n));
            if (arrow) {
                arrow->setVisible(false);
                arrow->setMouseEnabled(false);
                if (auto box = std::dynamic_pointer_cast<rt::Container>(arrow)) box->setMouseChildren(false);
            }
            _arrowArr.push_back(arrow);
        }
    }

    // The pieces' listeners and any carry end, the lists go, then the base.
    void destroy() override {
        for (const auto& piece : _pieceArr) {
            piece->removeEventListener(rt::events::CLICK, this, &BakedTray::onPieceClick);
            piece->removeEventListener(rt::events::MOUSE_OVER, this, &BakedTray::onPieceOver);
            piece->removeEventListener(rt::events::MOUSE_OUT, this, &BakedTray::onPieceOut);
            piece->stopDrag();
        }
        _pieceArr.clear();
        _arrowArr.clear();
        _offered.reset();
        _carried.reset();
        AbstractCookingItem::destroy();
    }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { takeTray(); });
        _actionArr.push_back([this] { offerPiece(); });
        _actionArr.push_back([this] { putPiece(); });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        const Step take = _actionArr[0];
        take();
    }

    int _putNum = 0;                                                // pieces put on the plate so far
    std::vector<std::shared_ptr<rt::Clip>> _pieceArr;               // piece 1 first
    std::vector<std::shared_ptr<rt::InteractiveObject>> _arrowArr;  // over piece 1 first
    std::shared_ptr<rt::Clip> _carried;                             // being carried, or null

private:
    void takeTray() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        hideStepArrow();
        _isClick = false;
        _item->setHandCursor(false);
        _item->setVisible(false);
        reportAction(Derived::addCode());
    }
    void offerPiece() {
        _item->setMouseEnabled(true);
        if (!Derived::BAKE_AT_FIRST_OFFER || !_isBaked)
            for (const auto& piece : _pieceArr) {
                piece->stopAt(Derived::BAKED_FRAME);
                if (Derived::BAKE_AT_FIRST_OFFER) piece->setVisible(true);
            }
        _isBaked = true;
        if (_putNum >= Derived::PIECES || _carried) return;
        _item->setVisible(true);
        _item->setMouseChildren(true);
        const auto index = static_cast<std::size_t>(_putNum);
        if (_arrowArr[index]) _arrowArr[index]->setVisible(true);
        _offered = _pieceArr[index];
        _offered->setMouseEnabled(true);
    }
    void putPiece() {
        if (!_carried) return;
        ++_putNum;
        _carried->stopDrag();
        _carried->setVisible(false);
        _carried.reset();
    }
    void onPieceClick(rt::MouseEvent& event) {
        if (!_offered || event.currentTarget() != _offered.get()) return;
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        _item->setMouseEnabled(false);
        _carried = std::move(_offered);
        _carried->setHandCursor(false);
        _carried->setPosition(_item->mouseX() + Derived::OFFSET_X, _item->mouseY() + Derived::OFFSET_Y);
        _carried->startDrag();
        _carried->setMouseEnabled(false);
        for (const auto& arrow : _arrowArr)
            if (arrow) arrow->setVisible(false);
        reportAction(Derived::pickCode());
    }
    void onPieceOver(rt::MouseEvent& event) {
        if (_offered && event.currentTarget() == _offered.get()) _offered->setHandCursor(true);
    }
    void onPieceOut(rt::MouseEvent& event) {
        if (auto* piece = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) piece->setHandCursor(false);
    }

    std::shared_ptr<rt::Clip> _offered;  // takes a click now
    bool _isBaked = false;               // an offer has been made
};

template <class Derived>
class BakedPlate : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        for (int n = 1; n <= Derived::PIECES; ++n) {
            auto piece = _item->childByNameAs<rt::Clip>(std::string(Derived::PIECE_PREFIX) + std::to_string(n));
            piece->stopAt(Derived::SHOWN_FRAME);
            piece->setVisible(false);
            _pieceArr.push_back(piece);
        }
    }
    void destroy() override {
        _pieceArr.clear();
        AbstractCookingItem::destroy();
    }

    // Pieces put on the plate so far.
    [[nodiscard]] int clickNum() const { return _clickNum; }

protected:
    // Shows one of its pieces (index 0 to PIECES - 1; others change nothing).
    void showPiece(int index) {
        if (index >= 0 && index < static_cast<int>(_pieceArr.size()))
            _pieceArr[static_cast<std::size_t>(index)]->setVisible(true);
    }

    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        for (int index = 0; index < Derived::PIECES; ++index)
            _actionArr.push_back([this, index] {
                PlaySounds::instance()->playSound(Derived::PUT_SOUND);
                showPiece(index);
            });
        _actionArr.push_back([this] {
            hideStepArrow();
            _isClick = false;
            _item->setHandCursor(false);
        });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick || _clickNum >= Derived::PIECES) return;
        // Copies: the report may reach code that drops the table.
        const Step disarm = _actionArr[static_cast<std::size_t>(Derived::PIECES)];
        const Step put = _actionArr[static_cast<std::size_t>(_clickNum)];
        disarm();
        put();
        ++_clickNum;
        reportAction(Derived::putCode());
    }

private:
    int _clickNum = 0;
    std::vector<std::shared_ptr<rt::Clip>> _pieceArr;  // piece 1 first
};

}  // namespace mirel
