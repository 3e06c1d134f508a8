#pragma once
// The cooking screen, built on "cooking": the kitchen art of the chosen side
// ("Art_cooking", frame 1 angel, 2 demon), the ingredient icon strip on its
// four plates, the cooking manager with the recipe driver, the help, pause and
// sound buttons, and "music_game". When the recipe is finished it sends the
// result-screen analytics event and 1.5 s later asks for "cooking complete".
//
// It never pauses itself: the progress bar goes on draining behind an open
// help or pause window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/events/EventUI.h"
#include "game/ui/AbstractScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class CookingManager;
class GameSoundButton;
class IconManager;

class UICooking : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_cooking";

    explicit UICooking(std::shared_ptr<rt::Container> r);
    void init() override;

    void pauseGame() override;
    void continueGame() override;
    // One tick for the stirring progress bar.
    void updateGame() override;
    void destroy() override;

    // For tests and the developer tools.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    [[nodiscard]] const std::shared_ptr<CookingManager>& cookingManager() const { return _cookingManager; }
    [[nodiscard]] const std::shared_ptr<IconManager>& iconManager() const { return _iconManager; }

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    void initDisplay();
    void initCooking();
    void initEvent();
    void removeEvent();
    void onClickHandler(rt::MouseEvent& event);
    void onFinishCookingHandler(EventCooking& event);
    void onTimeOutHandler();

    std::shared_ptr<rt::Clip> _uiMc;                  // the art
    std::shared_ptr<rt::Container> _sceneContainer;   // "sceneContainer": the recipe's scenes
    std::shared_ptr<rt::Clip> _progressMc;            // "progressMc": the stirring bar
    std::shared_ptr<rt::Clip> _circularMc;            // "circularMc": the stirring hint
    std::vector<std::shared_ptr<rt::Clip>> _platArr;  // "plate_1" … "plate_4"
    std::shared_ptr<IconManager> _iconManager;
    std::shared_ptr<CookingManager> _cookingManager;
    std::shared_ptr<GameSoundButton> _soundBtn;
    std::uint64_t _timeId = 0;  // the delay before "cooking complete"; 0: none

    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _pauseBtnName = "pauseBtn";
    static inline const std::string _soundBtnName = "soundBtn";
};

}  // namespace mirel
