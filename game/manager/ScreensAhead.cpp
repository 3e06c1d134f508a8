/*
 * Turns a moment in the game (loading, a new screen, the food window, a coming kitchen scene) into
 * art names and music names that are prepared in advance. Plain art goes through announce(), which
 * hands each name to the stage with the matrix of the container it will stand in. The host's logo
 * goes through announceLogos(), which first searches the symbols for the sizes it is shown at.
 * These are hints, so a missing stage, an art name the library lacks or a food without an entry is
 * passed over without an error.
 */
#include "game/manager/ScreensAhead.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/devutils/Attach.h"
#include "game/display/Logo.h"
#include "game/events/EventUI.h"
#include "game/localization/CountryInfo.h"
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
#include "game/ui/components/MusicButton.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/display/Stage.h"

namespace mirel::ScreensAhead {

namespace {

void announce(const std::shared_ptr<rt::Container>& root, const std::vector<std::string>& arts) {
    // The stage is reached through root, so a root that is null or not yet on a stage announces
    // nothing.
    rt::Stage* stage = root ? root->stage() : nullptr;
    if (!stage) return;
    // Attach::domain() is asked for only when a current domain or a main library exists.
    if (!Attach::currentDomain && !rt::AssetLibrary::hasMain()) return;
    const auto library = Attach::domain();
    // The root's full matrix goes along, so the art is prepared at the scale it will have under
    // that container.
    for (const auto& art : arts)
        if (library->has(art)) stage->artComesIntoViewSoon(library->symbols(), art, root->concatenatedMatrix());
}

// A parameter may be stored as a whole or a real number: a stored whole 120 comes back as 120.0. A
// missing name or a value of another type gives the fallback.
double number(const std::map<std::string, rt::Value>& parameters, const std::string& name, double otherwise) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) return otherwise;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&found->second)) return *real;
    return otherwise;
}

// Every logo fits the host's picture into its box, and a picture at a size
// seen for the first time is slow to draw (its text above all): the picture
// at each box the art gives a logo, fitted as the logo fits it.
void announceLogos(const std::shared_ptr<rt::Container>& root) {
    rt::Stage* stage = root ? root->stage() : nullptr;
    if (!stage || !CountryInfo::exists()) return;
    const auto symbols = Attach::domain()->symbols();
    const auto art = symbols->find(Logo::LOGO_ART);
    // The host's domain is looked up as a frame label in the logo's art; without the art or that
    // label there is no picture to prepare.
    const auto frame = art ? art->frameOfLabel(CountryInfo::Instance().domain()) : std::nullopt;
    if (!frame) return;
    std::string pictureName;  // the logo's first child on the host's frame
    for (const rt::Placement* placement : art->placementsByDepth()) {
        const auto* ref = std::get_if<rt::SymbolRef>(&placement->content);
        // A placement covers its first to its last frame inclusive: one from 3 to 5 shows on frame
        // 4 but not on frame 6. Placements that are not symbols are skipped.
        if (ref && placement->first <= *frame && *frame <= placement->last) {
            pictureName = ref->name;
            break;
        }
    }
    if (pictureName.empty()) return;
    // Built here only to measure its natural size, by which the scale below is divided.
    const auto picture = symbols->build(pictureName);
    const double width = picture->width(), height = picture->height();
    // Written as a negation so that a NaN size is refused together with zero and negative ones.
    if (!(width > 0 && height > 0)) return;

    // A set, so a box shared by many placements is announced once.
    std::set<std::pair<double, double>> boxes;
    // A logo can be placed inside any symbol of the library, so all of them are searched.
    for (const auto& name : symbols->names()) {
        for (const rt::Placement* placement : symbols->find(name)->placementsByDepth()) {
            const auto* ref = std::get_if<rt::SymbolRef>(&placement->content);
            const auto placed = ref ? symbols->find(ref->name) : nullptr;
            // Only placements whose symbol has the logo's class count; other content and names the
            // library cannot find are passed over.
            if (!placed || placed->className != Logo::CLASS_NAME) continue;
            // A size the art does not give takes the logo's default, and each one is held between
            // 0 and the logo's maximum, so a negative width becomes 0.
            boxes.emplace(std::clamp(number(placement->parameters, "maxWidth", Logo::DEFAULT_MAX_WIDTH), 0.0,
                                     static_cast<double>(Logo::MAX_WIDTH)),
                          std::clamp(number(placement->parameters, "maxHeight", Logo::DEFAULT_MAX_HEIGHT), 0.0,
                                     static_cast<double>(Logo::Max_HEIGHT)));
        }
    }
    for (const auto& [maxWidth, maxHeight] : boxes) {
        // The smaller ratio keeps the whole picture inside the box: a picture of 200 by 100 in a
        // box of 100 by 80 gives min(0.8, 0.5) = 0.5 and is drawn at 100 by 50.
        const double scale = std::min(maxHeight / height, maxWidth / width);
        stage->artComesIntoViewSoon(symbols, pictureName,
                                    root->concatenatedMatrix() * rt::Matrix::fromTransform(0, 0, scale, scale, 0));
    }
}

// The music of what comes is synthesised while the player is here, so it
// starts at once (when the player has the music on).
void prepareMusic(const std::vector<std::string>& music) {
    if (!MusicButton::chosenOn()) return;
    for (const auto& name : music) SoundsManager::instance()->prepareMusic(name);
}

}  // namespace

void loadingOpened(const std::shared_ptr<rt::Container>& root) {
    // announceLogos() asks for the domain without a check of its own, so this one has to come
    // first.
    if (!Attach::currentDomain && !rt::AssetLibrary::hasMain()) return;
    announceLogos(root);
    announce(root, {UIMain::ART_NAME});
    prepareMusic({PlaySounds::MUSIC_MENU});
}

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
    // A type without an entry in the table announces nothing.
    if (const auto found = next.find(type); found != next.end()) announce(root, found->second);
    // The naughty game follows the kitchen.
    if (type == EventUI::COOKING) prepareMusic({PlaySounds::MUSIC_START_QUIZ, PlaySounds::MUSIC_MAKE_TROUBLE});
}

// Prepares the kitchen, the naughty game that follows it, and the first scene and first icon strip
// of the chosen food. Food 3, for example, adds the first pudding scene; a number outside 1 to 6
// adds no scene, but the two screens are still announced.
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
    prepareMusic({PlaySounds::MUSIC_GAME});
}

// Announced under the strips' own container, so the matrix is the one the strip will be drawn
// with; a food and scene without a strip do nothing.
void stripMayCome(const std::shared_ptr<rt::Container>& strips, int cookingType, int scene) {
    if (const auto strip = IconManager::stripName(cookingType, scene)) announce(strips, {*strip});
}

}  // namespace mirel::ScreensAhead
