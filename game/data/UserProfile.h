#pragma once
// The saved profile: the player's settings and progress on this machine. A new
// profile is a default profile. It is kept in the local store as a typed object
// under the class alias "mirel.data.UserProfile".
//
// A stored profile is outside input: reading one checks every field, and a
// field that is missing or not what it must be takes its default while the good
// fields keep their stored values. A food list is read entry by entry: a list
// of six whole numbers keeps its good entries and gives each bad one its
// default; only a list that is not six whole numbers takes the whole default.
#include <array>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/store/Store.h"

namespace mirel {

class UserProfile : public rt::Object, public rt::Storable, public IDestroyable {
public:
    static inline const std::string ALIAS = "mirel.data.UserProfile";
    // One entry per food, index = food number − 1.
    using FoodList = std::array<int, 6>;

    UserProfile() { dataInit(); }

    // Sets every field to its default.
    void dataInit();
    void destroy() override {}

    // The stage quality name: "high", "medium" or "low" in any case (the stage
    // reports "HIGH", "MEDIUM", "LOW").
    std::string quality;
    bool musicEnable;
    bool soundEnable;
    // Food levels: 1 locked, 2 open without a star, 3 to 5 one to three stars.
    // The first food is always open.
    FoodList angelFoodsArr;
    FoodList demonFoodsArr;
    // 1 once the food has been cooked (its naughty mode is open), else 0.
    FoodList unlockNaughtyArr;
    // Times the rascal has been caught, over all games; never below 0.
    int caughtTime;
    // No naughty game has opened its first-time help yet.
    bool isFirstQuiz;
    // The portal login state seen at the last main menu.
    bool isLogin;
    bool isAward_1;
    bool isAward_2;
    bool isAward_3;
    bool isAward_4;
    bool isAward_5;
    // Stored, never read or changed by the game.
    std::string userName;
    int gameDifficult;
    int levelUnlocked;

    [[nodiscard]] rt::StoreValue toValue() const override;
    // Throws when the stored object is not a map of fields at all; otherwise
    // takes every good field and keeps the default of every bad one.
    void fromValue(const rt::StoreValue& fields) override;
    // The fields the last fromValue() replaced by their defaults, in field order;
    // a single food-list entry is named with its index ("angelFoodsArr[3]").
    [[nodiscard]] const std::vector<std::string>& replacedFields() const { return replacedFields_; }

private:
    std::vector<std::string> replacedFields_;
};

}  // namespace mirel
