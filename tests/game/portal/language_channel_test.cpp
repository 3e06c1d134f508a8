// The language change channel: who hears "languageChanged", and that a
// listener whose object is gone is never called.
#include <gtest/gtest.h>

#include <memory>

#include "game/localization/Dispatcher.h"
#include "runtime/core/EventDispatcher.h"

namespace portal_test {
namespace {

using mirel::Dispatcher;

struct Listener : rt::EventDispatcher {
    int heard = 0;
    void onLanguage(rt::Event& event) {
        EXPECT_EQ(event.type(), "languageChanged");
        ++heard;
    }
};

TEST(LanguageChannel, ReachesReceiversAndOwnersAndNeverADestroyedOne) {
    EXPECT_EQ(Dispatcher::LANGUAGE_CHANGED, "languageChanged");
    Dispatcher::langChanged();  // nobody listens: nothing happens

    auto member = rt::make<Listener>();
    auto owner = rt::make<Listener>();
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, member.get(), &Listener::onLanguage);
    std::weak_ptr<Listener> weakOwner = owner;
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, rt::ListenerToken(owner.get(), "lang"),
                                              [weakOwner](rt::Event&) { ++weakOwner.lock()->heard; });
    Dispatcher::langChanged();
    EXPECT_EQ(member->heard, 1);
    EXPECT_EQ(owner->heard, 1);

    member->destroy();
    owner.reset();  // freed: the token's owner is gone
    Dispatcher::langChanged();
    EXPECT_EQ(member->heard, 1);
}

}  // namespace
}  // namespace portal_test
