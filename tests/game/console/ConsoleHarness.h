#pragma once
// The frame the developer-tool tests play in: the shared game frame
// (tests/support/GameHarness.h), keys and the mouse driven as a player would,
// and the console's own settings put back around each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/HideConsole.h"
#include "game/Trace.h"
#include "game/devutils/TC.h"
#include "game/devutils/TC_Tab.h"
#include "game/devutils/TcShow.h"
#include "game/utils/DevToolsSetting.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/system/PageScript.h"
#include "runtime/system/System.h"
#include "tests/support/GameHarness.h"

namespace console_test {

inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kCapsLock = 20;
inline constexpr int kD = 68;

using game_test::logLinesContaining;

inline std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

class ConsoleTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        startGameMc();
    }

    void TearDown() override {
        mirel::TC::reset();
        mirel::DevToolsSetting::instance()->destroy();
        GameMcTest::TearDown();
    }

    void resetAreaGlobals() override {
        mirel::TC::reset();
        mirel::TC::MaxLine = 100;
        mirel::TC::BgAlpha = 0.5;
        mirel::HideConsole = false;
    }

    rt::HeadlessHost& host() { return *host_; }
    rt::Stage& stage() { return *host_->stage(); }

    // Each character as its own key press, as typed with Caps Lock on: no Shift
    // around capitals.
    void pressKeys(const std::string& text) {
        for (char c : text) {
            const int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            host_->key(code, c);
        }
    }
    void enter() { host_->key(kEnter, kEnter); }

    // A release-build console, opened by its word.
    void openConsoleByWord() {
        mirel::TC::InitTC(gameMc_, 0, 0, false, false);
        host_->type(mirel::TC::MIREL_DEBUG + "\n");
        ASSERT_TRUE(mirel::TC::isOpen());
    }

    [[nodiscard]] static std::shared_ptr<mirel::TC_Tab> tab(const std::string& name) {
        auto found = mirel::TC::tab(name);
        if (!found) ADD_FAILURE() << "no tab \"" << name << "\"";
        return found;
    }
    // The paragraphs the text view of a tab shows now.
    [[nodiscard]] static std::vector<std::string> shownLines(const std::string& tabName) {
        std::vector<std::string> lines;
        auto t = tab(tabName);
        if (!t) return lines;
        for (const auto& p : t->textView()->paragraphs())
            if (!p.text.empty()) lines.push_back(p.text);
        return lines;
    }
};

}  // namespace console_test
