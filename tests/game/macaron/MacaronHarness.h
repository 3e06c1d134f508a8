#pragma once
// The frame the macaron tests play in: the recipes' shared frame
// (tests/support/RecipeHarness.h) with one library of the game's cooking
// screens, its pop-up windows, the macaron's art and the game's sounds (short
// stand-ins for the music), the screen manager opening the cooking screen for
// food 5, and the macaron played by mouse only.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/Macaron.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecipeHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace macaron_test {

namespace fs = std::filesystem;
using game_test::shotsDir;
using game_test::soundsPlayed;

// Playing the macaron as a person plays it, on any frame with a scripted
// player and the macaron's driver.
class MacaronPlay : public game_test::RecipePlay<mirel::Macaron> {
protected:
    MacaronPlay() : RecipePlay(rt::Point{330, 230}) {}

    // Scene 1 up to the whisk taken.
    void pourScene1() const {
        for (const char* item : {"sugarMc", "vanillaMc", "proteinMc"}) {
            clickOn(1, item);
            mouse().tickSeconds(0.9);
        }
        clickOn(1, "eggbeaterMc");
    }
    // Scene 2 up to the filled bag taken up (the first mark shown).
    void fillScene2() const {
        clickOn(2, "bowlMc");
        carryAndClick(mouse().pointOf(pathIn(2, "bagMc/openBoxMc")));
        mouse().tickSeconds(1.1);
        clickOn(2, "bagMc/boxMc");
    }
    // Scene 2: shell k (from 1) piped at its mark.
    void pipeShell(int k) const {
        carryAndClick(placeOf(2, "bagMc/m" + std::to_string(k)));
        mouse().tickSeconds(1.1);
    }

    // Scene 3 up to the tray out of the oven (its first shell offered).
    void bakeScene3() const {
        clickOn(3, "ovenMc");
        clickOn(3, "macaronBoxMc");
        mouse().tickSeconds(1.1);
        clickOn(3, "ovenMc");
        clickOn(3, "ovenMc/onBtn");
        mouse().tickSeconds(4.1);
        clickOn(3, "ovenMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 3: shell k carried from the tray to the dish.
    void plateShell(int k) const {
        clickOn(3, "macaronBoxMc/mc_" + std::to_string(k));
        carryAndClick(mouse().pointOf(pathIn(3, "macaronDishMc")));
    }
    // Scene 4: the cream bag taken, and cream on both bottom shells.
    void creamScene4() const {
        clickOn(4, "bagMc");
        for (int k = 1; k <= 2; ++k) {
            carryAndClick(mouse().pointOf(pathIn(4, "dishMc/macaronMc_" + std::to_string(k))));
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 4: top shell k carried onto its bottom shell.
    void closeMacaron(int k) const {
        clickOn(4, "dishMc/macaronUpMc_" + std::to_string(k));
        carryAndClick(placeOf(4, "dishMc/macaronMc_" + std::to_string(k)));
    }

    void playScene(int n) const override {
        switch (n) {
            case 1:
                pourScene1();
                stirUntil([this] { return driver()->currStep() > 1; });
                break;
            case 2:
                fillScene2();
                for (int k = 1; k <= 4; ++k) pipeShell(k);
                break;
            case 3:
                bakeScene3();
                for (int k = 1; k <= 4; ++k) plateShell(k);
                break;
            case 4:
                creamScene4();
                for (int k = 1; k <= 2; ++k) closeMacaron(k);
                break;
            default: break;
        }
    }
};

class MacaronTest : public game_test::RecipeTest<MacaronPlay> {
protected:
    MacaronTest()
        : RecipeTest({.food = 5,
                      .art = {"cooking", "macaron", "menu"},
                      .music = {{.name = "music_game", .freq = 440, .duration = 300},
                                {.name = "music_menu", .freq = 330, .duration = 300}}}) {}
};

}  // namespace macaron_test
