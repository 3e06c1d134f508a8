#pragma once
// The lost naughty game ("Art_GameOver"), one frame a result:
//   1 angel side, time over · 2 demon side, time over
//   3 demon side, caught    · 4 angel side, caught
// Opening plays "sound_jail" when the rascal was caught, "sound_lost" when the
// time ran out; no music. "tryAgainBtn" asks for the naughty game again (same
// food and side), "levelMapBtn" for the level map, "mainBtn" for the main menu,
// "helpBtn" opens the help window. Leaving silences every effect still playing.
#include <memory>
#include <string>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/HowToPlayWin.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class UIGameOver : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_GameOver";

    // r: "GameMc"; isBeCatch: caught (true) or out of time (false).
    UIGameOver(std::shared_ptr<rt::Container> r, bool isBeCatch);
    void init() override;
    void destroy() override;

    // The art's frame for a side and a result.
    [[nodiscard]] static int frameFor(bool angelSide, bool isBeCatch);

    [[nodiscard]] bool isBeCatch() const { return _isBeCatch; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    // The open help window, or none.
    [[nodiscard]] std::shared_ptr<HowToPlayWin> howToPlayWin() const { return popWinAs<HowToPlayWin>(); }

protected:
    void initBtn() override;

private:
    void onClickHandler(rt::MouseEvent& event);

    std::shared_ptr<rt::Clip> _uiMc;
    bool _isBeCatch;

    static inline const std::string _mainBtnName = "mainBtn";
    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _tryAgainBtnName = "tryAgainBtn";
    static inline const std::string _levelMapBtnName = "levelMapBtn";
};

}  // namespace mirel
