#pragma once
// GoogleTest fixture: a fresh in-memory host, and with it a fresh session.
#include <gtest/gtest.h>

#include "core/session/session.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::testing {

class PlatformTest : public ::testing::Test {
  protected:
    headless::InMemoryPlatform platform;
    // The session the tests drive, and its records.
    session::Session& session() { return platform.session(); }
};

}  // namespace Orvanti::testing
