#pragma once
// Action codes of the pudding (food 3): the texts its items put into pram of a
// "finish action" and its scenes compare. Scenes compare by exact text, so
// an equal text from another recipe's table is the same code. The texts stand
// as the items have always sent them, misspellings and capitals included.
#include <string>

namespace mirel {

class CookingActionPudding {
public:
    CookingActionPudding() = delete;

    static inline const std::string ADD_ITEM = "add item";
    static inline const std::string FINISH_ADD_MILK = "finish add milk";
    static inline const std::string FINISH_CUE = "finish cue";
    static inline const std::string FINISH_DRAW_LINE = "dinish draw line";
    static inline const std::string MOVE_COMPLETE = "move complete";
    static inline const std::string OPEN_SWITCH = "open switch";
    static inline const std::string FINISH_ADD_BUTTER = "finish add butter";
    static inline const std::string FINISH_ADD_SUGAR = "finish add sugar";
    static inline const std::string FINISH_ADD_FLOUR = "finish add flour";
    static inline const std::string FINISH_ADD_VANILLA = "finish add vanilla";
    static inline const std::string FINISH_OPEN_FRIDGE = "finish open fridge";
    static inline const std::string FINISH_ADD_MOLD = "finish add mold";
    static inline const std::string FINISH_CLOSE_FRIDGE = "finish close fridge";
    static inline const std::string START_ADD_MIXTURE = "start add mixture";
    static inline const std::string FINISH_ADD_MIXTURE = "finish add mixture";
    static inline const std::string START_ALARM = "start alarm";
    static inline const std::string FINISH_FROZEN = "finish frozen";
    static inline const std::string GET_MOLD = "get mold";
    static inline const std::string PICK_PUDDING = "finish pic pudding";
    static inline const std::string PUT_PUDDING = "put pudding";
    static inline const std::string REMOVE_MOLD = "remove mold";
    static inline const std::string PICK_SAUCE = "pick sauce";
    static inline const std::string FINISH_PUT_SAUCE = "finish put sauce";
    static inline const std::string START_ADD_SAUCE = "start add sauce";
    static inline const std::string FINISH_ADD_SAUCE = "finish add sauce";
};

}  // namespace mirel
