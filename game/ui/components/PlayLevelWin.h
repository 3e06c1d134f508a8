#pragma once
// The food window of the level map ("Art_PlayLevelWin"): the chosen food's
// stars and three answers, EventChooseModeWin "cooking mode" ("cookBtn"),
// "naughty mode" ("naughtyBtn") and "back" ("backBtn"), each dispatched on
// the window.
//
// The caller sets MyGamesettings::CookingType to the food before building the
// window. The naughty button is locked (frame 4, no pointer, no sound, no
// answer) while that food's naughty mode is closed: its entry of the profile's
// unlockNaughtyArr is 0 until the food has been cooked to its end.
#include <memory>

#include "game/ui/components/AbstractPopWin.h"

namespace mirel {

class PlayLevelWin : public AbstractPopWin {
public:
    static inline const std::string ART_NAME = "Art_PlayLevelWin";

    // level: the food's level on the current side, 2 (open, no star) to 5 (three stars).
    PlayLevelWin(std::shared_ptr<rt::Container> root, int level);
    void init() override;
    void destroy() override;

protected:
    void initBtn() override;
    void onPressBtnHandler(rt::MouseEvent& event) override;

private:
    int _level;
    std::shared_ptr<rt::Clip> _starMc;  // frame level − 1: 1 no star … 4 three stars
};

}  // namespace mirel
