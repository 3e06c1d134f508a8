#pragma once
// The won naughty game ("Art_GameFinish", frame 1 angel side, 2 demon side):
// a snapshot card "uiMc" with the spoiled dish ("foodMc" at the food's number)
// and the stars earned ("starMc": rating 3, 4, 5 shows frame 1, 2, 3), beside
// the other side's row of foods with its locks and stars, for show only (no
// click reaches it, no button of it sounds).
//
// Opening plays "sound_win" and then "sound_camera"; no music. "continueBtn"
// asks for the level map, "cookBookBtn" for the cook book; "helpBtn" opens the
// help window and "pauseBtn" the pause window, whose "level map" and "main
// menu" are passed on (nothing here pauses). "soundBtn" switches the effects.
// Leaving silences every effect still playing.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/AbstractChooseFood.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class GameSoundButton;

class UIGameComplete : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_GameFinish";

    // r: "GameMc".
    explicit UIGameComplete(std::shared_ptr<rt::Container> r);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& containerMc() const { return _containerMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& foodMc() const { return _foodMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& starMc() const { return _starMc; }
    [[nodiscard]] const std::shared_ptr<AbstractChooseFood>& chooseFood() const { return _chooseFood; }
    // The open help or pause window, or none.

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    void createChooseFood();
    void onClickHandler(rt::MouseEvent& event);

    std::shared_ptr<rt::Clip> _uiMc;         // the art
    std::shared_ptr<rt::Clip> _containerMc;  // "uiMc" of the side's frame: the result card
    std::shared_ptr<rt::Clip> _foodMc;
    std::shared_ptr<rt::Clip> _starMc;
    std::shared_ptr<AbstractChooseFood> _chooseFood;  // the other side's row, for show
    std::vector<std::string> _containerBtnNameArr;    // "cookBookBtn", "continueBtn", on the card
    ButtonList _containerBtnArr;
    std::shared_ptr<GameSoundButton> _soundBtn;

    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _pauseBtnName = "pauseBtn";
    static inline const std::string _soundBtnName = "soundBtn";
    static inline const std::string _continueBtnName = "continueBtn";
    static inline const std::string _cookBookBtnName = "cookBookBtn";
};

}  // namespace mirel
