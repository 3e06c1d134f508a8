#pragma once
// The base of the pop-up windows: the help, pause and food windows, and the
// upload confirmation window over a clip it is given.
//
// A window puts its art on top of the screen's container, wraps the art's named
// children as buttons with the window sounds ("sound_winPress",
// "sound_winTouch"), listens for clicks on the art and plays "sound_popWin".
// It never changes screens or game state itself: it answers with an event
// dispatched on the window object, and the screen that opened it, listening
// there, closes it with destroy().
//
// Building runs from init(), after the subclass's constructor has stored its
// own arguments: initDis(), initBtn(), the click listener, the opening sound. A
// subclass with steps of its own overrides init(), calls this one first and
// then does them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/ui/components/ButtonManager.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class AbstractPopWin : public rt::EventDispatcher, public IDestroyable {
public:
    // root: the container the art goes on ("GameMc"). winName: the library class
    // of the art; none when the subclass supplies _mc itself.
    AbstractPopWin(std::shared_ptr<rt::Container> root, std::optional<std::string> winName);
    void init() override;
    // Stops listening, takes the buttons down and the art away. Safe to repeat.
    void destroy() override;

    // The window's art; none once destroyed.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& art() const { return _mc; }

protected:
    // Makes the art by name and adds it on top of _root; nothing without a name.
    virtual void initDis();
    // Makes both button lists empty. A subclass calls the base, appends its
    // names and calls getAllNormalBtn(_mc).
    virtual void initBtn();
    // A click anywhere on the art; the subclass acts on the clicked child's
    // instance name. Nothing in the base.
    virtual void onPressBtnHandler(rt::MouseEvent& event);
    // Takes every button down and drops both lists.
    virtual void removeBtn();
    // Takes the art off _root and drops it and _root, when the window made it.
    virtual void removeDis();

    // Wraps the named children of parent, in list order, as buttons sharing one
    // window sound pair.
    void getAllNormalBtn(const std::shared_ptr<rt::Container>& parent);
    // The instance name of the object clicked ("" when it has none).
    [[nodiscard]] static std::string clickedName(const rt::MouseEvent& event);

    std::shared_ptr<rt::Container> _root;
    std::shared_ptr<rt::Clip> _mc;
    std::vector<std::string> _normalBtnNameArr;  // instance names that become buttons, in order
    ButtonList _normalBtnArr;                    // one entry per name, in order

private:
    void initEvent();
    void removeEvent();
    void PlaySound();

    std::optional<std::string> _winName;
};

}  // namespace mirel
