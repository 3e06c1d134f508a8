/*
 * Drives the window host from inside the test's own process. SetUp chooses SDL's drivers and
 * clears the runtime, open() builds the host, and the input helpers pass hand-filled SDL events
 * straight to its handle() instead of through SDL's queue. record() adds stage listeners that turn
 * what arrives into strings, and heard() hands those over and empties the list. The helpers,
 * stage() and record() dereference host_, so open() has to come first.
 */
#pragma once
// A window host on a fresh run, without a display: SDL's dummy video driver,
// the store in a temporary folder of its own, and SDL events made by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/system/System.h"
#include "runtime/tween/Tweens.h"
#include "runtime/window/SdlHost.h"
#include "tests/support/BoxSprite.h"
#include "tests/support/RuntimeReset.h"
#include "tests/support/TempDir.h"

namespace windowtest {

// Everything a run of the program leaves behind, put back.
inline void resetRun() { test_support::resetRuntime(); }

using test_support::boxSprite;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when its subsystems start, so they are set before a host is
        // built; the final 1 overwrites values already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audioDriver_.c_str(), 1);
        resetRun();
    }
    void TearDown() override {
        // The host goes before the reset, so its destructor still meets the runtime state it ran
        // with.
        host_.reset();
        resetRun();
    }

    // Opens the window host at that window size.
    rt::SdlHost& open(int width = 660, int height = 480, std::optional<std::int64_t> maxTicks = std::nullopt) {
        // On a second call the new host is built before the assignment destroys the old one;
        // references obtained earlier then dangle.
        host_ = std::make_unique<rt::SdlHost>(
            rt::WindowOptions{.dataDir = dir_, .width = width, .height = height, .maxTicks = maxTicks});
        return *host_;
    }
    [[nodiscard]] rt::SdlHost& host() { return *host_; }
    [[nodiscard]] rt::Stage& stage() { return *host_->stage(); }

    // --- SDL events as the window would send them (window coordinates) ---
    [[nodiscard]] Uint32 windowId() const { return SDL_GetWindowID(host_->window()); }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId();
        e.motion.x = x;
        e.motion.y = y;
        host_->handle(e);
    }
    void button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId();
        e.button.button = which;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        host_->handle(e);
    }
    // Only the kind of event is filled in: data1 and data2 stay 0, so a resize sent this way
    // carries no size.
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = what;
        host_->handle(e);
    }
    void key(bool down, SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = windowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = symbol;
        e.key.keysym.mod = modifiers;
        host_->handle(e);
    }
    void text(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = windowId();
        // The event's text field is a fixed array: longer input is cut to fit with its closing
        // null, which can split a multi-byte character.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8.c_str());
        host_->handle(e);
    }

    // Writes each mouse and key event the stage hears as "type target x,y" or
    // "type keyCode/charCode".
    void record() {
        const std::vector<std::string> mouse = {rt::events::MOUSE_MOVE, rt::events::MOUSE_DOWN, rt::events::MOUSE_UP,
                                                rt::events::CLICK,      rt::events::MOUSE_OUT,  rt::events::MOUSE_OVER};
        for (const std::string& type : mouse)
            stage().addEventListener(type, rt::ListenerToken("record." + type), [this](rt::Event& e) {
                auto& m = static_cast<rt::MouseEvent&>(e);
                auto* target = e.targetAs<rt::DisplayObject>();
                // The stage is tested for first, so it is written as "stage" whatever its own
                // name; a target that is no display object gives "?".
                const std::string name = e.targetAs<rt::Stage>() ? "stage" : target ? target->name() : "?";
                heard_.push_back(e.type() + " " + name + " " + std::to_string(static_cast<int>(m.stageX)) + "," +
                                 std::to_string(static_cast<int>(m.stageY)));
            });
        for (const std::string& type : {rt::events::KEY_DOWN, rt::events::KEY_UP})
            stage().addEventListener(type, rt::ListenerToken("record." + type), [this](rt::Event& e) {
                auto& k = static_cast<rt::KeyboardEvent&>(e);
                // With keyCode 81, charCode 81 and Shift held, the type is followed by " 81/81
                // shift".
                heard_.push_back(e.type() + " " + std::to_string(k.keyCode) + "/" + std::to_string(k.charCode) +
                                 (k.shiftKey ? " shift" : "") + (k.ctrlKey ? " ctrl" : ""));
            });
    }
    // What the stage heard since the last call.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    std::string audioDriver_ = "dummy";  // SDL's audio driver for this test
    // Declared before dir_, which is initialised from it, and before host_, so the folder outlives
    // the host.
    test_support::TempDir folder_{"window"};
    std::filesystem::path dir_ = folder_.path();
    std::unique_ptr<rt::SdlHost> host_;
    std::vector<std::string> heard_;
};

}  // namespace windowtest
