#pragma once
// The player's rascal on the art's "rascalMc": resting on frame 1 until its
// normal loop starts, the mischief (cream or sugar, drawn at each loop), and
// its two endings, caught and won.
#include <memory>
#include <string>

#include "game/logic/game/AbstractCharacter.h"

namespace mirel {

class Rascal : public AbstractCharacter {
public:
    static inline const std::string NORMAL = "normal";
    static inline const std::string QUIZ = "quiz";
    static inline const std::string BE_CATCHED = "be catched";
    static inline const std::string WIN = "win";

    explicit Rascal(std::shared_ptr<rt::Clip> mc) : AbstractCharacter(std::move(mc)) {}
    // Stops the clip at its resting frame 1.
    void init() override;

    void normal() { play(NORMAL, "normal"); }
    // "add cream" or "add sugar", half of the time each.
    void quiz();
    void beCatched() { play(BE_CATCHED, "catched"); }
    void win() { play(WIN, "win"); }
    // Plays "normal" or "quiz" again.
    void nextAction();
    void stopAction();
    void pauseGame() override;
    // Always starts the normal loop again.
    void continueGame() override;

    [[nodiscard]] const std::string& currAction() const { return _currAction; }

private:
    void play(const std::string& action, const std::string& label);

    std::string _currAction;
};

}  // namespace mirel
