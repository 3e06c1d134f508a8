#pragma once
// The naughty game, built on "game" for the food and side of MyGamesettings:
// the kitchen "Art_Game" (frame 2 angel, 1 demon), the mischief bar with its
// clock and the energy bar (GameManager), the cook and the rascal
// (GameLogicManager), the pause and help buttons, and "music_maketrouble".
// Holding the mouse on the bar's "hitMc" is the mischief; a release anywhere
// ends it. It ends as a win (the bar full: "game complete" 3 s later), a catch
// ("game over", caught, 3 s later) or a time-over ("game over" at once, inside
// the tick that reached zero).
//
// While its help or pause window is open the game stands paused. The first
// naughty game of a profile opens the help at its naughty-mode page 50 ms
// after the start.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/AbstractScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class AbstractPopWin;
class Cook;
class EnergyShadow;
class EventCookAction;
class EventGame;
class EventPopWin;
class EventUI;
class GameLogicManager;
class GameManager;
class LoadBar;
class Rascal;

class UIGame : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_Game";
    static constexpr double FIRST_GAME_DELAY_MS = 50;
    static constexpr double END_DELAY_MS = 3000;

    explicit UIGame(std::shared_ptr<rt::Container> r);
    void init() override;

    // The bars with the clock, then the cook and the rascal.
    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    void destroy() override;

    // For tests and the developer tools.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& uiMc() const { return _uiMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& hitMc() const { return _hitMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& smokeMc() const { return _smokeMc; }
    [[nodiscard]] const std::shared_ptr<LoadBar>& loadBar() const { return _loadBar; }
    [[nodiscard]] const std::shared_ptr<EnergyShadow>& energyShadow() const { return _energyShadow; }
    [[nodiscard]] const std::shared_ptr<GameManager>& gameManager() const { return _gameManager; }
    [[nodiscard]] const std::shared_ptr<GameLogicManager>& gameLogicManager() const { return _gameLogicManager; }
    [[nodiscard]] const std::shared_ptr<Cook>& cook() const { return _cook; }
    [[nodiscard]] const std::shared_ptr<Rascal>& rascal() const { return _rascal; }
    [[nodiscard]] bool isFinish() const { return _isFinish; }
    [[nodiscard]] bool isEndDelayPending() const { return _endDelayId != 0; }
    [[nodiscard]] bool isFirstGameCheckPending() const { return _firstGameDelayId != 0; }

protected:
    void initBtn() override;

private:
    void initDisplay();
    void initGame();
    void initEvent();
    void removeEvent();

    void onClickHandler(rt::MouseEvent& event);
    void onHitDownHandler(rt::MouseEvent& event);
    void onStageUpHandler(rt::MouseEvent& event);
    void onKeyDownHandler(rt::KeyboardEvent& event);
    void onEnterSuperHandler(EventGame& event);
    void onExitSuperHandler(EventGame& event);
    void onGameWinHandler(EventGame& event);
    void onTimeOverHandler(EventGame& event);
    void onStopFastCueHandler(EventCookAction& event);
    void onCatchHandler(EventGame& event);
    void onNextActionHandler(EventCookAction& event);
    void onFirstGameHandler();

    void gameWin();
    void gameCatch();
    void timeOver();
    // Steps 1 to 5 of every ending.
    void beginEnding(const char* endSound);
    void startEndDelay(const std::string& type, bool isBeCatch);

    // The one window of the screen, held in the screen base's slot. Opening
    // closes the one held without continuing and pauses the game; an answer
    // continues the game and closes it.
    void openHelpWin(bool isFirstQuiz = false);
    void openPauseWin();
    // The answer that continues the game and closes the window.
    [[nodiscard]] PopWinAnswer continueOn(const std::string& type);
    // The same, then asks for the screen of that EventUI type.
    [[nodiscard]] PopWinAnswer continueAndChangeScreen(const std::string& type);

    std::shared_ptr<rt::Clip> _uiMc;
    std::shared_ptr<rt::Clip> _smokeMc;
    std::shared_ptr<rt::Clip> _foodMc;
    std::shared_ptr<rt::Clip> _hitMc;
    std::weak_ptr<rt::DisplayObject> _stage;
    std::shared_ptr<LoadBar> _loadBar;
    std::shared_ptr<EnergyShadow> _energyShadow;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<Cook> _cook;
    std::shared_ptr<Rascal> _rascal;
    std::shared_ptr<GameLogicManager> _gameLogicManager;
    bool _isFinish = false;
    bool _isCheat = false;
    // Kept apart: the first-game check never touches a pending end delay.
    std::uint64_t _firstGameDelayId = 0;
    std::uint64_t _endDelayId = 0;

    static inline const std::string _pauseBtnName = "pauseBtn";
    static inline const std::string _helpBtnName = "helpBtn";
};

}  // namespace mirel
