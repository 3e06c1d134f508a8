/*
 * Turns the box art into a working country picker. construct finds and holds the named parts;
 * initEvent shows the current country, lays out the list and adds the listeners that delEvent
 * takes off. A click on an entry passes through onClick to choose, which updates CountryInfo and
 * the cookie before Dispatcher is told. layOutList reads _direction, so initEvent has to settle
 * the direction first.
 */
#include "game/display/CountriesBox.h"

#include <cmath>

#include "game/devutils/Attach.h"
#include "game/display/BindingDisplayEvent.h"
#include "game/display/FrameLabels.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/GameInfo.h"
#include "game/localization/PortalType.h"
#include "runtime/core/Error.h"

namespace mirel {

// A missing part and one of the wrong kind end in the same ArgumentError, so construct fails at
// once instead of leaving a null part for initEvent.
template <class T>
std::shared_ptr<T> CountriesBox::part(const std::shared_ptr<rt::Container>& holder, const std::string& name) const {
    auto found = std::dynamic_pointer_cast<T>(holder->childByName(name));
    if (!found) throw rt::ArgumentError("the language chooser's art has no \"" + name + "\" of the right kind");
    return found;
}

void CountriesBox::construct() {
    _requestedDirection = 0;
    _direction = 1;
    _baseY = 0;
    _codes.clear();
    if (GameInfo::portal == PortalType::PORTAL_TYPE_PLINX || GameInfo::portal == PortalType::PORTAL_TYPE_CHINA) {
        setVisible(false);
    }
    std::shared_ptr<rt::Clip> boxArt;
    if (childByName("countryName")) {
        boxArt = self<rt::Clip>();
    } else {
        removeChildren();
        boxArt = addChild(Attach::getMovieClip(BOX_ART));
    }
    _boxArt = boxArt;
    _countryName = part<rt::Clip>(boxArt, "countryName");
    _flag = part<rt::Clip>(boxArt, "flag");
    _selectBox = part<rt::DisplayObject>(boxArt, "selectbox");
    _popList = part<rt::Container>(boxArt, "popList");
    // The result is dropped: this call checks that "_blank" exists, because layOutList uses it
    // without a null test.
    part<rt::DisplayObject>(_popList, "_blank");
}

void CountriesBox::initEvent() {
    stopListeningForArrival();
    _placed.clear();
    // x and y are in the parent's space, so the parent converts them. On a 600 high stage a
    // chooser at 450 opens upward (450 > 300), one at exactly 300 downward.
    const rt::Point onStage = parent() ? parent()->localToGlobal({x(), y()}) : rt::Point{x(), y()};
    _direction = onStage.y > GameInfo::height / 2.0 ? 1 : 0;
    if (_requestedDirection != 0) _direction = _requestedDirection;
    const std::string current = CountryInfo::Instance().country();
    stopAtLabelOrLog(*_flag, current, "the chooser's flag");
    stopAtLabelOrLog(*_countryName, current, "the chooser's country name");
    layOutList();
    _popList->setVisible(false);
    addEventListener(rt::events::ROLL_OVER, this, &CountriesBox::onRollOver);
    addEventListener(rt::events::ROLL_OUT, this, &CountriesBox::onRollOut);
    addEventListener(rt::events::CLICK, this, &CountriesBox::onClick);
    _popList->addEventListener(rt::events::MOUSE_OVER, this, &CountriesBox::onListOver);
    _popList->addEventListener(rt::events::MOUSE_OUT, this, &CountriesBox::onListOut);
    if (GameInfo::cnversion) {
        setVisible(false);
        // Going through choose stores and announces "cn" just as a click would.
        choose("cn");
    }
    listenForRemoval();
}

void CountriesBox::layOutList() {
    _codes = CountryInfo::Instance().countryGroup();
    const auto blank = _popList->childByName("_blank");
    const double cellWidth = blank->width();
    // Rows overlap by one pixel: a blank 21 high gives a step of 20.
    const double rowHeight = blank->height() - 1;
    const auto n = static_cast<int>(_codes.size());
    if (_direction == 1) {
        // Puts the last row one step above the select box. With five codes, a step of 20 and the
        // box at y 0 this is 0 - 3 * 20 + 20 = -40; the third row stands at 20 within the list, so
        // at -20 in the box art.
        _baseY = _selectBox->y() - std::ceil(n / 2.0) * rowHeight + rowHeight;
    } else {
        _baseY = _selectBox->y() + _selectBox->height() + rowHeight;
    }
    _popList->setY(_baseY);
    _popList->setVisible(false);
    blank->setVisible(false);
    for (int i = 0; i < n; ++i) {
        const auto entry = std::dynamic_pointer_cast<rt::Clip>(_popList->childByName("l_" + _codes[i]));
        if (!entry) continue;
        // onClick reads the code from the target's name, so the entry itself, not a child of it,
        // must be the target.
        entry->setMouseChildren(false);
        entry->setHandCursor(true);
        entry->stop();
        if (const auto flag = entry->childByNameAs<rt::Clip>("flag")) {
            flag->setMouseEnabled(false);
            stopAtLabelOrLog(*flag, _codes[i], "the flag of list entry l_" + _codes[i]);
        }
        _placed.insert(entry->name());
        // Two entries share a row: index 3 goes right, at 20 * 1 - 20 = 0 for a step of 20. A code
        // without an entry still uses up its cell.
        entry->setPosition(i % 2 == 0 ? 0 : cellWidth - 1, rowHeight * (i / 2) - rowHeight);
    }
    for (const auto& child : _popList->children()) {
        if (child->name().find("l_") != std::string::npos && !_placed.contains(child->name())) child->setVisible(false);
    }
    // An odd count leaves the last right-hand cell empty and the blank fills it: for five codes,
    // row 5 / 2 = 2, beside index 4.
    if (n % 2 == 1) {
        blank->setVisible(true);
        blank->setPosition(cellWidth - 1, rowHeight * (n / 2) - rowHeight);
    }
}

// The country is set before the announcement because listeners such as Logo and TranText read it
// from CountryInfo.
void CountriesBox::choose(const std::string& code) {
    CountryInfo::Instance().setCountry(code);
    CountryCookie::Instance().setCountry(code);
    Dispatcher::langChanged();
}

void CountriesBox::onRollOver(rt::MouseEvent&) { _popList->setVisible(true); }

void CountriesBox::onRollOut(rt::MouseEvent&) { _popList->setVisible(false); }

void CountriesBox::onClick(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    if (!target) return;
    const std::string& name = target->name();
    if (name == "_blank" || name.find("l_") == std::string::npos) return;
    const std::string code = name.substr(2);
    stopAtLabelOrLog(*_flag, code, "the chooser's flag");
    if (const auto entry = _popList->childByNameAs<rt::Container>(name)) {
        // Takes the frame number, not the label, from the entry's flag, so both clips must hold
        // their countries in the same order.
        if (const auto entryFlag = entry->childByNameAs<rt::Clip>("flag"))
            _countryName->stopAt(entryFlag->currentFrame());
    }
    choose(code);
    _popList->setVisible(false);
}

// The target may lie deep inside an entry, so the list's children are tested for being or
// containing it. No match, or a match that is not a clip, gives null and the hover handlers do
// nothing.
std::shared_ptr<rt::Clip> CountriesBox::entryOf(const rt::MouseEvent& event) const {
    const auto* target = event.targetAs<rt::DisplayObject>();
    for (const auto& child : _popList->children()) {
        if (const auto* holder = child->asContainer(); child.get() == target || (holder && holder->contains(target))) {
            return std::dynamic_pointer_cast<rt::Clip>(child);
        }
    }
    return nullptr;
}

void CountriesBox::onListOver(rt::MouseEvent& event) {
    if (const auto entry = entryOf(event)) entry->stopAt(2);
}

void CountriesBox::onListOut(rt::MouseEvent& event) {
    if (const auto entry = entryOf(event)) entry->stopAt(1);
}

void CountriesBox::delEvent() {
    stopListeningForArrival();
    stopListeningForRemoval();
    if (_popList) {
        _popList->removeEventListener(rt::events::MOUSE_OVER, this, &CountriesBox::onListOver);
        _popList->removeEventListener(rt::events::MOUSE_OUT, this, &CountriesBox::onListOut);
    }
    removeEventListener(rt::events::ROLL_OVER, this, &CountriesBox::onRollOver);
    removeEventListener(rt::events::ROLL_OUT, this, &CountriesBox::onRollOut);
    removeEventListener(rt::events::CLICK, this, &CountriesBox::onClick);
    announce(BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT);
}

void CountriesBox::destroy() {
    // Leaving the stage first tears the listeners down while the parts are held.
    AbstractBindingDisplay::destroy();
    _boxArt.reset();
    _popList.reset();
    _selectBox.reset();
    _flag.reset();
    _countryName.reset();
}

}  // namespace mirel
