/*
 * Takes a picture or an avatar from snapshot to upload result. sharePic() and setAvatar() store a
 * bitmap and open a share dialog; its share button calls uploadPic() or uploadAvatar(), which show
 * the upload dialog and send through sendLast(). The sender's answer arrives at onSenderAnswer(),
 * which shows the result and dispatches an UploadEvent. _lastUpload and the stored bitmaps say
 * what a retry sends again. init() has to come first, as it makes the dialogs, the sender and the
 * timer. The login state and the button sounds are worked out here too.
 */
#include "game/uploadTool/UploadTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Root.h"
#include "game/Trace.h"
#include "game/devutils/Attach.h"
#include "game/devutils/Tools.h"
#include "game/localization/GameInfo.h"
#include "game/quilloSystemTool/FizmoSender.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/uploadTool/PrintTool.h"
#include "game/uploadTool/SiteStatus.h"
#include "game/uploadTool/UploadEvent.h"
#include "game/utils/SoundsManager.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"

namespace mirel {

namespace {

std::shared_ptr<UploadTool>& instanceSlot() {
    static std::shared_ptr<UploadTool> tool;
    return tool;
}

// The pointer's over and press sounds of a dialog button.
const std::string kOverSoundKey = "uploadTool.overSound";
const std::string kDownSoundKey = "uploadTool.downSound";

// Makes a new display object at each call, since one can sit in a single parent at a time. No data
// gives no bitmap, which callers test for.
std::shared_ptr<rt::Bitmap> smoothBitmap(const std::shared_ptr<rt::BitmapData>& data) {
    if (!data) return nullptr;
    return rt::make<rt::Bitmap>(data, true);
}

// A whole number of pixels of a size or place (a fraction is cut off).
int whole(double v) { return std::isfinite(v) ? static_cast<int>(v) : 0; }

}  // namespace

// --- Site status -------------------------------------------------------------

std::string SiteStatus::check() {
    // Asked first, so with the cheat on the login service is not consulted at all.
    if (Debugger::_CHEAT_) return READY;
    bool loggedIn = false;
    try {
        loggedIn = QuilloSetting::instance().checkUserLogin();
    } catch (const std::exception& e) {
        // Without a services connection nobody is logged in; the dialogs are made all the same.
        Trace("||error||", "upload tool: the login state could not be read:", e.what());
    }
    if (loggedIn) {
        Trace("状态：ready");
        return READY;
    }
    // Reached without a login, whether the check said no or threw; the sender's setting then
    // decides between the two login dialogs.
    if (FizmoSender::showAvatarBrandingInErrorWithLoginScreen()) {
        Trace("状态：带logo请登录");
        return VISIT_SITE_FIRST;
    }
    Trace("状态：不带logo请登录");
    return LOG_IN_FIRST;
}

// With the cheat on, both buttons are shown whatever the sender's settings say.
bool SiteStatus::ifShowAlbumBtn() { return Debugger::_CHEAT_ || FizmoSender::showAlbumButton(); }
bool SiteStatus::ifHShowAvatarBtn() { return Debugger::_CHEAT_ || FizmoSender::showAvatarButton(); }

// --- Button sounds -----------------------------------------------------------

void UploadTool::Sound::setSound(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons) {
    // The listeners read the sound names when they fire, so a later change or clearing of a name
    // reaches buttons already wired. A button wired while a name is empty gets no listener for it,
    // so the names should be set before the dialogs are shown. Null entries are skipped.
    for (const auto& button : buttons) {
        if (!button) continue;
        // A second wiring replaces the first under the same key: one sound per roll-over.
        if (!OverSound.empty()) {
            button->removeEventListener(rt::events::ROLL_OVER, rt::ListenerToken(kOverSoundKey));
            button->addEventListener(rt::events::ROLL_OVER, rt::ListenerToken(kOverSoundKey), [](rt::Event&) {
                if (!OverSound.empty()) SoundsManager::instance()->overNewSound(OverSound, 1);
            });
        }
        if (!DownSound.empty()) {
            button->removeEventListener(rt::events::MOUSE_DOWN, rt::ListenerToken(kDownSoundKey));
            button->addEventListener(rt::events::MOUSE_DOWN, rt::ListenerToken(kDownSoundKey), [](rt::Event&) {
                if (!DownSound.empty()) SoundsManager::instance()->overNewSound(DownSound, 1);
            });
        }
    }
}

// --- The tool ----------------------------------------------------------------

UploadTool& UploadTool::Instance() { return *instancePtr(); }

std::shared_ptr<UploadTool> UploadTool::instancePtr() {
    auto& tool = instanceSlot();
    if (!tool) tool = rt::make<UploadTool>(Token{});
    return tool;
}

void UploadTool::resetInstance() {
    auto& tool = instanceSlot();
    if (tool) {
        // Timer and overlay go before the tool: the timer calls back into it, and the overlay
        // holds a plain pointer to it for its pictures.
        if (tool->_timer) tool->_timer->destroy();
        if (tool->_debugger) tool->_debugger->destroy();
        tool->rt::Sprite::destroy();
    }
    tool.reset();
    // Sounds and text limits are static and would outlive the tool, so they are put back by hand
    // for the next one.
    Sound::OverSound.clear();
    Sound::DownSound.clear();
    PIC_TITLE_MAX_LENGTH = 13;
    PIC_DESCRIPTION_MAX_LENGTH = 50;
}

void UploadTool::setSound(const std::string& overSound, const std::string& downSound) {
    Sound::OverSound = overSound;
    Sound::DownSound = downSound;
}

void UploadTool::init(const std::shared_ptr<rt::Container>& pmc, bool debugOn) {
    // A second call changes nothing, even with another container or debug switch; a fresh start
    // takes resetInstance().
    if (_initializedIf) return;
    _initializedIf = true;
    _picTitle.reset();
    _picDescription.reset();
    _portal = GameInfo::portal;
    _pMc = pmc;

    // The state is read once, here. It picks the art of the two share dialogs, so a login later on
    // does not change them by itself.
    _userState = SiteStatus::check();
    std::string picShare = "UT_pic_ready_";
    std::string avaShare = "UT_ava_ready_";
    if (_userState == SiteStatus::VISIT_SITE_FIRST) {
        picShare = "UT_pic_loginLogo_";
        avaShare = "UT_ava_loginLogo_";
    } else if (_userState == SiteStatus::LOG_IN_FIRST) {
        picShare = "UT_pic_login_";
        avaShare = "UT_ava_login_";
    }
    // The login variants take the same two slots as the ready dialogs, so showSharePicScn() and
    // showAvatarScn() serve the three states alike. For a _portal of "abc", a player in the
    // LOG_IN_FIRST state gets "UT_pic_login_abc".
    _picReadyMc = makeDialog(picShare + _portal);
    _avaReadyMc = makeDialog(avaShare + _portal);
    _picUploadMc = makeDialog("UT_pic_upload_" + _portal);
    _avaUploadMc = makeDialog("UT_ava_upload_" + _portal);

    if (!_gs) {
        _gs = rt::make<FizmoSender>();
        // Success and error share one handler, which tells them apart by the event's type.
        _gs->addEventListener(FizmoSender::FIZMO_SENT_COMPLETE, this, &UploadTool::onSenderAnswer);
        _gs->addEventListener(FizmoSender::FIZMO_SENT_ERROR, this, &UploadTool::onSenderAnswer);
    }
    // One tick a second, so currentCount() is the number of seconds a result has been showing.
    _timer = rt::make<rt::Timer>(1000, 0);
    _timer->addEventListener(rt::events::TIMER, this, &UploadTool::onTimer);

    // The overlay goes above the game, on the container's parent; the tool never takes it apart.
    if (debugOn && _pMc && _pMc->parent()) _debugger = rt::make<Debugger>(_pMc->parent()->self<rt::Container>(), this);
}

// Makes a dialog that waits hidden on its first frame until raise() shows it. Without a container
// it is still made, but has no parent.
std::shared_ptr<rt::Clip> UploadTool::makeDialog(const std::string& artName) {
    auto dialog = Attach::getMovieClip(artName);
    if (_pMc) _pMc->addChild(dialog);
    dialog->setVisible(false);
    dialog->stopAt(1);
    return dialog;
}

void UploadTool::requireInit() const {
    // Both are tested because init() sets the flag even when it is given no container.
    if (!_initializedIf || !_pMc) throw rt::Error("the upload tool is not started");
}

// Works on a reference to the slot, so one routine serves the picture, avatar and upload dialogs.
// The replacement is tested before the old dialog is removed: a null leaves the present one in
// place. A share dialog and a login dialog of the same kind share a slot, so the last one set
// wins.
void UploadTool::replaceDialog(std::shared_ptr<rt::Clip>& slot, const std::shared_ptr<rt::Clip>& replacement) {
    requireInit();
    if (!replacement) throw rt::ArgumentError("invalid parameter");
    if (slot && slot->parent()) slot->parent()->removeChild(slot.get());
    slot = replacement;
    _pMc->addChild(slot);
    slot->setVisible(false);
    slot->stopAt(1);
}

void UploadTool::setSharePicMc(const std::shared_ptr<rt::Clip>& sharePicMc, bool ifPastePrePicByMyself) {
    replaceDialog(_picReadyMc, sharePicMc);
    // Set after replaceDialog(), which may throw, so a refused dialog leaves the flag as it was.
    // When true, showSharePicScn() adds no preview of its own.
    _ifPastePrePicByMyself = ifPastePrePicByMyself;
}
void UploadTool::setPicLoginMc(const std::shared_ptr<rt::Clip>& mc) { replaceDialog(_picReadyMc, mc); }
void UploadTool::setSetAvatarMc(const std::shared_ptr<rt::Clip>& mc) { replaceDialog(_avaReadyMc, mc); }
void UploadTool::setAvaLoginMc(const std::shared_ptr<rt::Clip>& mc) { replaceDialog(_avaReadyMc, mc); }
void UploadTool::setUpLoadPicMc(const std::shared_ptr<rt::Clip>& mc) { replaceDialog(_picUploadMc, mc); }
void UploadTool::setUpLoadAvatarMc(const std::shared_ptr<rt::Clip>& mc) { replaceDialog(_avaUploadMc, mc); }

// Goes down through children named INNER_MC_NAME, at most depth levels, and stops at the deepest
// one it finds. Art with one nested clip therefore works at depth 2 as well: the search ends at
// that clip. A null dialog gives null.
std::shared_ptr<rt::Container> UploadTool::holderOf(const std::shared_ptr<rt::Clip>& dialog, int depth) {
    std::shared_ptr<rt::Container> holder = dialog;
    for (int level = 0; level < depth && holder; ++level) {
        auto inner = holder->childByNameAs<rt::Container>(INNER_MC_NAME);
        if (!inner) break;
        holder = inner;
    }
    return holder;
}

void UploadTool::raise(const std::shared_ptr<rt::Clip>& dialog) {
    dialog->setVisible(true);
    if (auto* parent = dialog->parent()) parent->setChildIndex(dialog.get(), parent->numChildren() - 1);
    dialog->setX(Root::STAGE_WIGHT / 2.0);
    dialog->setY(Root::STAGE_HEIGHT / 2.0);
}

void UploadTool::wireButton(const std::shared_ptr<rt::Container>& holder, const std::string& name,
                            const std::string& key, std::function<void(rt::MouseEvent&)> onClick) {
    auto button = holder ? holder->childByName(name) : nullptr;
    // Art without this button is accepted; the dialog simply lacks that action.
    if (!button) return;
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(button)) interactive->setHandCursor(true);
    // With its children out of the way the button itself is the click's target, which
    // onCloseClick() relies on when it compares the target's name.
    if (auto container = std::dynamic_pointer_cast<rt::Container>(button)) container->setMouseChildren(false);
    if (onClick) {
        // Dialogs are wired anew whenever they are shown. Removing the listener under the same
        // owner and key first keeps one click from running the action twice.
        const rt::ListenerToken token(this, key);
        button->removeEventListener(rt::events::CLICK, token);
        button->addEventListener(rt::events::CLICK, token, [onClick = std::move(onClick)](rt::Event& event) {
            if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&event)) onClick(*mouse);
        });
    }
    Sound::setSound({button});
}

