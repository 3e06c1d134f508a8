#pragma once
// The player's choices of the current run, passed from screen to screen. None
// of it is saved: every run starts with these defaults.
#include <optional>
#include <string>

namespace mirel {

class MyGamesettings {
public:
    MyGamesettings() = delete;

    // The chosen food, 1 donut … 6 cocktail; 0 before the level map sets it.
    // Per-food lists are indexed by CookingType − 1.
    static inline int CookingType = 0;
    // GlobalData::ANGEL_MODE or GlobalData::DEMON_MODE; none until the main menu sets it.
    static inline std::optional<std::string> GameMode;
    // The food level the last won naughty game earned: 3, 4 or 5.
    static inline int Curr_Level = 0;
    // The naughty-mode difficulty, 1 to 3 (GameDifficult's values), set by the mischief bar.
    static inline int GameDifficult = 0;
    // The naughty-mode clock counts only while this is false; nothing sets it.
    static inline bool IsGamePause = false;

    // Back to the values of a fresh run (tests).
    static void reset();
};

}  // namespace mirel
