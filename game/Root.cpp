/*
 * Takes the build constants from macros and mirrors them into the class registry under "Root". The
 * static readers go through live(), so a value changed in the registry during the run wins over
 * the built-in one. The frame scripts log their names, and script0() also shows the version label.
 */
#include "game/Root.h"

#include "game/Trace.h"

namespace mirel {

const bool Root::__debug__ = MARVESTA_DEBUG;
const bool Root::__isCheat__ = MARVESTA_CHEAT;
const bool Root::__isNoCatch__ = MARVESTA_NO_CATCH;
const std::string Root::PORTAL_TYPE = MARVESTA_PORTAL_TYPE;
const std::string Root::QUILLO_ID = MARVESTA_QUILLO_ID;

namespace {

template <class T>
T live(const std::string& name, const T& buildValue) {
    // A constant that is missing or of another type yields nothing, and value_or() then supplies
    // the build's value: with "__debug__" removed, isDebug() returns the built-in __debug__.
    return rt::ClassRegistry::instance().constantAs<T>(Root::CLASS_NAME, name).value_or(buildValue);
}

}  // namespace

std::shared_ptr<Root> Root::create(DocumentSetup setup) { return createDocument<Root>(CLASS_NAME, std::move(setup)); }

// Each name string must match the one that live() or stringConstant() asks for. The integers are
// widened to std::int64_t before they become an rt::Value.
void Root::publishConstants() {
    auto& registry = rt::ClassRegistry::instance();
    auto set = [&](const std::string& name, rt::Value value) {
        registry.setConstant(CLASS_NAME, name, std::move(value));
    };
    set("VERSION_NUM", VERSION_NUM);
    set("__debug__", __debug__);
    set("__isCheat__", __isCheat__);
    set("__isNoCatch__", __isNoCatch__);
    set("STAGE_WIGHT", std::int64_t{STAGE_WIGHT});
    set("STAGE_HEIGHT", std::int64_t{STAGE_HEIGHT});
    set("GAME_FRAMERATE", std::int64_t{GAME_FRAMERATE});
    set("GAME_NAME", GAME_NAME);
    set("PORTAL_TYPE", PORTAL_TYPE);
    set("LOADING_CLASS_NAME", LOADING_CLASS_NAME);
    set("GAME_CLASS_NAME", GAME_CLASS_NAME);
    set("QUILLO_ID", QUILLO_ID);
}

std::string Root::portalType() { return live("PORTAL_TYPE", PORTAL_TYPE); }
bool Root::isDebug() { return live("__debug__", __debug__); }
bool Root::isCheat() { return live("__isCheat__", __isCheat__); }
bool Root::isNoCatch() { return live("__isNoCatch__", __isNoCatch__); }

Root::Root(DocumentSetup setup) : AbstractRootClass(std::move(setup)) {}

void Root::script0() {
    // The text is looked up by name instead of taken from VERSION_NUM directly, so a value retyped
    // in the registry is what the label shows.
    showVersion(stringConstant("VERSION_NUM"));
    Trace("script0");
}

void Root::script1() { Trace("script1"); }

void Root::script2() { Trace("script2"); }

}  // namespace mirel
