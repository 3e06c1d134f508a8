#pragma once
// Objects that work once per tick. updateGame() is one tick of work;
// pauseGame() holds that work until continueGame(). The screen manager calls
// only updateGame(); pausing happens inside the naughty game's own tree.
namespace mirel {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void pauseGame() = 0;
    virtual void continueGame() = 0;
    virtual void updateGame() = 0;
};

}  // namespace mirel
