#pragma once
// GoogleTest fixture: a fresh in-memory platform and fresh process records.
#include <gtest/gtest.h>

#include "core/process_records.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::testing {

class PlatformTest : public ::testing::Test {
  protected:
    PlatformTest() { reset_process_records(); }
    ~PlatformTest() override { reset_process_records(); }

    headless::InMemoryPlatform platform;
};

}  // namespace Orvanti::testing
