#pragma once
// The main menu: the first screen of every run and the one "main menu" returns
// to. Building it resets the side to "angel mode", shows the version label,
// starts "music_menu" (it goes on when already playing) and sends the
// main-screen analytics, each time.
//
// Art "Art_main": the named buttons "startBtn" (asks for the character select,
// then sends the start analytics), "howToPlayBtn" (the help window, one at a
// time; "press ok" closes it), "cookingBookBtn" (asks for the cook book) and
// "moreBtn" (the more-games piece, which acts on its own click), with the menu
// sounds; the three settings toggles "qualityBtn", "soundBtn", "musicBtn",
// which show, change and save their settings themselves. In a cheat build the
// Space key starts the donut's naughty game on the angel side.
#include <memory>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/HowToPlayWin.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace mirel {

class QualityButton;
class SoundButton;
class MusicButton;

class UIMain : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_main";

    // root: "GameMc".
    explicit UIMain(std::shared_ptr<rt::Container> root);
    void init() override;
    void destroy() override;

    // The open help window, or none.
    [[nodiscard]] std::shared_ptr<HowToPlayWin> howToPlayWin() const { return popWinAs<HowToPlayWin>(); }

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    void onClickHandler(rt::MouseEvent& event);
    void onKeyHandler(rt::KeyboardEvent& event);

    std::shared_ptr<QualityButton> _qualityBtn;
    std::shared_ptr<SoundButton> _soundBtn;
    std::shared_ptr<MusicButton> _musicBtn;
    std::weak_ptr<rt::Stage> _keyStage;  // where the cheat key is heard, in a cheat build
};

}  // namespace mirel
