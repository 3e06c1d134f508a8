/*
 * Fills the class registry by calling one registration function for each group of classes, in a
 * fixed order with the start-up group first and the main group last. A new group joins with an
 * include above and a call in the list.
 */
#include "game/GameClasses.h"

#include "game/registry/BookClasses.h"
#include "game/registry/ConsoleClasses.h"
#include "game/registry/CookingClasses.h"
#include "game/registry/LevelMapClasses.h"
#include "game/registry/MainClasses.h"
#include "game/registry/MenuClasses.h"
#include "game/registry/NaughtyClasses.h"
#include "game/registry/PortalClasses.h"
#include "game/registry/ScreenClasses.h"
#include "game/registry/SoundsClasses.h"
#include "game/registry/StartupClasses.h"

namespace mirel {

void registerGameClasses() {
    registerStartupClasses();
    registerSoundsClasses();
    registerScreenClasses();
    registerConsoleClasses();
    registerMenuClasses();
    registerLevelMapClasses();
    registerBookClasses();
    registerCookingClasses();
    registerNaughtyClasses();
    registerPortalClasses();
    registerMainClasses();
}

}  // namespace mirel