void UploadTool::wireHide(const std::shared_ptr<rt::Container>& holder, const std::shared_ptr<rt::Clip>& dialog) {
    // The buttons lie inside the dialog, so an owning pointer in their listeners would make the
    // dialog keep itself alive.
    std::weak_ptr<rt::Clip> weak = dialog;
    const auto hide = [weak](rt::MouseEvent&) {
        if (auto shown = weak.lock()) shown->setVisible(false);
    };
    wireButton(holder, BACK_BUTTON_NAME, "hide", hide);
    wireButton(holder, EXIT_BUTTON_NAME, "hide", hide);
}

// --- The avatar path ---------------------------------------------------------

std::shared_ptr<rt::BitmapData> UploadTool::capture(const rt::DisplayObject& mc, double width, double height, double x,
                                                    double y) {
    // A size of 0 stands for the object's own. Fractions are cut off, so 150.9 becomes 150, and a
    // size that is not finite becomes 0.
    const int w = whole(width == 0 ? mc.width() : width);
    const int h = whole(height == 0 ? mc.height() : height);
    return Tools::cutBmp(mc, w, h, whole(x), whole(y), w, h);
}

void UploadTool::snapAvatar(const rt::DisplayObject& mc, double width, double height, double x, double y) {
    _avatarBmpData = makeSmallBmpData(capture(mc, width, height, x, y), 150, 150);
}

