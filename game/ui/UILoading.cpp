/*
 * Puts the loading art into its container and follows the load until destroy takes it away. One
 * ENTER_FRAME handler reads the root's loaded fraction and drives both bar and text from it. init
 * has to find both children before that handler is registered.
 */
#include "game/ui/UILoading.h"

#include "game/manager/ScreensAhead.h"

#include <algorithm>

#include "game/Template/AbstractRootClass.h"
#include "game/devutils/Attach.h"
#include "runtime/core/Error.h"

namespace mirel {

UILoading::UILoading(std::shared_ptr<rt::Container> pmc) : AbstractLoadingClass(pmc), _pmc(std::move(pmc)) {}

void UILoading::init() {
    AbstractLoadingClass::init();
    _mc = Attach::getSprite(MC_CLASS_NAME);
    _mc->setPosition(0, 0);
    _pmc->addChild(_mc);
    _perBar = _mc->childByNameAs<rt::Clip>("perBar");
    _perText = _mc->childByNameAs<rt::TextField>("perText");
    // Checked before the listener is added, because onFrameHandler uses both pointers without a
    // test.
    if (!_perBar || !_perText)
        throw rt::Error("\"" + MC_CLASS_NAME + "\" needs a clip \"perBar\" and a text field \"perText\"");
    _mc->addEventListener(rt::events::ENTER_FRAME, this, &UILoading::onFrameHandler);
    ScreensAhead::loadingOpened(_pmc);
}

void UILoading::onFrameHandler(rt::Event&) {
    const auto root = AbstractRootClass::instance();
    const double f = root && root->loaderInfo() ? root->loaderInfo()->loadedFraction() : 0.0;
    // The lower bound keeps the bar on a real frame: at f = 0.004 the product 0.4 becomes frame 1
    // while the text shows 0%.
    _perBar->stopAt(static_cast<int>(std::clamp(f * 100, 1.0, 100.0)));
    _perText->setText(std::to_string(static_cast<int>(f * 10000 / 100)) + "%");
}

void UILoading::destroy() {
    if (isDestroyed()) return;
    if (_mc) {
        _mc->removeEventListener(rt::events::ENTER_FRAME, this, &UILoading::onFrameHandler);
        if (auto* parent = _mc->parent()) parent->removeChild(_mc);
    }
    _mc.reset();
    _perBar.reset();
    _perText.reset();
    _pmc.reset();
    loadingDestroyed();
}

}  // namespace mirel
