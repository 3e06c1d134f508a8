/*
 * Stops the clip at the frame whose number is the current language. Arrival and language changes
 * both go through showLanguage, and delEvent leaves the shared dispatcher.
 */
#include "game/display/TranText.h"

#include "game/display/BindingDisplayEvent.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"

namespace mirel {

void TranText::initEvent() {
    stopListeningForArrival();
    showLanguage();
    listenForRemoval();
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this, &TranText::onLanguageChanged);
}

void TranText::delEvent() {
    stopListeningForArrival();
    stopListeningForRemoval();
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this, &TranText::onLanguageChanged);
    announce(BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT);
}

void TranText::showLanguage() { stopAt(CountryInfo::Instance().language()); }

void TranText::onLanguageChanged(rt::Event&) {
    // The listener stays on while _change is off, so turning it on again takes effect at the next
    // language change.
    if (_change) showLanguage();
}

}  // namespace mirel