void UploadTool::setAvatar(const std::shared_ptr<rt::Object>& object, double width, double height, double x, double y) {
    // A null or an object of another type fails both casts and throws before the stored avatar
    // changes.
    if (auto bitmap = std::dynamic_pointer_cast<rt::BitmapData>(object)) {
        requireInit();
        // A ready bitmap is taken as it is, without the fitting into 150 × 150 that snapAvatar()
        // does for a container.
        _avatarBmpData = bitmap;
    } else if (auto mc = std::dynamic_pointer_cast<rt::Container>(object)) {
        requireInit();
        snapAvatar(*mc, width, height, x, y);
    } else {
        throw rt::ArgumentError("invalid parameter");
    }
    showAvatarScn();
}

void UploadTool::showAvatarScn() {
    const auto dialog = _avaReadyMc;
    dialog->stopAt(1);
    raise(dialog);
    dialog->stopAt(1);
    const auto holder = holderOf(dialog, 1);
    if (auto bg = holder->childByNameAs<rt::Container>(PIC_BG_NAME)) {
        // The dialog is used again and again, so the previous picture is found by its name and
        // removed; otherwise they would pile up.
        if (auto old = bg->childByName(SMALL_BMP_NAME)) bg->removeChild(old);
        if (auto shown = smoothBitmap(_avatarBmpData)) {
            shown->setName(SMALL_BMP_NAME);
            bg->addChild(shown);
        }
    }
    wireButton(holder, SHARE_BUTTON_NAME, "share", [this](rt::MouseEvent&) { uploadAvatar(); });
    wireHide(holder, dialog);
    dialog->playFrom(1);
}

