#pragma once
// The cook book ("Art_Cookbook"): a double page a food, the angel dish on the
// left ("picLeft") and the demon dish on the right ("picRight"), each shown once
// the food has a star on that side (level 3 or more), a locked picture before.
// Both picture clips hold fourteen frames: 1 to 6 the angel dishes, 7 to 12 the
// demon dishes, 13 and 14 the locked pictures of the left and right page.
//
// - "leftBtn" turns back a page, "rightBtn" on a page, through the book flip on
//   "bookMc"; the page changes when the flip ends, once a flip, and never past
//   the first or last page. The arrows are locked on the first and last page.
// - "uploadLeftBtn", "uploadRightBtn" are locked while their dish has no star,
//   and hidden for the whole visit on the "china" portal or while the picture
//   sender offers no avatar button; a click sends the dish to the upload tool's
//   avatar dialog (UploadManager).
// - "helpBtn" opens the help window, "backBtn" asks for the level map and
//   "mainBtn" for the main menu.
//
// Each visit opens on page 1. Music: "music_game".
#include <memory>
#include <string>

#include "game/ui/AbstractScreen.h"
#include "game/ui/components/BookEffect.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/NormalButtonClass.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"

namespace mirel {

class EventLevelUp;

class UICookBook : public AbstractScreen {
public:
    static inline const std::string ART_NAME = "Art_Cookbook";
    static inline const std::string FRONT = "front";  // back one page
    static inline const std::string NEXT = "next";    // on one page
    // The locked pictures of the left and right page.
    static constexpr int LOCKED_LEFT_FRAME = 13;
    static constexpr int LOCKED_RIGHT_FRAME = 14;

    // r: "GameMc".
    explicit UICookBook(std::shared_ptr<rt::Container> r);
    void init() override;

    // One tick of the page flip.
    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    void destroy() override;

    // For tests and the developer tools.
    [[nodiscard]] int currPage() const { return _currPage; }
    [[nodiscard]] const std::string& changeStyle() const { return _changeStyle; }
    [[nodiscard]] const std::shared_ptr<rt::Container>& art() const { return _mc; }
    [[nodiscard]] const std::shared_ptr<BookEffect>& bookEffect() const { return _bookEffect; }
    // The open help window, or none.
    [[nodiscard]] std::shared_ptr<HowToPlayWin> howToPlayWin() const { return popWinAs<HowToPlayWin>(); }
    [[nodiscard]] const std::shared_ptr<NormalButtonClass>& leftBtn() const { return _leftBtn; }
    [[nodiscard]] const std::shared_ptr<NormalButtonClass>& rightBtn() const { return _rightBtn; }
    [[nodiscard]] const std::shared_ptr<NormalButtonClass>& uploadLeftBtn() const { return _uploadLeftBtn; }
    [[nodiscard]] const std::shared_ptr<NormalButtonClass>& uploadRightBtn() const { return _uploadRightBtn; }

protected:
    void initBtn() override;

private:
    // The page's pictures, avatar buttons and arrows, by the profile's levels.
    void checkUnlock();
    // The page numbers of the open double page.
    void setPage();

    void onClickHandler(rt::MouseEvent& event);
    void onBookEffectHandler(EventLevelUp& event);
    void turnPage(const std::string& changeStyle);

    int _currPage = 1;         // 1 … 6, also the food number
    std::string _changeStyle;  // the arrow pressed last: FRONT or NEXT
    std::shared_ptr<rt::Clip> _picLeft;
    std::shared_ptr<rt::Clip> _picRight;
    std::shared_ptr<rt::TextField> _pageTxt_1;
    std::shared_ptr<rt::TextField> _pageTxt_2;
    // Taken from the named-button list; the list owns them.
    std::shared_ptr<NormalButtonClass> _leftBtn;
    std::shared_ptr<NormalButtonClass> _rightBtn;
    std::shared_ptr<NormalButtonClass> _uploadLeftBtn;
    std::shared_ptr<NormalButtonClass> _uploadRightBtn;
    std::shared_ptr<rt::Clip> _uploadMc;  // kept hidden at frame 1
    std::shared_ptr<BookEffect> _bookEffect;

    static inline const std::string _helpBtnName = "helpBtn";
    static inline const std::string _backBtnName = "backBtn";
    static inline const std::string _mainBtnName = "mainBtn";
    static inline const std::string _leftBtnName = "leftBtn";
    static inline const std::string _rightBtnName = "rightBtn";
    static inline const std::string _uploadLeftBtnName = "uploadLeftBtn";
    static inline const std::string _uploadRightBtnName = "uploadRightBtn";
};

}  // namespace mirel
