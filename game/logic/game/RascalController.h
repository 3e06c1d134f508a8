#pragma once
// Loops the rascal: at the end of its normal or mischief animation it plays
// it again; its caught and won animations stay on their end frames.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class EventCharacter;
class Rascal;

class RascalController : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    explicit RascalController(std::shared_ptr<Rascal> rascal) : _rascal(std::move(rascal)) {}
    void init() override;

    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    void gameWin();
    void beCatch();
    void destroy() override;

private:
    void onFinishActionHandler(EventCharacter& event);

    std::shared_ptr<Rascal> _rascal;
};

}  // namespace mirel
