#pragma once
// Action codes of the macaron (food 5): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionMacaron {
public:
    CookingActionMacaron() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_SUGAR = "finish add sugar";
    static inline const std::string FINISH_ADD_VANILLA = "finish add vanilla";
    static inline const std::string FINISH_ADD_PROTEIN = "finish add protein";
    static inline const std::string FINISH_CLICK_OPEN_BAG = "finish click open bag";
    static inline const std::string FINISH_ADD_MIXTURE = "finish add mixture";
    static inline const std::string FINISH_PICK_BAG = "finish pick bag";
    static inline const std::string FINISH_POURING = "finish pouring";
    static inline const std::string FINISH_PUT_MACARON = "finish put macaron";
    static inline const std::string FINISH_CLOSE_DOOR = "finish close door";
    static inline const std::string FINISH_ROASTED = "finis roasted";
    static inline const std::string FINISH_PICK_MACARON = "finish pick macaron";
    static inline const std::string FINISH_OPEN_DOOR = "FINISH_OPEN_DOOR";
    static inline const std::string FINISH_PUT_TO_DISH = "FINISH_PUT_TO_DISH";
    static inline const std::string FINISH_DRAG_MACARON = "finish drag macaron";
    static inline const std::string START_CREAM_ACTION = "start cream action";
    static inline const std::string FINISH_ADD_CREAM = "finish add cream";
    static inline const std::string FINISH_PICK_COVER = "finish pick cover";
    static inline const std::string FINISH_ADD_COVER = "finish add cover";
};

}  // namespace mirel
