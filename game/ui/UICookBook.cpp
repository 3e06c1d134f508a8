/*
 * Runs a double-page picture book in which one number, _currPage, decides the pictures, the
 * printed page numbers and the button locks. An arrow click only records a direction and starts
 * the flip; the number moves when the flip effect reports its end, and checkUnlock and setPage
 * then redraw from it. The star levels come from the user profile and are read afresh at each
 * redraw. Ticks and pauses go straight to the flip effect.
 */
#include "game/ui/UICookBook.h"

#include <utility>

#include "game/Root.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventLevelUp.h"
#include "game/events/EventUI.h"
#include "game/localization/PortalType.h"
#include "game/quilloSystemTool/FizmoSender.h"
#include "game/ui/components/ButtonData.h"
#include "game/ui/components/PlaySounds.h"
#include "game/uploadTool/UploadManager.h"

namespace mirel {

namespace {

// A dish shows once the food has at least one star on that side.
constexpr int FIRST_STAR_LEVEL = 3;

// Pages count from 1 and the list from 0: page 1 reads entry 0, page 6 entry 5.
[[nodiscard]] int levelOf(const UserProfile::FoodList& levels, int page) {
    return levels.at(static_cast<std::size_t>(page - 1));
}

}  // namespace

UICookBook::UICookBook(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UICookBook::init() {
    AbstractScreen::init();
    auto art = Attach::getMovieClip(ART_NAME);
    _mc = art;
    _root->addChild(_mc);
    if (auto light = _mc->childByNameAs<rt::Container>("lightMc")) {
        light->setMouseEnabled(false);
        light->setMouseChildren(false);
    }

    _uploadMc = _mc->childByNameAs<rt::Clip>("uploadMc");
    if (_uploadMc) {
        _uploadMc->stopAt(1);
        _uploadMc->setVisible(false);
    }

    _picLeft = _mc->childByNameAs<rt::Clip>("picLeft");
    _picRight = _mc->childByNameAs<rt::Clip>("picRight");
    _pageTxt_1 = _mc->childByNameAs<rt::TextField>("pageTxt_1");
    _pageTxt_2 = _mc->childByNameAs<rt::TextField>("pageTxt_2");
    // These frames are provisional: checkUnlock, later in init, sets both again and puts in the
    // locked picture where a star is missing.
    _picLeft->stopAt(_currPage);
    _picRight->stopAt(_currPage + GlobalData::TOTAL_FOOD_NUM);
    setPage();

    _bookEffect = rt::make<BookEffect>(_mc->childByNameAs<rt::Clip>("bookMc"));
    _bookEffect->addEventListener(EventLevelUp::FINISH_BOOK_EFFECT, this, &UICookBook::onBookEffectHandler);

    // The buttons have to exist before checkUnlock runs. It skips a missing button silently, so in
    // the other order the left arrow would stay unlocked on page 1.
    initBtn();
    if (Root::portalType() == PortalType::PORTAL_TYPE_CHINA || !FizmoSender::showAvatarButton()) {
        // Only the clips are hidden. The button objects stay in the list, and checkUnlock goes on
        // locking and unlocking them unseen.
        for (const auto& name : {_uploadLeftBtnName, _uploadRightBtnName})
            if (auto clip = _mc->childByName(name)) clip->setVisible(false);
    }
    checkUnlock();

    // One listener on the whole art serves all the buttons; onClickHandler tells them apart by the
    // name of the clicked object.
    _mc->addEventListener(rt::events::CLICK, this, &UICookBook::onClickHandler);
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_GAME);
}

void UICookBook::initBtn() {
    AbstractScreen::initBtn();
    // The last four names must stay last and in this order, because the code below finds their
    // buttons by counting from the end. A new name belongs in front of them.
    _normalBtnNameArr = {_helpBtnName,  _backBtnName,       _mainBtnName,       _leftBtnName,
                         _rightBtnName, _uploadLeftBtnName, _uploadRightBtnName};
    getAllNormalBtn(_mc, rt::make<ButtonData>(PlaySounds::SOUND_OTHER_PRESS, PlaySounds::SOUND_OTHER_TOUCH));
    // Arrows and avatar buttons by their place from the end of the list.
    const std::size_t n = _normalBtnArr.size();
    // With only these seven buttons in the list, n - 4 is 3, the place of "leftBtn", and n - 1 is
    // 6, that of "uploadRightBtn".
    _leftBtn = _normalBtnArr[n - 4];
    _rightBtn = _normalBtnArr[n - 3];
    _uploadLeftBtn = _normalBtnArr[n - 2];
    _uploadRightBtn = _normalBtnArr[n - 1];
    // The arrows turn pages with the window pair, one pair for both.
    const auto arrowSounds = rt::make<ButtonData>(PlaySounds::SOUND_WIN_PRESS, PlaySounds::SOUND_WIN_TOUCH);
    // Replaces the sounds that getAllNormalBtn has just been given for the whole list, so this has
    // to come after it.
    if (_leftBtn) _leftBtn->setButtonData(arrowSounds);
    if (_rightBtn) _rightBtn->setButtonData(arrowSounds);
}

// Redraws all that depends on the page, from _currPage and the profile alone, so it can be called
// again at any time once the clips are fetched.
void UICookBook::checkUnlock() {
    const auto& profile = *Data::userProfile;
    const bool angelDish = levelOf(profile.angelFoodsArr, _currPage) >= FIRST_STAR_LEVEL;
    const bool demonDish = levelOf(profile.demonFoodsArr, _currPage) >= FIRST_STAR_LEVEL;
    _picLeft->stopAt(angelDish ? _currPage : LOCKED_LEFT_FRAME);
    // On page 3 a demon level of 3 gives frame 3 + 6 = 9, while a level of 2 gives the locked
    // frame 14. The left page has no offset: frame 3, or 13 when locked.
    _picRight->stopAt(demonDish ? _currPage + GlobalData::TOTAL_FOOD_NUM : LOCKED_RIGHT_FRAME);

    const auto setLock = [](const std::shared_ptr<NormalButtonClass>& button, bool locked) {
        if (!button) return;
        if (locked) button->lockBtn();
        else button->unLockBtn();
    };
    setLock(_uploadLeftBtn, !angelDish);
    setLock(_uploadRightBtn, !demonDish);
    // Page 1 locks the left arrow and page 6 the right one; on pages 2 to 5 both are free.
    setLock(_leftBtn, _currPage <= 1);
    setLock(_rightBtn, _currPage >= GlobalData::TOTAL_FOOD_NUM);
}

// Each step of _currPage covers two printed pages: 1 shows 1 and 2, 3 shows 5 and 6, and 6 shows
// 11 and 12.
void UICookBook::setPage() {
    if (_pageTxt_1) _pageTxt_1->setText(std::to_string(2 * _currPage - 1));
    if (_pageTxt_2) _pageTxt_2->setText(std::to_string(2 * _currPage));
}

void UICookBook::updateGame() {
    if (_bookEffect) _bookEffect->updateGame();
}

void UICookBook::pauseGame() {
    if (_bookEffect) _bookEffect->pauseGame();
}

void UICookBook::continueGame() {
    if (_bookEffect) _bookEffect->continueGame();
}

void UICookBook::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    // A click without a target gives an empty name, which matches none of the branches. The name
    // is a copy, so it does not depend on the clip staying alive.
    const std::string name = target ? target->name() : std::string();
    if (name == _leftBtnName) turnPage(FRONT);
    else if (name == _rightBtnName) turnPage(NEXT);
    else if (name == _helpBtnName) openHelpWin();
    else if (name == _backBtnName) changeScreen(EventUI::LEVEL_MAP);
    else if (name == _mainBtnName) changeScreen(EventUI::MAINMENU);
    // The page's dish as the player's avatar: the left one is the page's
    // picture number, the right one that number + 6.
    else if (name == _uploadLeftBtnName) UploadManager::Instance().initUploadAvatar(_uploadMc, _currPage);
    else if (name == _uploadRightBtnName)
        UploadManager::Instance().initUploadAvatar(_uploadMc, _currPage + GlobalData::TOTAL_FOOD_NUM);
}

