/*
 * Lays a debugging layer over the upload tool: one button opens and closes a panel with the tool's
 * current pictures, the other flips the static _CHEAT_. init() has to run before a click can be
 * handled, since the handlers use the clips it creates without checking them. showPictures() asks
 * the tool for new bitmaps at each opening and hidePictures() drops them again, so the panel shows
 * the tool's state at the moment of the click.
 */
#include "game/uploadTool/Debugger.h"

#include "game/Root.h"
#include "game/devutils/Attach.h"
#include "runtime/core/Error.h"

namespace mirel {

namespace {

constexpr double kBigPicScale = 0.7;
constexpr rt::Point kSmallPicAt{510, 25};
constexpr rt::Point kAvatarAt{510, 200};
constexpr double kButtonGap = 5;

// A button clip of the overlay: one hit area with the hand cursor.
void makeButton(rt::Clip& clip) {
    clip.stopAt(1);
    clip.setHandCursor(true);
    clip.setMouseChildren(false);
}

}  // namespace

Debugger::Debugger(std::shared_ptr<rt::Container> rootMc, const DebuggerPictures* uploadTool)
    : _rootMc(std::move(rootMc)), _uploadTool(uploadTool) {
    if (!_rootMc) throw rt::ArgumentError("the debug overlay needs a container");
}

void Debugger::init() {
    rt::Object::init();
    _debugMc = Attach::getMovieClip("Art_UploadTool_debugBG");
    _showPicsBtn = Attach::getMovieClip("Art_UploadTool_showPicsBtn");
    _cheatBtn = Attach::getMovieClip("Art_UploadTool_UICheatBtn");
    _debugMc->stop();
    _rootMc->addChild(_debugMc);
    _rootMc->addChild(_showPicsBtn);
    _rootMc->addChild(_cheatBtn);
    _debugMc->setVisible(false);
    _showPicsBtn->setVisible(true);
    _cheatBtn->setVisible(true);

    makeButton(*_showPicsBtn);
    makeButton(*_cheatBtn);
    // Has to follow makeButton(), which puts the clip on frame 1. _CHEAT_ is static and may still
    // be on from an earlier overlay; the button then starts on frame 2.
    _cheatBtn->stopAt(_CHEAT_ ? 2 : 1);
    const double stageHeight = Root::STAGE_HEIGHT;
    _showPicsBtn->setPosition(0, stageHeight - _showPicsBtn->height());
    _cheatBtn->setPosition(_showPicsBtn->width() + kButtonGap, stageHeight - _cheatBtn->height());

    _showPicsBtn->addEventListener(rt::events::CLICK, this, &Debugger::onShowPicsHandler);
    _cheatBtn->addEventListener(rt::events::CLICK, this, &Debugger::onCheatHandler);
}

void Debugger::onShowPicsHandler(rt::MouseEvent&) {
    _debugUISwitch = !_debugUISwitch;
    if (_debugUISwitch) showPictures();
    else hidePictures();
}

void Debugger::showPictures() {
    _debugMc->setVisible(true);
    _cheatBtn->setVisible(true);
    // Without a tool the panel still opens, just without pictures.
    if (_uploadTool) {
        if (auto big = _uploadTool->getBigPicBmp()) {
            big->setScaleX(kBigPicScale);
            big->setScaleY(kBigPicScale);
            big->setPosition(0, 0);
            _debugMc->addChild(big);
        }
        if (auto small = _uploadTool->getSmallPicBmp()) {
            small->setPosition(kSmallPicAt.x, kSmallPicAt.y);
            _debugMc->addChild(small);
        }
        if (auto avatar = _uploadTool->getBigAvatarBmp()) {
            avatar->setPosition(kAvatarAt.x, kAvatarAt.y);
            _debugMc->addChild(avatar);
        }
    }
    // The button moves to the last index, above the container's other children, so that it stays
    // within reach for the click that closes the panel.
    _rootMc->setChildIndex(_showPicsBtn, _rootMc->numChildren() - 1);
}

void Debugger::hidePictures() {
    _debugMc->setVisible(false);
    // The panel drawn in the art is the first child; only the pictures go.
    while (_debugMc->numChildren() > 1) _debugMc->removeChildAt(_debugMc->numChildren() - 1);
}

void Debugger::onCheatHandler(rt::MouseEvent&) {
    _CHEAT_ = !_CHEAT_;
    _cheatBtn->stopAt(_CHEAT_ ? 2 : 1);
}

void Debugger::destroy() {
    if (isDestroyed()) return;
    // The null checks let this run on an overlay whose init() was never called. The listeners go
    // first, while the clips are still held.
    if (_showPicsBtn) _showPicsBtn->removeEventListener(rt::events::CLICK, this, &Debugger::onShowPicsHandler);
    if (_cheatBtn) _cheatBtn->removeEventListener(rt::events::CLICK, this, &Debugger::onCheatHandler);
    for (const auto& clip : {_debugMc, _showPicsBtn, _cheatBtn})
        if (clip && _rootMc) _rootMc->removeChild(clip);
    _debugMc.reset();
    _showPicsBtn.reset();
    _cheatBtn.reset();
    _rootMc.reset();
    _uploadTool = nullptr;
    rt::Object::destroy();
}

}  // namespace mirel