void UploadTool::uploadAvatar(const std::shared_ptr<rt::BitmapData>& avatarBmpData) {
    requireInit();
    // Without an argument, as from the share button, the avatar stored by setAvatar() is sent.
    if (avatarBmpData) _avatarBmpData = avatarBmpData;
    // Checked before anything shows: an upload without a picture would wait for ever.
    if (!_avatarBmpData) throw rt::Error("no avatar bmpdata.");
    _lastUpload = AVATAR_UPLOAD;
    _avaReadyMc->setVisible(false);
    showUploadScn(_avaUploadMc);
    if (auto bg = holderOf(_upLoadMc, 2)->childByNameAs<rt::Container>(PIC_BG_NAME)) {
        // showUploadResult() uses the same name, so its picture takes the place of this one.
        if (auto old = bg->childByName(RESULT_PIC_NAME)) bg->removeChild(old);
        auto shown = smoothBitmap(_avatarBmpData);
        shown->setName(RESULT_PIC_NAME);
        bg->addChild(shown);
    }
    // Sent last, because sendLast() can answer within the call when the service is unavailable,
    // and showUploadResult() then needs the dialog already in place.
    sendLast(false);
}

std::shared_ptr<rt::Bitmap> UploadTool::getBigAvatarBmp() const { return smoothBitmap(_avatarBmpData); }

