#pragma once
// Game-wide constants: the two sides and the number of foods.
#include <string>

namespace mirel {

class GlobalData {
public:
    GlobalData() = delete;

    static inline const std::string ANGEL_MODE = "angel mode";
    static inline const std::string DEMON_MODE = "demon mode";
    static constexpr int TOTAL_FOOD_NUM = 6;
};

}  // namespace mirel
