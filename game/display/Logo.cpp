/*
 * Shows the logo frame for the current country's domain and keeps it fitted, aligned and
 * clickable. construct picks the logo clip and lays a hit area in it; initEvent hooks fit to the
 * clip's frames and listens for clicks and language changes, and delEvent undoes both. A language
 * change calls only showHostFrame, and the frame actions then do the fitting.
 */
#include "game/display/Logo.h"

#include "runtime/display/Stage.h"

#include <algorithm>

#include "game/devutils/Attach.h"
#include "game/display/BindingDisplayEvent.h"
#include "game/display/FrameLabels.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/Handler.h"

namespace mirel {

void Logo::setMaxWidth(double value) { _maxWidth = std::clamp(value, 0.0, static_cast<double>(MAX_WIDTH)); }

void Logo::setMaxHeight(double value) { _maxHeight = std::clamp(value, 0.0, static_cast<double>(Max_HEIGHT)); }

void Logo::construct() {
    setHandCursor(true);
    std::shared_ptr<rt::Clip> logoClip;
    if (childByName("displayArea_mc")) {
        logoClip = self<rt::Clip>();
    } else {
        removeChildren();
        logoClip = addChild(Attach::getMovieClip(LOGO_ART));
    }
    _logoClip = logoClip;
    // The 10 by 10 size is just a start: fit stretches this fully transparent rectangle over the
    // picture.
    _hitArea = rt::make<rt::Sprite>();
    _hitArea->graphics().beginFill(0x000000, 0);
    _hitArea->graphics().drawRect(0, 0, 10, 10);
    _hitArea->graphics().endFill();
    logoClip->addChild(_hitArea);
    if (auto marker = logoClip->childByName("displayArea_mc")) marker->setVisible(false);
}

void Logo::initEvent() {
    stopListeningForArrival();
    listenForRemoval();
    addEventListener(rt::events::CLICK, this, &Logo::onClick);
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this, &Logo::onLanguageChanged);
    const auto logoClip = _logoClip.lock();
    if (!logoClip) return;
    // The fit runs whenever the logo clip shows a frame. The action holds the
    // piece weakly: a logo gone or destroyed fits nothing.
    const std::weak_ptr<Logo> weak = weakSelf<Logo>();
    // Frames count from 1, so the loop includes totalFrames; delEvent clears the same range.
    for (int frame = 1; frame <= logoClip->totalFrames(); ++frame) {
        logoClip->setFrameAction(frame, [weak] {
            if (const auto logo = weak.lock(); logo && !logo->isDestroyed()) logo->fit();
        });
    }
    showHostFrame();
    // Called directly too, so the first fit does not depend on a frame action having run.
    fit();
}

void Logo::delEvent() {
    stop();
    stopListeningForArrival();
    stopListeningForRemoval();
    removeEventListener(rt::events::CLICK, this, &Logo::onClick);
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this, &Logo::onLanguageChanged);
    if (const auto logoClip = _logoClip.lock()) {
        for (int frame = 1; frame <= logoClip->totalFrames(); ++frame) logoClip->clearFrameAction(frame);
    }
    announce(BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT);
}

void Logo::destroy() {
    // Leaving the stage first tears the listeners down while the logo clip is held.
    AbstractBindingDisplay::destroy();
    _logoClip.reset();
}

void Logo::showHostFrame() {
    if (const auto logoClip = _logoClip.lock())
        stopAtLabelOrLog(*logoClip, CountryInfo::Instance().domain(), "the logo art");
}

void Logo::fit() {
    const auto logoClip = _logoClip.lock();
    if (!logoClip || logoClip->numChildren() == 0) return;
    const auto picture = logoClip->childAt(0);
    // With no other child below it, the hit area itself is at index 0 and must not be taken for
    // the picture.
    if (!picture->isContainer() || picture == _hitArea) return;
    // Any scale left from an earlier fit would distort the measuring below, so it is undone first.
    picture->setScaleX(1);
    picture->setScaleY(1);
    mVector size;
    // A child named "wh" overrides the picture's own measure, and the hit area then follows that
    // size as well.
    if (const auto wh = logoClip->childByName("wh")) {
        size = mVector(wh->width(), wh->height());
    } else {
        size = mVector(picture->width(), picture->height());
    }
    if (size.x > 0 && size.y > 0) {
        // The smaller ratio keeps the proportions within both limits. A 300 x 50 picture under 150
        // x 40 gives min(0.8, 0.5) = 0.5, so 150 x 25, and centring puts it at x 25, y 12.5. Small
        // pictures are enlarged the same way. The test above keeps a zero size out of the
        // division.
        const double scale = std::min(_maxHeight / size.y, _maxWidth / size.x);
        picture->setScaleX(scale);
        picture->setScaleY(scale);
        size.multEquals(scale);
    }
    if (_alignHorizontal == "Left") picture->setX(0);
    else if (_alignHorizontal == "Right") picture->setX(MAX_WIDTH - size.x);
    else if (_alignHorizontal == "Center") picture->setX((MAX_WIDTH - size.x) / 2);
    if (_alignVertical == "Up") picture->setY(0);
    else if (_alignVertical == "Down") picture->setY(Max_HEIGHT - size.y);
    else if (_alignVertical == "Center") picture->setY((Max_HEIGHT - size.y) / 2);
    // Comes after the alignment because it copies the picture's final place.
    _hitArea->setWidth(size.x);
    _hitArea->setHeight(size.y);
    _hitArea->setPosition(picture->x(), picture->y());
    // The picture stays at this size: its pictures are made at it ahead of the next frames.
    if (rt::Stage* stage = this->stage()) stage->comesIntoViewSoon(picture);
}

void Logo::onClick(rt::MouseEvent&) { Handler::OnClickMoreGames(_position); }

void Logo::onLanguageChanged(rt::Event&) { showHostFrame(); }

}  // namespace mirel
