#pragma once
#include <gtest/gtest.h>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/system/System.h"

// Every system test starts from a fresh run: default services, time 0, empty log.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override { rt::setLogEcho(false); }
    void TearDown() override { rt::setLogEcho(true); }
};
