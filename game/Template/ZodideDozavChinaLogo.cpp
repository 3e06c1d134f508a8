/*
 * Puts a clickable clip on the stage and lets its own frame events time the wait until "complete"
 * goes out. init() either attaches the clip with its listeners or presets the counter to its end,
 * so check() serves both cases. destroy() takes off what init() attached.
 */
#include "game/Template/ZodideDozavChinaLogo.h"

#include "game/devutils/Attach.h"
#include "runtime/system/Links.h"

namespace mirel {

std::string ZodideDozavChinaLogo::logoLinkUrl = MARVESTA_CHINA_LOGO_URL;

ZodideDozavChinaLogo::ZodideDozavChinaLogo(std::shared_ptr<rt::Container> pmc, double width, double height)
    : _pmc(std::move(pmc)), _width(width), _height(height) {}

void ZodideDozavChinaLogo::init() {
    rt::EventDispatcher::init();
    if (!Attach::domain()->has(ART_LOGO_ANIMATION)) {
        _count = ANIMATION_LENGHT;
        return;
    }
    _count = 0;
    _logo = Attach::getMovieClip(ART_LOGO_ANIMATION);
    _logo->setPosition(_width / 2, _height / 2);
    _pmc->addChild(_logo);
    _logo->addEventListener(rt::events::ENTER_FRAME, this, &ZodideDozavChinaLogo::onFrameHandler);
    _logo->addEventListener(rt::events::MOUSE_DOWN, this, &ZodideDozavChinaLogo::onPressHandler);
}

void ZodideDozavChinaLogo::check() {
    auto hold = self();  // whoever hears "complete" may let go of the logo
    // The call right after building moves the count from 0 to 1, so the clip's 120th frame is the
    // one that finds 120 here.
    if (_count >= ANIMATION_LENGHT) {
        // Ends the ticks before sending, so the next frame cannot send "complete" again; without
        // the art there is no clip to detach from.
        if (_logo) _logo->removeEventListener(rt::events::ENTER_FRAME, this, &ZodideDozavChinaLogo::onFrameHandler);
        rt::Event complete(rt::events::COMPLETE);
        dispatchEvent(complete);
    }
    ++_count;
}

void ZodideDozavChinaLogo::onFrameHandler(rt::Event&) { check(); }

void ZodideDozavChinaLogo::onPressHandler(rt::MouseEvent&) { rt::openLink(logoLinkUrl, "_blank"); }

void ZodideDozavChinaLogo::destroy() {
    if (isDestroyed()) return;
    if (_logo) {
        _logo->removeEventListener(rt::events::ENTER_FRAME, this, &ZodideDozavChinaLogo::onFrameHandler);
        _logo->removeEventListener(rt::events::MOUSE_DOWN, this, &ZodideDozavChinaLogo::onPressHandler);
        if (_pmc) _pmc->removeChild(_logo);
    }
    _logo.reset();
    _pmc.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
