#pragma once
// A named button of the art: a clip that shows its state by frame (1 up,
// 2 over and after a click, 3 down, 4 locked) and sounds a touch when the
// pointer comes over it and a press when it is clicked. It only looks and
// sounds; what a click does is for the screen, which listens on its art and acts
// on the clicked child's instance name. The button's own listener sits on the
// clip, so it runs before the screen's listener on the art: the press sound has
// started when the screen acts.
//
// Every button of the game uses one clip as hot area and shown clip, with the
// clip's parent as father. Locked, such a clip takes no pointer at all, so it
// neither changes frame nor sounds.
#include <memory>
#include <string>

#include "game/ui/components/ButtonData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class AbstractButtonClass : public rt::Object {
public:
    void init() override;
    // Takes the button down (del); the clips stay where they are.
    void destroy() override { del(); }

    void lockBtn();
    void unLockBtn();
    [[nodiscard]] bool isLock() const { return _isLock; }

    // Replaces the button's pair object with the one given.
    void setButtonData(std::shared_ptr<ButtonData> btnData);
    // Write one name into the pair the button holds now: every button sharing
    // that pair changes with it.
    void setPressSound(const std::string& soundName);
    void setTouchSound(const std::string& soundName);
    [[nodiscard]] const std::shared_ptr<ButtonData>& buttonData() const { return _buttonData; }

    // Removes the six listeners, drops the three objects, and destroys the pair
    // (clearing its names, for every button sharing it). Safe to repeat.
    void del();

protected:
    // The three objects must exist: an ArgumentError otherwise.
    AbstractButtonClass(std::shared_ptr<rt::Clip> hotAreaMc, std::shared_ptr<rt::DisplayObject> fatherMc,
                        std::shared_ptr<rt::Clip> aimMc, bool isLock = false);

    virtual void onMouseOver(rt::MouseEvent& event);
    virtual void onMouseOut(rt::MouseEvent& event);
    virtual void onMouseDown(rt::MouseEvent& event);
    virtual void onMouseUp(rt::MouseEvent& event);
    virtual void onMouseClick(rt::MouseEvent& event);
    // A release anywhere over the father also ends a press.
    virtual void onFatherUp(rt::MouseEvent& event);

    // Shows a frame on the shown clip while unlocked.
    void showFrame(int frame);
    // Plays a name of the pair once; an empty name plays nothing.
    static void playButtonSound(const std::string& soundName);

    std::shared_ptr<rt::Clip> _hotAreaMc;          // takes the pointer; hand cursor, deaf children
    std::shared_ptr<rt::DisplayObject> _fatherMc;  // its release also ends a press
    std::shared_ptr<rt::Clip> _aimMc;              // shows the state; deaf children
    std::shared_ptr<ButtonData> _buttonData;       // never null until del()
    bool _isLock = false;
    bool _initialLock = false;  // the lock asked for at building

    int _mouseUp = 1;
    int _mouseOut = 1;
    int _mouseOver = 2;
    int _mouseClick = 2;
    int _mouseDown = 3;
    int _mouseLock = 4;

private:
    void addListeners();
    void removeListeners();
};

}  // namespace mirel
