#pragma once
// Action codes of the cupcake (food 2): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionCupCake {
public:
    CookingActionCupCake() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_SUGAR = "finish add sugar";
    static inline const std::string FINISH_ADD_MILK = "finish add milk";
    static inline const std::string FINISH_ADD_EGG = "finish add egg";
    static inline const std::string FINISH_ADD_MIXTURE = "finish add mixture";
    static inline const std::string FINISH_ADD_FLOUR = "finish add flour";
    static inline const std::string FINISH_OPEN_DOOR = "finish open door";
    static inline const std::string FINISH_PUT_CAKE = "finish put cake";
    static inline const std::string FINISH_CLOSE_DOOR = "finish close door";
    static inline const std::string FINISH_ROASTED = "finis roasted";
    static inline const std::string FINISH_PICK_CAKE = "finish pick cake";
    static inline const std::string FINISH_ADD_CREAM = "finish add cream";
    static inline const std::string START_PUT_ON_DISH = "start put on dish";
    static inline const std::string FINISH_PUT_ON_DISH = "finish put on dish";
};

}  // namespace mirel