void UploadTool::showUploadScn(const std::shared_ptr<rt::Clip>& uploadMc) {
    _upLoadMc = uploadMc;
    _upLoadMc->stopAt(1);
    // Stops a countdown left from an earlier result, which would otherwise close this dialog while
    // it waits.
    _timer->reset();
    raise(_upLoadMc);
}

// Sends the last upload's data: the picture's thumbnail and big picture (a
// copy at the first send, itself at a retry), or the avatar as both pictures.
void UploadTool::sendLast(bool retry) {
    if (_lastUpload == PICTURE_UPLOAD && _bigPicBmpData && _smallPicBmpData) {
        // An unavailable service is reported as the sender's own error event, so it takes the same
        // way through onSenderAnswer() as a refusal, and with the cheat on it counts as a success
        // too.
        if (FizmoSender::isAlbumAvailable())
            _gs->send(_smallPicBmpData, retry ? _bigPicBmpData : _bigPicBmpData->copy(), 100, _picTitle,
                      _picDescription);
        else _gs->dispatchEvent(rt::Event(FizmoSender::FIZMO_SENT_ERROR));
    } else if (_lastUpload == AVATAR_UPLOAD && _avatarBmpData) {
        const auto avatar = retry ? _avatarBmpData : _avatarBmpData->copy();
        if (FizmoSender::isAvatarAvailable()) _gs->sendAvatar(avatar, avatar);
        else _gs->dispatchEvent(rt::Event(FizmoSender::FIZMO_SENT_ERROR));
    }
}

// --- Answers and results -----------------------------------------------------

void UploadTool::onSenderAnswer(rt::Event& event) {
    const bool succeeded = Debugger::_CHEAT_ || event.type() == FizmoSender::FIZMO_SENT_COMPLETE;
    // Without an upload dialog there is nothing to show, but the event still goes out. Listeners
    // are told after the result is on screen.
    if (_upLoadMc) showUploadResult(succeeded);
    dispatchEvent(UploadEvent(succeeded ? UploadEvent::UPLOAD_SUCC : UploadEvent::UPLOAD_FAIL));
}

