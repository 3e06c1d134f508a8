#pragma once
// What the game's test areas set up alike: a fresh temporary folder, the
// project's asset folders copied side by side into one library folder, the
// game's globals put back between tests, the profile in a fresh store, and the
// frame most areas play in: a headless host whose stage holds the game
// container "GameMc", the screen manager on it, and a scripted player.
//
// An area's own harness derives its fixture from GameMcTest, keeps only what
// is its own, and names what it takes from here in its own namespace
// (`using game_test::TempDir;`).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/data/UserProfile.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Renderer.h"
#include "runtime/store/Store.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempDir.h"

namespace game_test {

namespace fs = std::filesystem;

// The temporary and source folders every area shares (tests/support/TempDir.h).
using test_support::sourceDir;
using test_support::TempDir;

// A fresh folder that lives as long as the test program, holding copies of the
// named folders of the project's assets/ ("cooking", "sounds", …) side by side,
// ready for rt::AssetLibrary::load once the caller has added its own parts.
// The portal art ("portal": logo, captions, language chooser) comes always,
// since every screen places portal pieces.
[[nodiscard]] fs::path copyGameAssets(const std::vector<std::string>& parts);

// A sound library's text: one short tone a name.
struct Tone {
    std::string name;
    int freq = 440;
    int duration = 150;  // ms
};
[[nodiscard]] std::string toneSoundsJson(const std::vector<Tone>& tones);

// --- What the game played and logged ---
// The ticks at which a sound started, from the silent mixer's log.
[[nodiscard]] std::vector<std::int64_t> playsOf(const std::string& sound);
// The names of the effects playing now, oldest first.
[[nodiscard]] std::vector<std::string> playingSounds();
[[nodiscard]] std::size_t logLinesContaining(const std::string& text);
[[nodiscard]] std::string pathOf(const std::shared_ptr<rt::DisplayObject>& object);
// The art of the screen in "GameMc": its first child that is not one of the
// upload tool's dialogs (which the game adds, hidden, before the first screen).
[[nodiscard]] std::shared_ptr<rt::Container> screenArtIn(const rt::Container& gameMc);

// Puts back every global the game's screens, cooking engine, sounds, profile
// and log keep between tests: clock, log, tweens, mixer, settings, screen and
// recipe builders, sound players, profile data, store binding and Attach's
// library.
void resetGameGlobals();

class GameMcTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    // Takes the frame down (manager, "GameMc", player, host), puts the globals
    // back and closes the profile store.
    void TearDown() override;

    // What an area puts back beyond resetGameGlobals(), before and after each test.
    virtual void resetAreaGlobals() {}
    void resetGlobals() {
        resetGameGlobals();
        resetAreaGlobals();
    }

    // The profile in a fresh store under the test's folder, as the game opens it.
    void openProfileStore();
    // The profile store, played in angel mode cooking food `food`.
    void openCookingProfile(int food);
    // The headless host (data in the test's folder) with "GameMc" on its
    // stage, and the scripted player on it.
    void startGameMc();
    void startManager() { manager_ = rt::make<mirel::UIManager>(gameMc_); }
    // Screens the manager builds as named placeholders: {screen event, name}.
    static void usePlaceholderScreens(const std::vector<std::pair<std::string, std::string>>& screens);
    // Asks the manager for a screen, as the game's buttons do.
    void openScreen(const std::string& type);
    [[nodiscard]] std::shared_ptr<mirel::UICooking> cookingScreen() const {
        return manager_ ? std::dynamic_pointer_cast<mirel::UICooking>(manager_->screen()) : nullptr;
    }

    // The stage as it shows now, rendered at 660 x 480.
    const rt::BitmapData& render();
    // The stage as it shows now, written as a PNG to `file`.
    void writeStage(const fs::path& file);
    // The stage as it shows now, as `file` in the folder MARVESTA_SHOTS names,
    // for a person to look at; nothing when it is unset.
    void artShot(const std::string& file);

    TempDir temp_;
    std::unique_ptr<rt::Store> store_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;

private:
    std::unique_ptr<rt::Renderer> renderer_;
};

}  // namespace game_test
