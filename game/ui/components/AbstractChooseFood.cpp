/*
 * Builds one side's row of food buttons and pictures from a list of levels and reports clicks as
 * food numbers. init makes the buttons, then the pictures, and last starts listening on the
 * container. A click goes from the target's instance name through foodNumberOf to an
 * EventChooseIcon sent from this object. Buttons, pictures and levels share one order, with food n
 * at index n − 1.
 */
#include "game/ui/components/AbstractChooseFood.h"

#include <cctype>

#include "game/data/GlobalData.h"
#include "game/events/EventChooseIcon.h"
#include "game/ui/components/ButtonData.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"

namespace mirel {

namespace {
const std::string kButtonPrefix = "btn";
}  // namespace

AbstractChooseFood::AbstractChooseFood(std::shared_ptr<rt::Container> container, std::string iconType,
                                       const UserProfile::FoodList& iconDataArr)
    : _container(std::move(container)), _iconType(std::move(iconType)), _iconDataArr(iconDataArr) {}

void AbstractChooseFood::init() {
    rt::EventDispatcher::init();
    initBtn();
    initIcon();
    if (_container) _container->addEventListener(rt::events::CLICK, this, &AbstractChooseFood::onClickHandler);
}

void AbstractChooseFood::initBtn() {
    _btnNameArr.clear();
    _btnArr.clear();
    for (int i = 1; i <= _iconNum; ++i) _btnNameArr.push_back(kButtonPrefix + "_" + std::to_string(i));
    // One sound pair is created for the whole row and handed over with the names, so _btnNameArr
    // must be filled first.
    ButtonManager::Instance().getAllNormalBtn(
        _container, _btnNameArr, _btnArr,
        rt::make<ButtonData>(PlaySounds::SOUND_WIN_PRESS, PlaySounds::SOUND_WIN_TOUCH));
    for (int i = 1; i <= GlobalData::TOTAL_FOOD_NUM; ++i) {
        // Entry i − 1 has to belong to food i, as with food 3 at index 2. A list that is too short
        // makes at() throw, while a null entry is skipped.
        const auto& button = _btnArr.at(static_cast<std::size_t>(i - 1));
        if (!button) continue;
        // Level 1 locks the button and level 2 opens it.
        if (_iconDataArr.at(static_cast<std::size_t>(i - 1)) < 2) button->lockBtn();
        else button->unLockBtn();
    }
}

void AbstractChooseFood::initIcon() {
    _iconArr.clear();
    for (int i = 1; i <= _iconNum; ++i) {
        auto clip = _container->childByNameAs<rt::Clip>("food_" + std::to_string(i));
        _iconArr.push_back(rt::make<FoodIcon>(clip, _iconType, _iconDataArr.at(static_cast<std::size_t>(i - 1))));
    }
}

std::optional<int> AbstractChooseFood::foodNumberOf(const std::string& instanceName) {
    const auto cut = instanceName.find('_');
    if (cut == std::string::npos || instanceName.compare(0, cut, kButtonPrefix) != 0) return std::nullopt;
    // Text after a second "_" is ignored: "btn_3_x" has cut = 3 and end = 5, which leaves "3".
    const auto end = instanceName.find('_', cut + 1);
    const std::string number =
        instanceName.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    // A whole number, read without overflow: anything but 1 to 6 names no food.
    if (number.empty() || number.size() > 3) return std::nullopt;
    int food = 0;
    for (const char c : number) {
        // The cast matters because isdigit is undefined for negative char values. Leading zeros
        // pass, so "btn_003" gives food 3.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        food = food * 10 + (c - '0');
    }
    if (food < 1 || food > GlobalData::TOTAL_FOOD_NUM) return std::nullopt;
    return food;
}

void AbstractChooseFood::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    if (!target) return;
    const auto food = foodNumberOf(target->name());
    // Clicks on anything in the row that is not a food button end here without an event.
    if (!food) return;
    EventChooseIcon chosen(EventChooseIcon::PRESS_FOOD_ICON, *food, _iconType);
    dispatchEvent(chosen);
}

void AbstractChooseFood::destroy() {
    if (isDestroyed()) return;
    if (_container) _container->removeEventListener(rt::events::CLICK, this, &AbstractChooseFood::onClickHandler);
    // Needs the filled list, so it runs before the clear.
    ButtonManager::Instance().removeBtn(_btnArr);
    _btnArr.clear();
    _btnNameArr.clear();
    for (const auto& icon : _iconArr)
        if (icon) icon->destroy();
    _iconArr.clear();
    _container.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
