#include "game/manager/ScreensAhead.h"

#include <map>
#include <vector>

#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene1.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene1.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene1.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICookBook.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/display/Stage.h"

namespace mirel::ScreensAhead {

namespace {

void announce(const std::shared_ptr<rt::Container>& root, const std::vector<std::string>& arts) {
    rt::Stage* stage = root ? root->stage() : nullptr;
    if (!stage) return;
    if (!Attach::currentDomain && !rt::AssetLibrary::hasMain()) return;
    const auto library = Attach::domain();
    for (const auto& art : arts)
        if (library->has(art)) stage->artComesIntoViewSoon(library->symbols(), art, root->concatenatedMatrix());
}

}  // namespace

void loadingOpened(const std::shared_ptr<rt::Container>& root) { announce(root, {UIMain::ART_NAME}); }

void screenOpened(const std::shared_ptr<rt::Container>& root, const std::string& type) {
    // The screens each screen's buttons lead to, and the windows it opens.
    static const std::map<std::string, std::vector<std::string>> next = {
        {EventUI::MAINMENU, {UISelectCharacter::ART_NAME, UICookBook::ART_NAME, HowToPlayWin::ART_NAME}},
        {EventUI::SELECT_CHARACTER, {UILevelMap::ART_NAME, UIMain::ART_NAME, HowToPlayWin::ART_NAME}},
        {EventUI::LEVEL_MAP, {PlayLevelWin::ART_NAME, UISelectCharacter::ART_NAME, UIMain::ART_NAME}},
        {EventUI::COOKING, {UICookingComplete::ART_NAME, PauseWin::ART_NAME}},
        {EventUI::COOKING_COMPLETE, {UIGame::ART_NAME, UIMain::ART_NAME}},
        {EventUI::GAME, {UIGameOver::ART_NAME, UIGameComplete::ART_NAME, PauseWin::ART_NAME}},
        {EventUI::GAME_OVER, {UIGame::ART_NAME, UILevelMap::ART_NAME, UIMain::ART_NAME}},
        {EventUI::GAME_COMPLETE, {UILevelMap::ART_NAME, UICookBook::ART_NAME}},
        {EventUI::COOK_BOOK, {UILevelMap::ART_NAME, UIMain::ART_NAME}},
    };
    if (const auto found = next.find(type); found != next.end()) announce(root, found->second);
}

void kitchenMayOpen(const std::shared_ptr<rt::Container>& root, int cookingType) {
    static const std::map<int, std::string> firstScenes = {
        {1, DonutScene1::ART_NAME},  {2, CupCakeScene1::ART_NAME},  {3, PuddingScene1::ART_NAME},
        {4, CookieScene1::ART_NAME}, {5, MacaronScene_1::ART_NAME}, {6, CocktailScene1::ART_NAME},
    };
    std::vector<std::string> arts{UICooking::ART_NAME, UIGame::ART_NAME};
    if (const auto found = firstScenes.find(cookingType); found != firstScenes.end()) arts.push_back(found->second);
    // The strip stands unscaled in the kitchen, so its pictures are the same wherever it is.
    if (const auto strip = IconManager::stripName(cookingType, 1)) arts.push_back(*strip);
    announce(root, arts);
}

void stripMayCome(const std::shared_ptr<rt::Container>& strips, int cookingType, int scene) {
    if (const auto strip = IconManager::stripName(cookingType, scene)) announce(strips, {*strip});
}

}  // namespace mirel::ScreensAhead
