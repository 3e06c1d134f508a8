#pragma once
// Action codes of the donut (food 1): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionDonut {
public:
    CookingActionDonut() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_SUGAR = "finish add sugar";
    static inline const std::string FINISH_ADD_BUTTERCUP = "finish add buttercup";
    static inline const std::string FINISH_ADD_SALT = "finish add salt";
    static inline const std::string FINISH_ADD_FLOUR = "finish add flour";
    static inline const std::string FINISH_ADD_EGG = "finish add egg";
    static inline const std::string FINISH_ADD_MIXTURE = "finish add mixture";
    static inline const std::string FINISH_DOUGH = "finish dough";
    static inline const std::string FINISH_ROLL = "finish roll";
    static inline const std::string FINISH_USE_MODEL = "finis use model";
    static inline const std::string FINISH_CLICK_DONUT = "finish click donut";
    static inline const std::string FINISH_MOVE_PAN = "finish move pan";
    static inline const std::string FINISH_OPEN_SWITCH = "open switch";
    static inline const std::string FINISH_ADD_OLIVE_OIL = "finish add olive oil";
    static inline const std::string FINISH_HEATING_OLIVE_OIL = "finish heating olive oil";
    static inline const std::string FINISH_ADD_DONUT = "finish add donut";
    static inline const std::string FINISH_FRY = "finish fry";
    static inline const std::string PICK_ITEM = "pick item";
    static inline const std::string PUT_ITEM = "put item";
    static inline const std::string FINISH_ADD_CREAM_SUGAR = "finish add cream sugar";
    static inline const std::string FINISH_ADD_CANDY = "finish add candy";
};

}  // namespace mirel
