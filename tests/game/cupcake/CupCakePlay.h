#pragma once
// Plays the cupcake's scenes by mouse, as a person would: each click lands on
// the armed item under its arrow. Each scene's play leaves the scene at its
// last action, before the change to the next scene.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/cupcake/CupCakeHarness.h"

namespace cupcake_test {

class CupCakePlay : public CupCakeTest {
protected:
    // The stirring bar fills with 50 held moves (its clip has 301 frames).
    static constexpr int STIR_MOVES = 50;

    // Scene 1's sugar, milk and two eggs poured, the whisk asked for.
    void pourScene1() {
        click(1, "sugarMc");
        player_->tickSeconds(0.8);
        click(1, "milkMc");
        player_->tickSeconds(1.1);
        click(1, "eggMc");
        player_->tickSeconds(0.6);
        click(1, "eggMc");
        player_->tickSeconds(0.6);
    }
    void playScene1() {
        pourScene1();
        click(1, "eggbeaterMc");
        stir(player_->pointOf(path(1, "bowlMc")), STIR_MOVES);
    }
    // Up to the bowl armed for carrying.
    void stirScene2() {
        click(2, "bowlMc");
        player_->tickSeconds(1.0);
        click(2, "flourMc");
        player_->tickSeconds(0.8);
        click(2, "eggbeaterMc");
        stir(player_->pointOf(path(2, "bigBowlMc")), STIR_MOVES);
        player_->tick(4);  // the 100 ms after the release
    }
    void fillCups() {
        click(2, "bigBowlMc");
        click(2, "cakeMc_1");
        player_->tickSeconds(1.0);
        click(2, "cakeMc_2");
        player_->tickSeconds(1.0);
    }
    void playScene3() {
        click(3, "ovenMc");
        click(3, "boxMc");
        player_->tickSeconds(0.3);
        click(3, "ovenMc");
        player_->clickOn(path(3, "ovenMc") + "/onBtn");
        player_->tickSeconds(4.0);
        click(3, "ovenMc");
        player_->tickSeconds(1.0);
        for (const char* cake : {"cakeMc_1", "cakeMc_2"}) {
            player_->clickOn(path(3, "boxMc") + "/" + cake);
            click(3, "dishMc");
        }
    }
    void playScene4() {
        click(4, "decoratingBagsMc");
        click(4, "cakeMc_1");
        player_->tickSeconds(1.0);
        click(4, "cakeMc_2");
        player_->tickSeconds(1.0);
    }

    // A picture of the stage for the record, when MARVESTA_SHOTS_DIR names a folder.
    void shot(const std::string& name) {
        const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
        if (!dir || !rt::HeadlessHost::canDraw()) return;
        player_->shot(std::filesystem::path(dir) / (name + ".png"));
    }
};

}  // namespace cupcake_test