// Does not look at the page limits; onBookEffectHandler does that when the flip ends. If the other
// arrow is pressed before then, the later direction is the one that counts.
void UICookBook::turnPage(const std::string& changeStyle) {
    _changeStyle = changeStyle;
    _bookEffect->play(true);
}

void UICookBook::onBookEffectHandler(EventLevelUp&) {
    // "front" only ever turns back and "next" only ever turns on: an arrow
    // that reaches the flip's end on the first or last page leaves it there.
    int page = _currPage;
    if (_changeStyle == FRONT && page > 1) --page;
    else if (_changeStyle == NEXT && page < GlobalData::TOTAL_FOOD_NUM) ++page;
    // At either end of the book the page is unchanged, so the pictures and locks already fit.
    if (page == _currPage) return;
    // Set before the two calls below, since both read _currPage.
    _currPage = page;
    checkUnlock();
    setPage();
}

void UICookBook::destroy() {
    if (isDestroyed()) return;
    closePopWin();
    if (_mc) _mc->removeEventListener(rt::events::CLICK, this, &UICookBook::onClickHandler);
    // These four are extra references to buttons in the list, so they are dropped before removeBtn
    // takes the list down.
    _leftBtn.reset();
    _rightBtn.reset();
    _uploadLeftBtn.reset();
    _uploadRightBtn.reset();
    removeBtn();
    if (_bookEffect) {
        // Unhooked before the effect is destroyed, so nothing it sends while closing can turn a
        // page on a half-dismantled screen.
        _bookEffect->removeEventListener(EventLevelUp::FINISH_BOOK_EFFECT, this, &UICookBook::onBookEffectHandler);
        _bookEffect->destroy();
        _bookEffect.reset();
    }
    _picLeft.reset();
    _picRight.reset();
    _pageTxt_1.reset();
    _pageTxt_2.reset();
    _uploadMc.reset();
    if (_mc) {
        if (_root) _root->removeChild(_mc);
        _mc->destroy();
        _mc.reset();
    }
    // Released only now, because taking the art off the root above still needs it.
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel
