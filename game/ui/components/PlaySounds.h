#pragma once
// The game's sound table and the calls that screens, buttons and cooking items
// make: effects at volume 1 (buttons pass loop count 1, which also plays once),
// music at volume 1 repeating until another replaces it.
#include <memory>
#include <string>

#include "runtime/core/Object.h"

namespace mirel {

class PlaySounds : public rt::Object {
public:
    // Music.
    static constexpr const char* MUSIC_MENU = "music_menu";
    static constexpr const char* MUSIC_GAME = "music_game";
    static constexpr const char* MUSIC_START_QUIZ = "music_startQuiz";
    static constexpr const char* MUSIC_MAKE_TROUBLE = "music_maketrouble";
    // Buttons and windows.
    static constexpr const char* SOUND_MENU_PRESS = "sound_menuPress";
    static constexpr const char* SOUND_MENU_TOUCH = "sound_menuTouch";
    static constexpr const char* SOUND_MENU_BACK = "sound_menuBack";
    static constexpr const char* SOUND_OTHER_PRESS = "sound_otherPress";
    static constexpr const char* SOUND_OTHER_TOUCH = "sound_otherTouch";
    static constexpr const char* SOUND_WIN_PRESS = "sound_winPress";
    static constexpr const char* SOUND_WIN_TOUCH = "sound_winTouch";
    static constexpr const char* SOUND_CHOOSE_PRESS = "sound_choosePress";
    static constexpr const char* SOUND_CHOOSE_TOUCH = "sound_chooseTouch";
    static constexpr const char* SOUND_BOOK = "sound_book";
    static constexpr const char* SOUND_POP_WIN = "sound_popWin";
    // Screens and the naughty game.
    static constexpr const char* SOUND_CHANGE_SCENE = "sound_changeScene";
    static constexpr const char* SOUND_FINISH_COOKING = "sound_finishCooking";
    static constexpr const char* SOUND_GAME_WIN = "sound_win";
    static constexpr const char* SOUND_CAMERA = "sound_camera";
    static constexpr const char* SOUND_GAME_FAILED = "sound_lost";
    static constexpr const char* SOUND_JAIL = "sound_jail";
    static constexpr const char* SOUND_START_QUIZ = "sound_startQuiz";
    static constexpr const char* SOUND_BOOST = "sound_boost";
    static constexpr const char* SOUND_FINISH_QUIZ = "sound_finishQuiz";
    static constexpr const char* SOUND_CATCH = "sound_catch";
    // Cooking.
    static constexpr const char* SOUND_ADD_FLOUR = "sound_addFlour";
    static constexpr const char* SOUND_ADD_GRAIN = "sound_addGrain";
    static constexpr const char* SOUND_ADD_EGG = "sound_addEgg";
    static constexpr const char* SOUND_ADD_SUGAR = "sound_addSugar";
    static constexpr const char* SOUND_ADD_OIL = "sound_addOil";
    static constexpr const char* SOUND_POUR = "sound_Pour";
    static constexpr const char* SOUND_ADD_SLURRY = "sound_addSlurry";
    static constexpr const char* SOUND_CUE_FLOUR = "sound_cueFlour";
    static constexpr const char* SOUND_CUE_MILK = "sound_cueMilk";
    static constexpr const char* SOUND_DOUGH = "sound_dough";
    static constexpr const char* SOUND_ROLL_SURFACE = "sound_RollSurface";
    static constexpr const char* SOUND_USE_MODEL = "sound_useModel";
    static constexpr const char* SOUND_ADD_PAN = "sound_addPan";
    static constexpr const char* SOUND_OPEN_GAS = "sound_openGas";
    static constexpr const char* SOUND_FRY = "sound_fry";
    static constexpr const char* SOUND_OPEN_OVEN = "sound_openOven";
    static constexpr const char* SOUND_CLOSE_OVEN = "sound_closeOven";
    static constexpr const char* SOUND_OVEN_START = "sound_ovenStart";
    static constexpr const char* SOUND_OVEN_RING = "sound_ovenRing";
    static constexpr const char* SOUND_OPEN_FRIDGE = "sound_openFridge";
    static constexpr const char* SOUND_CLOSE_FRIDGE = "sound_closeFridge";
    static constexpr const char* SOUND_CLOCK_RING = "sound_clockRing";
    static constexpr const char* SOUND_ADD_SAUCE = "sound_addSauce";
    static constexpr const char* SOUND_PICK_ITEM = "sound_pickItem";
    static constexpr const char* SOUND_PUT_ITEM = "sound_putItem";

    // Made on first use; lives to the end of the run.
    [[nodiscard]] static const std::shared_ptr<PlaySounds>& instance();
    // Tests: the next use makes a fresh one.
    static void resetInstance();

    void playSound(const std::string& soundName, int loops = 0);
    // Nothing when that music sounds now (it keeps its position); else starts it from 0.
    void playMusic(const std::string& musicName);
    // Stops the oldest playing effect of that name.
    void pauseSound(const std::string& soundName);
    // Stops the sounding music and forgets it; there is no resume.
    void pauseMusic();
    void stopAllSound();
};

}  // namespace mirel
