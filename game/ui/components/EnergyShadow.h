#pragma once
// The naughty game's energy bar: fills 2 frames on every 2nd held tick and
// empties 6 frames on every released tick. Full while held, it sends "enter
// boost"; the first released tick after that (and the game's first released
// tick) sends "exit boost".
#include <memory>

#include "game/ui/components/AbstractLoadBar.h"

namespace mirel {

class EnergyShadow : public AbstractLoadBar {
public:
    explicit EnergyShadow(std::shared_ptr<rt::Clip> barMc);
    void init() override;
    void updateGame() override;

private:
    bool _isSendBoost = false;
    bool _isSendExit = false;
};

}  // namespace mirel
