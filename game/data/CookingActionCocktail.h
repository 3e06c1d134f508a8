#pragma once
// Action codes of the cocktail (food 6): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionCocktail {
public:
    CookingActionCocktail() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_GIN = "finish add gin";
    static inline const std::string FINISH_ADD_LEMON_JUICE = "finish add lemon juice";
    static inline const std::string FINISH_ADD_POMEGRANATE_SYRUP = "finish add pomegranate syrup";
    static inline const std::string FINISH_ADD_TO_SMALL_CUP = "finish add to small cup";
    static inline const std::string FINISH_ADD_ICE = "finish add ice";
    static inline const std::string FINISH_ADD_COVER = "finish add cover";
    static inline const std::string FINISH_SHAKE = "finish shake";
    static inline const std::string FINISH_ADD_EGG = "finish add egg";
    static inline const std::string FINISH_OPEN_COVER = "finish open cover";
    static inline const std::string FINISH_ADD_WINE = "finish add wine";
    static inline const std::string START_ADD_CREAM = "start add cream";
    static inline const std::string FINISH_ADD_CREAM = "finish add cream";
    static inline const std::string FINISH_ADD_CHERRY = "finish add cherry";
};

}  // namespace mirel
