/*
 * Draws the given name as one line of bold text on a fresh sprite, which init hangs on the root
 * and destroy takes apart again.
 */
#include "game/ui/PlaceholderScreen.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace mirel {

PlaceholderScreen::PlaceholderScreen(std::shared_ptr<rt::Container> r, std::string screenName, bool isBeCatch)
    : AbstractScreen(std::move(r)), screenName_(std::move(screenName)), isBeCatch_(isBeCatch) {}

void PlaceholderScreen::init() {
    AbstractScreen::init();
    auto art = rt::make<rt::Sprite>();
    art->setName(screenName_);
    auto label = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = 28;
    format.bold = true;
    format.colour = 0x5A3A22;
    format.align = rt::TextAlign::Center;
    label->setFormat(format);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    // Full stage width plus centre alignment centres the name across; the y below centres it down
    // the stage, where 48 has to match the field's height.
    label->setWidth(rt::Stage::kWidth);
    label->setHeight(48);
    label->setText(screenName_);
    label->setY((rt::Stage::kHeight - 48) / 2);
    art->addChild(label);
    // Kept even without a root, so destroy still has the art to tear down.
    _mc = art;
    if (_root) _root->addChild(art);
}

void PlaceholderScreen::destroy() {
    if (isDestroyed()) return;
    removeBtn();
    if (_mc) {
        _mc->destroy();
        _mc.reset();
    }
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel
