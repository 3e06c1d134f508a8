#pragma once
// The base of every screen. A screen is built with the game container "GameMc"
// (kept as _root), puts its art on it, wraps the art's named clips as buttons,
// and asks for the next screen by dispatching an EventUI on _root. The screen
// manager destroys the screen inside that dispatch, so asking for a change is
// the last thing a screen does with its own state.
//
// Building: a screen's constructor only stores its arguments; its art,
// buttons and listeners are made in init(), which calls AbstractScreen::init()
// first. AbstractScreen itself refuses to be built ("can't be constructed").
//
// Every screen supplies destroy(): it removes what the screen made (removeBtn()
// among it) and ends with screenDestroyed(). The base's destroy() fails with
// "Abstract Method!".
//
// The pop-up window slot: a screen holds at most one pop-up window (the help
// window, the pause window, the level map's food window). openPopWin() closes
// the one already open, keeps the new one and listens on it for the answers
// the screen gives; closePopWin() stops listening and destroys it. An answer
// handler runs while the window is still open and closes it itself, as the
// ready-made answers below do. A screen's destroy() calls closePopWin().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "game/ui/components/ButtonData.h"
#include "game/ui/components/ButtonManager.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"

namespace mirel {

class AbstractPopWin;

class AbstractScreen : public rt::Object, public IDestroyable, public IUpdate {
public:
    explicit AbstractScreen(std::shared_ptr<rt::Container> r);
    // Refuses a bare AbstractScreen with the ArgumentError "can't be constructed".
    void init() override;

    void pauseGame() override {}
    void continueGame() override {}
    // One tick; the cooking screen, the naughty game, the level map and the cook
    // book pass it to their per-tick objects.
    void updateGame() override {}
    // Fails with "Abstract Method!": every screen supplies its own.
    void destroy() override;

    // The open pop-up window, or none.
    [[nodiscard]] const std::shared_ptr<AbstractPopWin>& popWin() const { return _popWin; }

protected:
    // What the screen does when the open window dispatches an event of type.
    struct PopWinAnswer {
        std::string type;
        std::function<void(rt::Event&)> handler;
    };
    // Closes the open window, then keeps win and listens on it for each answer.
    void openPopWin(std::shared_ptr<AbstractPopWin> win, std::vector<PopWinAnswer> answers);
    // Stops listening on the open window and destroys it; nothing when none is open.
    void closePopWin();
    // The answer that closes the window.
    [[nodiscard]] PopWinAnswer closeOn(const std::string& type);
    // The answer that closes the window, then asks for the screen of EventUI type screenType.
    [[nodiscard]] PopWinAnswer closeAndChangeScreen(const std::string& type, const std::string& screenType);
    // The help window (page 1; the naughty-mode page first when isFirstQuiz);
    // "press ok" closes it.
    void openHelpWin(bool isFirstQuiz = false);
    // The pause window: "press ok" (resume) closes it; "level map" and "main
    // menu" close it and ask for that screen.
    void openPauseWin();
    // The open window as W, or none.
    template <class W>
    [[nodiscard]] std::shared_ptr<W> popWinAs() const {
        return std::dynamic_pointer_cast<W>(_popWin);
    }

    // Asks the screen manager for the next screen by an EventUI on "GameMc". The
    // manager destroys this screen inside the dispatch: call it last.
    void changeScreen(const std::string& type);
    // Makes both button lists, empty. A screen's initBtn() calls the base, pushes
    // its names, then calls getAllNormalBtn().
    virtual void initBtn();
    // Turns every name of _normalBtnNameArr into a button on parent's child of that
    // name, appended to _normalBtnArr; all share buttonData ("sound_menuPress",
    // "sound_menuTouch" when none).
    void getAllNormalBtn(const std::shared_ptr<rt::Container>& parent,
                         std::shared_ptr<ButtonData> buttonData = nullptr);
    // Takes down every button of _normalBtnArr, then drops both lists. Screens
    // with further controls call the base and destroy those too.
    virtual void removeBtn();
    // The last step of a screen's destroy(): the screen counts as destroyed, so
    // its delays and tweens end and its listeners are never called again.
    void screenDestroyed() { rt::Object::destroy(); }

    std::vector<std::string> _normalBtnNameArr;  // instance names that become buttons, in order
    std::shared_ptr<rt::Container> _root;        // "GameMc"
    ButtonList _normalBtnArr;                    // one entry per name, in order; empty entries for missing clips
    std::shared_ptr<rt::Container> _mc;          // the art, for the screens that keep it here
    std::shared_ptr<AbstractPopWin> _popWin;     // the open pop-up window, at most one

private:
    std::vector<std::string> _popWinAnswers;  // the event types listened for on _popWin
};

}  // namespace mirel