void UploadTool::showUploadResult(bool succeeded) {
    const auto dialog = _upLoadMc;
    // Frame 2 shows success, frame 3 failure. The frame is set before the buttons are looked up,
    // so they are those of the result, not of the waiting frame.
    dialog->stopAt(succeeded ? 2 : 3);
    const auto holder = holderOf(dialog, 2);
    // Decides how the result closes: with a back button it waits for the player; without one a
    // click anywhere on the dialog or the timer closes it.
    const bool hasBack = holder->childByName(BACK_BUTTON_NAME) != nullptr;
    const rt::ListenerToken closeToken(this, "closeOnClick");
    if (hasBack) {
        wireButton(holder, BACK_BUTTON_NAME, "close", [this](rt::MouseEvent& e) { onCloseClick(e); });
        // A dialog that once showed a result without a back button may still close on a click
        // anywhere, so that listener is taken off.
        if (auto earlier = _closeOnClickMc.lock()) earlier->removeEventListener(rt::events::CLICK, closeToken);
        _closeOnClickMc.reset();
    } else {
        dialog->removeEventListener(rt::events::CLICK, closeToken);
        dialog->addEventListener(rt::events::CLICK, closeToken, [this](rt::Event& e) {
            if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) onCloseClick(*mouse);
        });
        _closeOnClickMc = dialog;
    }
    wireButton(holder, RETRY_BUTTON_NAME, "retry", [this](rt::MouseEvent& e) { onRetry(e); });
    // No action is given, so this button gets the hand cursor and the sounds but no click listener
    // from here.
    wireButton(holder, MOREGAME_BUTTON_NAME, "moregame", nullptr);
    if (auto bg = holder->childByNameAs<rt::Container>(PIC_BG_NAME)) {
        std::shared_ptr<rt::Bitmap> shown;
        if (_lastUpload == PICTURE_UPLOAD && _bigPicBmpData) {
            const auto box = bg->localBounds();
            if (box.width >= 1 && box.height >= 1) shown = getPreviewPicBmp(box.width, box.height);
        } else if (_lastUpload == AVATAR_UPLOAD) {
            shown = smoothBitmap(_avatarBmpData);
        }
        // The old picture is removed when there is a new one to put in its place; otherwise it
        // stays.
        if (shown) {
            if (auto old = bg->childByName(RESULT_PIC_NAME)) bg->removeChild(old);
            shown->setName(RESULT_PIC_NAME);
            bg->addChild(shown);
        }
    }
    if (!hasBack) _timer->start();
}

void UploadTool::onCloseClick(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    // In a dialog that closes on a click anywhere, a click on the retry button reaches this
    // handler as well; without this test it would close the dialog just as the retry starts.
    if (target && target->name() == RETRY_BUTTON_NAME) return;
    // The first second of a result without back button takes no click.
    if (_timer->running() && _timer->currentCount() == 0) return;
    closeAll();
}

void UploadTool::onTimer(rt::Event&) {
    if (_timer->currentCount() >= UPLOAD_UI_LIFE_TIME) closeAll();
}

void UploadTool::closeAll() {
    // The dialogs are hidden, not removed, so the next share can use them again.
    if (_upLoadMc) _upLoadMc->setVisible(false);
    if (_picReadyMc) _picReadyMc->setVisible(false);
    if (_avaReadyMc) _avaReadyMc->setVisible(false);
    _timer->reset();
    if (_gs) _gs->del();
}

void UploadTool::onRetry(rt::MouseEvent&) {
    if (!_upLoadMc) return;
    // Back to the waiting frame, with the result's countdown stopped so that it cannot close the
    // dialog during the new attempt.
    _upLoadMc->stopAt(1);
    raise(_upLoadMc);
    _timer->reset();
    sendLast(true);
}

// --- The picture path --------------------------------------------------------

std::shared_ptr<rt::BitmapData> UploadTool::makeSmallBmpData(const std::shared_ptr<rt::BitmapData>& big,
                                                             double boxWidth, double boxHeight) {
    // Guards the divisions below. The null passes through smoothBitmap(), so callers get no bitmap
    // rather than an error.
    if (!big || boxWidth <= 0 || boxHeight <= 0 || big->isEmpty()) return nullptr;
    auto picture = rt::make<rt::Bitmap>(big, true);
    const double w = big->width();
    const double h = big->height();
    double scale = 0;
    // Compares proportions to find the side that limits the picture, and centres it along the
    // other. 640 × 480 into 150 × 150 has 1.33 against 1, so the width limits: the scale is 150 /
    // 640 = 0.234, the height 112.5, and y = (150 - 112.5) / 2 = 18.75.
    if (w / h >= boxWidth / boxHeight) {
        scale = boxWidth / w;
        picture->setY((boxHeight - h * scale) / 2);
    } else {
        scale = boxHeight / h;
        picture->setX((boxWidth - w * scale) / 2);
    }
    auto box = rt::make<rt::Sprite>();
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(0, 0, boxWidth, boxHeight);
    box->graphics().endFill();
    // A hair larger, so no seam of the white shows at the right and bottom edges.
    picture->setScaleX(scale * 1.01);
    picture->setScaleY(scale * 1.01);
    box->addChild(picture);
    const int bw = whole(boxWidth);
    const int bh = whole(boxHeight);
    auto result = Tools::cutBmp(*box, bw, bh, 0, 0, bw, bh);
    box->destroy();
    return result;
}

