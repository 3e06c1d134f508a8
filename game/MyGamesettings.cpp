/*
 * Puts all five static choices back to the defaults their declarations give.
 */
#include "game/MyGamesettings.h"

namespace mirel {

void MyGamesettings::reset() {
    CookingType = 0;
    GameMode.reset();
    Curr_Level = 0;
    GameDifficult = 0;
    IsGamePause = false;
}

}  // namespace mirel
