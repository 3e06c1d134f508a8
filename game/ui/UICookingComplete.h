#pragma once
// The cooking-complete screen: the finished food of the chosen side
// ("Art_CookingComplete", frame 1 angel, 2 demon; "uiMc"/"foodMc" at the food's
// number), "sound_finishCooking" once, and the way on: "continueBtn" to the
// naughty game of the same food ("game"), "mainBtn" to the main menu, "helpBtn"
// to the help window. The music of the cooking screen goes on.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/HowToPlayWin.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class GameSoundButton;

class UICookingComplete : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_CookingComplete";

    explicit UICookingComplete(std::shared_ptr<rt::Container> r);
    void init() override;
    // Also closes a help window that is still open.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    // The open help window, or none.
    [[nodiscard]] std::shared_ptr<HowToPlayWin> howToPlayWin() const { return popWinAs<HowToPlayWin>(); }

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    void initEvent();
    void removeEvent();
    void onClickHandler(rt::MouseEvent& event);

    std::shared_ptr<rt::Clip> _uiMc;       // the art
    std::shared_ptr<rt::Clip> _container;  // "uiMc": the food picture and the continue button
    // The continue button is the base's one named button, on _container.
    std::vector<std::string> _toolBtnNameArr;  // "mainBtn", "helpBtn", on the art
    ButtonList _toolBtnArr;
    std::shared_ptr<GameSoundButton> _soundBtn;

    static inline const std::string _continueBtnName = "continueBtn";
    static inline const std::string _mainBtnName = "mainBtn";
    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _soundBtnName = "soundBtn";
};

}  // namespace mirel