std::shared_ptr<rt::BitmapData> UploadTool::limitBitmapSize(const std::shared_ptr<rt::BitmapData>& big) {
    if (!big) return nullptr;
    const double w = big->width();
    const double h = big->height();
    // A picture that already fits is returned as the same object, neither copied nor enlarged.
    if (w <= 640 && h <= 480) return big;
    // The box passed on has the picture's own proportions, so no white bars appear: 1280 × 720
    // becomes 640 × 360, and 1000 × 1000 takes the line below and becomes 480 × 480.
    if (w / h >= 640.0 / 480.0) return makeSmallBmpData(big, 640, h * 640 / w);
    return makeSmallBmpData(big, w * 480 / h, 480);
}

void UploadTool::takePicture(const std::shared_ptr<rt::BitmapData>& picture) {
    _bigPicBmpData = picture;
    // The thumbnail is made from the full picture, before its size is limited, so it is scaled
    // down once and not twice.
    _smallPicBmpData = makeSmallBmpData(picture, 150, 150);
    _bigPicBmpData = limitBitmapSize(picture);
}

void UploadTool::snapPic(const rt::DisplayObject& mc, double width, double height, double x, double y) {
    takePicture(capture(mc, width, height, x, y));
}

void UploadTool::sharePic(const std::shared_ptr<rt::Object>& object, double width, double height, double x, double y) {
    if (auto bitmap = std::dynamic_pointer_cast<rt::BitmapData>(object)) {
        requireInit();
        takePicture(bitmap);
    } else if (auto mc = std::dynamic_pointer_cast<rt::Container>(object)) {
        requireInit();
        snapPic(*mc, width, height, x, y);
    } else {
        throw rt::ArgumentError("invalid parameter");
    }
    showSharePicScn();
}

void UploadTool::showSharePicScn() {
    const auto dialog = _picReadyMc;
    dialog->stopAt(1);
    raise(dialog);
    const auto holder = holderOf(dialog, 1);
    if (auto bg = holder->childByNameAs<rt::Container>(PIC_BG_NAME)) {
        // Removed before localBounds() is read, so the old preview cannot affect the box the new
        // one is fitted into.
        if (auto old = bg->childByName(PREVIEW_PIC_NAME)) bg->removeChild(old);
        if (_bigPicBmpData && !_ifPastePrePicByMyself) {
            const auto box = bg->localBounds();
            if (auto preview = getPreviewPicBmp(box.width, box.height)) {
                preview->setName(PREVIEW_PIC_NAME);
                bg->addChild(preview);
            }
        }
    }
    auto typeHere = holder->childByName(TITLE_TYPE_HERE_MC_NAME);
    // Kept for the focus listeners below, which hide and show the hint and find nothing to do once
    // it is gone.
    _typeHereMc = typeHere;
    wireButton(holder, PRINT_BUTTON_NAME, "print", [this](rt::MouseEvent& e) { onPrint(e); });
    wireButton(holder, MOREGAME_BUTTON_NAME, "moregame", nullptr);
    wireButton(holder, SHARE_BUTTON_NAME, "share", [this](rt::MouseEvent&) { uploadPic(); });
    wireHide(holder, dialog);
    // Art without a title field leaves _picTitle as it stands; with one, the title starts as an
    // empty text each time the dialog is shown.
    if (auto field = holder->childByNameAs<rt::TextField>(TITLE_TEXTFIELD_NAME)) {
        field->setMaxLength(PIC_TITLE_MAX_LENGTH);
        field->setText("");
        _picTitle = std::string();
        field->setRestrict(TITLE_RESTRICT);
        // The listeners are stored on the field itself, so they hold it weakly to avoid keeping it
        // alive.
        std::weak_ptr<rt::TextField> weakField = field;
        const rt::ListenerToken changed(this, "titleChanged");
        field->removeEventListener(rt::events::CHANGE, changed);
        field->addEventListener(rt::events::CHANGE, changed, [this, weakField](rt::Event&) {
            auto f = weakField.lock();
            if (!f) return;
            std::string text = f->text();
            // Carriage returns are taken out of the title. The field is written back when one was
            // found, so other typing leaves it alone.
            if (text.find('\r') != std::string::npos) {
                text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
                f->setText(text);
            }
            _picTitle = text;
        });
        const rt::ListenerToken focusIn(this, "titleFocusIn");
        const rt::ListenerToken focusOut(this, "titleFocusOut");
        field->removeEventListener(rt::events::FOCUS_IN, focusIn);
        field->removeEventListener(rt::events::FOCUS_OUT, focusOut);
        field->addEventListener(rt::events::FOCUS_IN, focusIn, [this](rt::Event&) {
            if (auto hint = _typeHereMc.lock()) hint->setVisible(false);
        });
        field->addEventListener(rt::events::FOCUS_OUT, focusOut, [this, weakField](rt::Event&) {
            auto f = weakField.lock();
            // The hint returns when the player leaves the field empty; a typed title keeps it
            // hidden.
            if (auto hint = _typeHereMc.lock(); hint && f && f->text().empty()) hint->setVisible(true);
        });
    }
    dialog->playFrom(1);
}

