#pragma once
// Action codes of the cookie (food 4): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionCookie {
public:
    CookingActionCookie() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_BUTTER = "finish add butter";
    static inline const std::string FINISH_ADD_SUGAR = "finish add sugar";
    static inline const std::string FINISH_ADD_EGG = "finish add egg";
    static inline const std::string FINISH_ADD_FLOUR = "finish add flour";
    static inline const std::string FINISH_ADD_MIXTURE = "finish add mixture";
    static inline const std::string FINISH_CUE = "finish cue";
    static inline const std::string FINISH_ROLL = "finish roll";
    static inline const std::string FINISH_USE_MODEL = "finis use model";
    static inline const std::string FINISH_CLICK_COOKIE = "finish click cookie";
    static inline const std::string FINISH_OPEN_DOOR = "finish open door";
    static inline const std::string FINISH_PUT_COOKIE = "finish put cookie";
    static inline const std::string FINISH_CLOSE_DOOR = "finish close door";
    static inline const std::string FINISH_CLICK_DONUT = "finish click donut";
    static inline const std::string FINISH_ROASTED = "finis roasted";
    static inline const std::string FINISH_PICK_COOKIE = "finish pick cookie";
    static inline const std::string FINISH_DRAG_COOKIE = "finish drag cookie";
    static inline const std::string FINISH_PUT_TO_DISH = "finish put to dish";
};

}  // namespace mirel
