#pragma once
// The upload tool's debug overlay, built only when the tool is started with its
// debug switch on (the game starts it with the switch off).
//
// Three clips of the library go on top of the container it is given: the
// translucent background "Art_UploadTool_debugBG" (hidden), the pictures button
// "Art_UploadTool_showPicsBtn" at the stage's bottom left and the cheat switch
// "Art_UploadTool_UICheatBtn" right of it (frame 1 off, frame 2 on).
//
// The pictures button shows and hides the background with the tool's pictures
// on it: the big picture at 0.7 scale at its origin, the thumbnail at
// (510, 25), the avatar at (510, 200), each only when the tool has one. The
// cheat switch flips _CHEAT_, which the upload tool reads: while it is on the
// player counts as ready and logged in and every answer as a success.
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

// What the overlay shows of the upload tool (which implements it): each getter
// gives a new smoothed bitmap display object, or none when the tool has no such
// picture yet.
class DebuggerPictures {
public:
    virtual ~DebuggerPictures() = default;
    [[nodiscard]] virtual std::shared_ptr<rt::Bitmap> getBigPicBmp() const = 0;
    [[nodiscard]] virtual std::shared_ptr<rt::Bitmap> getSmallPicBmp() const = 0;
    [[nodiscard]] virtual std::shared_ptr<rt::Bitmap> getBigAvatarBmp() const = 0;
};

class Debugger : public rt::Object, public IDestroyable {
public:
    // The cheat switch; off until the cheat button turns it on, and it stays as
    // the last click left it.
    static inline bool _CHEAT_ = false;

    // rootMc: the container the overlay goes on (the parent of the tool's own
    // container); uploadTool: the pictures to show, which must outlive the
    // overlay (the tool owns it). Build with rt::make.
    Debugger(std::shared_ptr<rt::Container> rootMc, const DebuggerPictures* uploadTool);
    // Creates the three clips, places them and listens to the two buttons.
    void init() override;
    // Removes both listeners and the three clips and drops its references.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& debugMc() const { return _debugMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& showPicsBtn() const { return _showPicsBtn; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& cheatBtn() const { return _cheatBtn; }
    [[nodiscard]] bool debugUISwitch() const { return _debugUISwitch; }

private:
    void onShowPicsHandler(rt::MouseEvent& event);
    void onCheatHandler(rt::MouseEvent& event);
    void showPictures();
    void hidePictures();

    std::shared_ptr<rt::Container> _rootMc;
    const DebuggerPictures* _uploadTool;
    std::shared_ptr<rt::Clip> _debugMc;
    std::shared_ptr<rt::Clip> _showPicsBtn;
    std::shared_ptr<rt::Clip> _cheatBtn;
    bool _debugUISwitch = false;
};

}  // namespace mirel
