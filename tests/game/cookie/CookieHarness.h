#pragma once
// The frame the cookie tests play in: the recipes' shared frame
// (tests/support/RecipeHarness.h) with one library of the game's cooking
// screens, its pop-up windows, the cookie's art and the game's sounds (with
// short stand-ins for the music), the screen manager opening the cooking
// screen for food 4, and the cookie played by mouse only.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/cooking/Cookie.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/core/ClassRegistry.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecipeHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace cookie_test {

namespace fs = std::filesystem;
using game_test::playsOf;
using game_test::shotsDir;
using game_test::soundsPlayed;

// Playing the cookie as a person plays it, on any frame that has a scripted
// player and the cookie's driver: the cookie tests' own frame below, or the
// whole program started as it starts.
class CookiePlay : public game_test::RecipePlay<mirel::Cookie> {
protected:
    CookiePlay() : RecipePlay(rt::Point{330, 260}) {}

    // Scene 1 up to the whisk taken.
    void pourScene1() const {
        for (const char* item : {"sugarMc", "buttercupMc"}) {
            clickOn(1, item);
            mouse().tickSeconds(0.9);
        }
        for (int egg = 0; egg < 2; ++egg) {
            clickOn(1, "eggMc");
            mouse().tickSeconds(0.6);
        }
        clickOn(1, "eggbeaterMc");
    }
    // Scene 2 up to the first stroke asked.
    void pourScene2() const {
        clickOn(2, "flourMc");
        mouse().tickSeconds(1.1);
        clickOn(2, "smallBowlMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 2's three strokes, each followed by its 1 s mixing.
    void strokeScene2() const {
        for (const auto& [icon, dx] : {std::pair{"rotationIcon_1", 1}, {"rotationIcon_2", -1}, {"rotationIcon_1", 1}}) {
            strokeFrom(2, icon, dx, 0, 80);
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 3: the pin and its four rolls (down, right, down, right).
    void rollScene3() const {
        clickOn(3, "rollingPinMc");
        for (int roll = 0; roll < 4; ++roll) {
            if (roll % 2 == 0) strokeFrom(3, "rotationIcon_2", 0, 1, 80);
            else strokeFrom(3, "rotationIcon_1", 1, 0, 80);
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 3: the cutter taken and pressed four times, then the cookies lifted.
    void cutScene3() const {
        clickOn(3, "modelMc");
        for (int cut = 0; cut < 4; ++cut) {
            clickOn(3, "doughMc/modelMc");
            mouse().tickSeconds(0.4);
        }
        for (int k = 1; k <= 4; ++k) clickOn(3, "doughMc/cookie_" + std::to_string(k));
    }
    // Scene 4 up to the tray out of the oven (its first cookie offered).
    void bakeScene4() const {
        clickOn(4, "ovenMc");
        clickOn(4, "cookieBoxMc");
        mouse().tickSeconds(1.1);
        clickOn(4, "ovenMc");
        clickOn(4, "ovenMc/onBtn");
        mouse().tickSeconds(4.1);
        clickOn(4, "ovenMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 4: cookie k carried from the tray to the dish.
    void plateCookie(int k) const {
        clickOn(4, "cookieBoxMc/cookie_" + std::to_string(k));
        carryAndClick(mouse().pointOf(pathIn(4, "cookieDishMc")));
    }

    void playScene(int n) const override {
        switch (n) {
            case 1:
                pourScene1();
                stirUntil([this] { return driver()->currStep() > 1; });
                break;
            case 2:
                pourScene2();
                strokeScene2();
                break;
            case 3:
                rollScene3();
                cutScene3();
                break;
            case 4:
                bakeScene4();
                for (int k = 1; k <= 4; ++k) plateCookie(k);
                break;
            default: break;
        }
    }
};

class CookieTest : public game_test::RecipeTest<CookiePlay> {
protected:
    CookieTest()
        : RecipeTest({.food = 4,
                      .art = {"cooking", "cookie", "menu"},
                      .music = {{.name = "music_game", .freq = 440, .duration = 300},
                                {.name = "music_menu", .freq = 330, .duration = 300}}}) {}
};

}  // namespace cookie_test
