#pragma once
// A headless host on a fresh run: the clock, log, mixer, tweens, drag, system
// services and exit signal reset, the store in a temporary folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/system/System.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/BoxSprite.h"
#include "tests/support/RuntimeReset.h"
#include "tests/support/TempDir.h"

namespace hosttest {

using test_support::boxSprite;

// Everything a run of the program leaves behind, put back.
inline void resetRun() { test_support::resetRuntime(); }

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRun();
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{.dataDir = dataDir_});
    }
    void TearDown() override {
        host_.reset();
        resetRun();
    }

    [[nodiscard]] rt::HeadlessHost& host() { return *host_; }
    [[nodiscard]] rt::Stage& stage() { return *host_->stage(); }
    // Puts the fixture on the stage through the host's start.
    void start(const std::function<void(rt::Stage&)>& build) { host_->start(build); }

    test_support::TempDir dataFolder_{"host"};
    std::filesystem::path dataDir_ = dataFolder_.path();
    std::unique_ptr<rt::HeadlessHost> host_;
};

}  // namespace hosttest
