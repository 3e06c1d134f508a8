#pragma once
// The cook of the naughty game on the art's "cookMc": one animation per
// action, the cooking and the distractions drawn among their variants each
// time they start or replay.
#include <memory>
#include <string>

#include "game/logic/game/AbstractCharacter.h"

namespace mirel {

class Cook : public AbstractCharacter {
public:
    static inline const std::string COOKING = "cooking";
    static inline const std::string THINKING = "thinking";
    static inline const std::string MAKE_PHONE = "make phone";
    static inline const std::string MAGAZINES = "magazings";
    static inline const std::string COFFEE = "coffee";
    static inline const std::string BACK = "back";
    static inline const std::string HALF_BACK = "half back";
    static inline const std::string FAST_CUE = "fast cue";
    static inline const std::string FINISH = "finish";

    // The five cooking animations, in draw order.
    static const std::string COOKING_LABELS[5];
    static constexpr int PHONE_VARIANTS = 6;
    static constexpr int MAGAZINE_VARIANTS = 5;
    static constexpr int COFFEE_VARIANTS = 4;

    explicit Cook(std::shared_ptr<rt::Clip> mc) : AbstractCharacter(std::move(mc)) {}

    void cooking();
    // item: 1 phone, 2 magazines, 3 coffee, shown in the thought bubble "thinkMc".
    void think(int item);
    void makePhone();
    void readMagazines();
    void drinkCoffee();
    void makePhoneBackTrue() { play(BACK, "makePhoneBack"); }
    void readMagazinesBackTrue() { play(BACK, "lookMagazinesBack"); }
    void drinkCoffeeBackTrue() { play(BACK, "drinkCoffeeBack"); }
    void makePhoneBackHalf() { play(HALF_BACK, "makePhoneBackHalf"); }
    void readMagazinesBackHalf() { play(HALF_BACK, "lookMagazinesBackHalf"); }
    void drinkCoffeeBackHalf() { play(HALF_BACK, "drinkCoffeeBackHalf"); }
    void surprise() { play(FAST_CUE, "surprise"); }
    void fastCue() { play(FAST_CUE, "fast cue"); }
    void cought() { play(FINISH, "cought"); }
    void gameFinish() { play(FINISH, "gamefinish"); }

    // Plays the current action again: a new variant for cooking and the
    // distractions, the same item for thinking, "fast cue" after "surprise".
    void nextAction();
    void stop();
    // Freezes the clip.
    void pauseGame() override;
    // The clip plays on only while an animation is under way: an end pose stays held.
    void continueGame() override;

    [[nodiscard]] const std::string& currAction() const { return _currAction; }
    [[nodiscard]] int thinkItem() const { return _thinkItem; }

private:
    void play(const std::string& action, const std::string& label);

    std::string _currAction;
    int _thinkItem = 0;
};

}  // namespace mirel
