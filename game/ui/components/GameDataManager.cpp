/*
 * Turns a play time into a level and records it in the profile. gameRating() takes the food and
 * side from MyGamesettings, writes Curr_Level and the level arrays, then saves. sendAward() reads
 * those arrays, so it counts a new result only when called after gameRating().
 */
#include "game/ui/components/GameDataManager.h"

#include <algorithm>

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/manager/AwardManager.h"

namespace mirel {

namespace {

// Dereferences the profile unchecked: callers test Data::userProfile first.
[[nodiscard]] bool everyEntryAtLeast(int level) {
    const auto& profile = *Data::userProfile;
    const auto atLeast = [level](int entry) { return entry >= level; };
    return std::all_of(profile.angelFoodsArr.begin(), profile.angelFoodsArr.end(), atLeast) &&
           std::all_of(profile.demonFoodsArr.begin(), profile.demonFoodsArr.end(), atLeast);
}

}  // namespace

const std::array<GameDataManager::Bounds, 6> GameDataManager::RATING_TABLE = {{
    {40, 65, 90},
    {35, 63, 90},
    {60, 75, 90},
    {55, 73, 90},
    {70, 85, 100},
    {65, 83, 90},
}};

GameDataManager& GameDataManager::Instance() {
    static GameDataManager manager;
    return manager;
}

int GameDataManager::ratingOf(int food, int time) {
    // The clamp keeps at() from throwing: food 0 uses the first row and food 9 the last.
    const Bounds& bounds = RATING_TABLE.at(static_cast<std::size_t>(std::clamp(food, 1, 6) - 1));
    // Bounds are exclusive: for food 1, 39 seconds gives 5, 40 gives 4 and 65 gives 3.
    if (time < bounds.threeStars) return 5;
    if (time < bounds.twoStars) return 4;
    return 3;
}

void GameDataManager::gameRating(int time) {
    const int food = MyGamesettings::CookingType;
    MyGamesettings::Curr_Level = ratingOf(food, time);
    // Curr_Level is already set here, so the rating is available even without a profile or with a
    // food out of range.
    if (!Data::userProfile || food < 1 || food > GlobalData::TOTAL_FOOD_NUM) return;
    auto& profile = *Data::userProfile;
    auto& side = MyGamesettings::GameMode == GlobalData::ANGEL_MODE ? profile.angelFoodsArr : profile.demonFoodsArr;
    const auto index = static_cast<std::size_t>(food - 1);
    side[index] = std::max(side[index], MyGamesettings::Curr_Level);
    // Foods count from 1 and entries from 0, so index + 1 is the next food; the last food has
    // none.
    if (food < GlobalData::TOTAL_FOOD_NUM && side[index + 1] < 2) {
        // Opened on both sides, and never lowered on the other one.
        profile.angelFoodsArr[index + 1] = std::max(profile.angelFoodsArr[index + 1], 2);
        profile.demonFoodsArr[index + 1] = std::max(profile.demonFoodsArr[index + 1], 2);
    }
    if (everyEntryAtLeast(3)) AwardManager::instance().sendAward_4();
    Data::saveUserProfile();
}

void GameDataManager::sendAward() {
    if (MyGamesettings::CookingType == 1) AwardManager::instance().sendAward_1();
    if (MyGamesettings::CookingType == 3) AwardManager::instance().sendAward_2();
    if (Data::userProfile && everyEntryAtLeast(5)) AwardManager::instance().sendAward_5();
}

}  // namespace mirel
