#pragma once
// After a won naughty game: the rating by the whole seconds played (level 5,
// 4 or 3: three, two or one star), the food's level on the current side
// raised to it (a level never falls), the next food opened on both sides, and
// the awards that depend on the food and the levels.
#include <array>

namespace mirel {

class GameDataManager {
public:
    // Made on first use.
    [[nodiscard]] static GameDataManager& Instance();

    // Sets Curr_Level, raises and opens levels, may send award 4, saves.
    void gameRating(int time);
    // Awards 1 (food 1), 2 (food 3) and 5 (every food three stars on both sides).
    void sendAward();

    // The rating of `time` whole seconds for a food: 5, 4 or 3.
    [[nodiscard]] static int ratingOf(int food, int time);

    // Per food: below the first bound three stars, below the second two, up
    // to the last one.
    struct Bounds {
        int threeStars, twoStars, last;
    };
    static const std::array<Bounds, 6> RATING_TABLE;

private:
    GameDataManager() = default;
};

}  // namespace mirel
