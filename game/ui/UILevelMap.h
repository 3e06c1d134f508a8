#pragma once
// The level map, from which every game starts: the book of the current side
// (frame 1 angel, frame 2 demon of "Art_LevelMap", as MyGamesettings::GameMode
// says) with the six foods of that side, their locks and stars.
//
// - A food button opens the food window (PlayLevelWin) with the food's level on
//   this side, after setting MyGamesettings::CookingType; its "cooking mode"
//   asks for "cooking", "naughty mode" for "game", "back" only closes it.
// - "changeBtn" turns the page (BookEffect); at the end of the flip the side
//   changes: GameMode, the art's frame, the food row and the change button.
//   An open window stays open across the switch.
// - "helpBtn" opens the help window; "backBtn" asks for the character select,
//   "mainBtn" for the main menu.
// - "loginMc" shows while the player is not logged in to the portal, as the
//   login state stands when the map is built and after each flip.
//
// The screen keeps at most one window and closes it when it goes.
// Music: "music_menu", kept running from the menus.
#include <memory>
#include <string>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/AbstractChooseFood.h"
#include "game/ui/components/AbstractPopWin.h"
#include "game/ui/components/BookEffect.h"
#include "game/ui/components/NormalButtonClass.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class EventChooseIcon;
class EventLevelUp;

class UILevelMap : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_LevelMap";

    // r: "GameMc".
    explicit UILevelMap(std::shared_ptr<rt::Container> r);
    void init() override;

    // One tick of the book flip.
    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    void destroy() override;

    // For tests and the developer tools.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    [[nodiscard]] const std::shared_ptr<AbstractChooseFood>& chooseFood() const { return _chooseFood; }
    [[nodiscard]] const std::shared_ptr<NormalButtonClass>& changeBtn() const { return _changeBtn; }
    [[nodiscard]] const std::shared_ptr<BookEffect>& bookEffect() const { return _bookEffect; }
    // The open help or food window, or none.

protected:
    void initBtn() override;
    void removeBtn() override;

private:
    // The art's frame, the food row and the change button of the current side.
    void setStyleShow();
    void createChooseFood();
    void removeChooseFood();
    void initChangeBtn();
    void removeChangeBtn();
    void setLoginHint();

    void onClickHandler(rt::MouseEvent& event);
    void onChooseFoodHandler(EventChooseIcon& event);
    void onBookEffectHandler(EventLevelUp& event);

    void openPlayLevelWin(int level);

    std::shared_ptr<rt::Clip> _uiMc;                  // "Art_LevelMap"
    std::shared_ptr<AbstractChooseFood> _chooseFood;  // the row of the side shown
    std::shared_ptr<NormalButtonClass> _changeBtn;    // "changeBtn" of the frame shown, apart from the named buttons
    std::shared_ptr<BookEffect> _bookEffect;          // on "bookMc"

    static inline const std::string _changeBtnName = "changeBtn";
    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _mainBtnName = "mainBtn";
    static inline const std::string _backBtnName = "backBtn";
};

}  // namespace mirel
