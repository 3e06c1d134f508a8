/*
 * Builds ten steps from three helpers: timed fills, waits that park the clip and show a hint, and
 * strokes that play a numbered section. A wait and its stroke are separate steps three places
 * apart (4 and 7 for section "5"), so the caller decides when the stroke happens. Waits report
 * nothing; the others report when their play ends.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemBigBowl.h"

#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::donutItems::scene2 {

namespace {
constexpr double FLOUR_SECONDS = 0.8;
constexpr double ADD_SECONDS = 1.0;
constexpr double STROKE_SECONDS = 0.5;
}  // namespace

ItemBigBowl::ItemBigBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> icon1,
                         std::shared_ptr<rt::Clip> icon2)
    : AbstractCookingItem(std::move(item)), _icons(std::move(icon1), std::move(icon2)) {}

void ItemBigBowl::destroy() {
    _icons.release();
    AbstractCookingItem::destroy();
}

void ItemBigBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { addStep("1", FLOUR_SECONDS, CookingActionDonut::FINISH_ADD_FLOUR); });
    _actionArr.push_back([this] { addStep("2", ADD_SECONDS, CookingActionDonut::FINISH_ADD_EGG); });
    // Same code as the first egg, so a listener has to count the reports to tell them apart.
    _actionArr.push_back([this] { addStep("3", ADD_SECONDS, CookingActionDonut::FINISH_ADD_EGG); });
    _actionArr.push_back([this] { addStep("4", ADD_SECONDS, CookingActionDonut::FINISH_ADD_MIXTURE); });
    _actionArr.push_back([this] { waitStroke("5start", 2); });
    _actionArr.push_back([this] { waitStroke("6start", 1); });
    _actionArr.push_back([this] { waitStroke("7start", 2); });
    _actionArr.push_back([this] { playStroke("5"); });
    _actionArr.push_back([this] { playStroke("6"); });
    _actionArr.push_back([this] { playStroke("7"); });
}

void ItemBigBowl::addStep(const std::string& number, double seconds, const std::string& code) {
    // The number gives both labels: "2" plays from "2start" to "2end".
    playTimedAction(number + "start", number + "end", seconds, [this, code] { reportAction(code); });
}

void ItemBigBowl::waitStroke(const std::string& label, int icon) {
    _item->stopAt(label);
    _icons.show(icon);
}

void ItemBigBowl::playStroke(const std::string& number) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_DOUGH);
    // Hidden before the play starts, so no hint asks for a stroke while one is running.
    _icons.hide();
    playTimedAction(number + "start", number + "end", STROKE_SECONDS,
                    [this] { reportAction(CookingActionDonut::FINISH_DOUGH); });
}

}  // namespace mirel::donutItems::scene2
