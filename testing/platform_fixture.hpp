#pragma once
// GoogleTest fixture: a fresh in-memory platform and fresh process records.
#include <gtest/gtest.h>

#include "testing/in_memory_platform.hpp"
#include "testing/process_state.hpp"

namespace Orvanti::testing {

class PlatformTest : public ::testing::Test {
  protected:
    PlatformTest() { reset_process_state(); }
    ~PlatformTest() override { reset_process_state(); }

    InMemoryPlatform platform;
};

}  // namespace Orvanti::testing