void UploadTool::uploadPic(const std::shared_ptr<rt::BitmapData>& picBmpData,
                           const std::optional<std::string>& picTitle,
                           const std::optional<std::string>& picDiscription) {
    requireInit();
    // A picture given here goes through the same thumbnail and size limit as a shared one; without
    // it the stored pair is sent.
    if (picBmpData) takePicture(picBmpData);
    // Checked before anything shows: an upload without a picture would wait for ever.
    if (!_bigPicBmpData || !_smallPicBmpData) throw rt::Error("no picture bmpdata.");
    _lastUpload = PICTURE_UPLOAD;
    _picReadyMc->setVisible(false);
    showUploadScn(_picUploadMc);
    // A missing or empty text keeps the stored one, so the share button, which passes none, sends
    // the title typed into the dialog.
    if (picTitle && !picTitle->empty()) _picTitle = picTitle;
    if (picDiscription && !picDiscription->empty()) _picDescription = picDiscription;
    sendLast(false);
}

std::shared_ptr<rt::Bitmap> UploadTool::getBigPicBmp() const { return smoothBitmap(_bigPicBmpData); }
std::shared_ptr<rt::Bitmap> UploadTool::getSmallPicBmp() const { return smoothBitmap(_smallPicBmpData); }

std::shared_ptr<rt::Bitmap> UploadTool::getPreviewPicBmp(double prvPicWidth, double prvPicHeight) const {
    // Showing code tests for a picture before it calls this. A box without area gives no bitmap
    // instead of an error.
    if (!_bigPicBmpData) throw rt::Error("no picture bmpdata.");
    return smoothBitmap(makeSmallBmpData(_bigPicBmpData, prvPicWidth, prvPicHeight));
}

std::shared_ptr<rt::Sprite> UploadTool::printSprite() const {
    if (!_bigPicBmpData) return nullptr;
    // A sprite made for the print alone, so the dialog's own preview is not moved about.
    auto sprite = rt::make<rt::Sprite>();
    sprite->addChild(smoothBitmap(_bigPicBmpData));
    return sprite;
}

void UploadTool::onPrint(rt::MouseEvent&) {
    auto sprite = printSprite();
    if (!sprite) return;
    // The sprite has no parent or stage, so PrintTool uses the main class's stage. The print
    // finishes within this call, so the local pointer keeps the sprite long enough; no callbacks
    // are given, so the dialog does not react to the outcome.
    PrintTool::instance()->printPicBySprite(sprite);
}

}  // namespace mirel
