#pragma once
// A character of the naughty game: an art clip played from a start label until
// the label in force is the animation's end label, where the clip stops and
// "finish action" (EventCharacter) goes out. Never built directly.
//
// A pause freezes the clip where it stands. An animation started while paused
// (the rascal's mischief on a press, the cook's catch) plays, and it is still
// stopped at its end label and reported there, so it loops or holds as it
// would outside the pause.
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class AbstractCharacter : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    void updateGame() override;
    void pauseGame() override { _isPause = true; }
    void continueGame() override { _isPause = false; }
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& mc() const { return _mc; }
    // An animation is under way and its end has not been reached.
    [[nodiscard]] bool isStart() const { return _isStart; }
    [[nodiscard]] bool isPause() const { return _isPause; }
    [[nodiscard]] const std::string& startLabel() const { return _startLabel; }
    [[nodiscard]] const std::string& endLabel() const { return _endLabel; }

protected:
    explicit AbstractCharacter(std::shared_ptr<rt::Clip> mc) : _mc(std::move(mc)) {}
    // Replaces any running animation at once. The end label defaults to the
    // start label followed by " end".
    void playAnimation(const std::string& startLabel, std::optional<std::string> endLabel = std::nullopt);

    std::shared_ptr<rt::Clip> _mc;
    std::string _startLabel;
    std::string _endLabel;
    bool _isStart = false;
    bool _isPause = false;
};

}  // namespace mirel
