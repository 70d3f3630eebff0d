#include "core/platform/deferred_task.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/platform_fixture.hpp"

namespace {

using Orvanti::headless::InMemoryPlatform;
using Orvanti::platform::DeferredTask;
using Orvanti::platform::FrameScheduler;
using Orvanti::platform::next_frame;
using Trace = std::vector<std::string>;

DeferredTask three_steps(FrameScheduler& frames, Trace* trace) {
    trace->push_back("1");
    co_await next_frame(frames);
    trace->push_back("2");
    co_await next_frame(frames);
    trace->push_back("3");
}

DeferredTask inner(FrameScheduler& frames, Trace* trace) {
    trace->push_back("inner 1");
    co_await next_frame(frames);
    trace->push_back("inner 2");
}

DeferredTask outer(FrameScheduler& frames, Trace* trace) {
    trace->push_back("outer 1");
    DeferredTask task = inner(frames, trace);
    co_await task;
    trace->push_back("outer 2");
    co_await next_frame(frames);
    trace->push_back("outer 3");
}

DeferredTask at_once(int* count) {
    ++*count;
    co_return;
}

// Awaits one task after another, each ending without waiting for a frame.
DeferredTask many_at_once(FrameScheduler& frames, int* count, int tasks) {
    for (int i = 0; i < tasks; ++i) {
        DeferredTask task = at_once(count);
        co_await task;
    }
    co_await next_frame(frames);
    ++*count;
}

DeferredTask failing_after_a_frame(FrameScheduler& frames) {
    co_await next_frame(frames);
    throw std::runtime_error("step failed");
}

DeferredTask catching(FrameScheduler& frames, Trace* trace) {
    try {
        DeferredTask task = failing_after_a_frame(frames);
        co_await task;
    } catch (const std::runtime_error& e) {
        trace->push_back(e.what());
    }
}

// Flags its destruction, to show that a destroyed task's frame was released.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

DeferredTask waiting_inner(FrameScheduler& frames, bool* destroyed, Trace* trace) {
    Sentinel sentinel{destroyed};
    co_await next_frame(frames);
    trace->push_back("inner resumed");
}

DeferredTask waiting_outer(FrameScheduler& frames, bool* inner_destroyed, Trace* trace) {
    DeferredTask task = waiting_inner(frames, inner_destroyed, trace);
    co_await task;
    trace->push_back("outer resumed");
}

class DeferredTaskTest : public Orvanti::testing::PlatformTest {};

TEST_F(DeferredTaskTest, StepsRunOneFrameApartAndOnlyOnceStarted) {
    Trace trace;
    DeferredTask task = three_steps(platform.frames(), &trace);
    platform.advance_frame();
    EXPECT_TRUE(trace.empty()) << "a task runs nothing before it is started";

    task.start(platform);
    EXPECT_EQ(trace, Trace({"1"}));
    platform.advance_frame();
    EXPECT_EQ(trace, Trace({"1", "2"}));
    EXPECT_FALSE(task.done());
    platform.advance_frame();
    EXPECT_EQ(trace, Trace({"1", "2", "3"}));
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(platform.frames().idle());
}

TEST_F(DeferredTaskTest, AwaitingTaskResumesWhenTheOtherEnds) {
    Trace trace;
    DeferredTask task = outer(platform.frames(), &trace);
    task.start(platform);
    EXPECT_EQ(trace, Trace({"outer 1", "inner 1"}));
    platform.advance_frame();
    EXPECT_EQ(trace, Trace({"outer 1", "inner 1", "inner 2", "outer 2"}));
    EXPECT_EQ(platform.advance_frames_until_idle(), 1);
    EXPECT_EQ(trace.back(), "outer 3");
    EXPECT_TRUE(task.done());
}

// Were each ended task to resume its awaiting task from inside its own end,
// the stack would grow with every task awaited and overflow long before this.
TEST_F(DeferredTaskTest, TasksThatEndAtOnceCarryOnWithoutGrowingTheStack) {
    int count = 0;
    DeferredTask task = many_at_once(platform.frames(), &count, 1'000'000);
    task.start(platform);
    EXPECT_EQ(count, 1'000'000);
    EXPECT_FALSE(task.done());
    platform.advance_frame();
    EXPECT_EQ(count, 1'000'001);
    EXPECT_TRUE(task.done());
}

TEST_F(DeferredTaskTest, FailuresReachTheAwaitingTaskOrTheLog) {
    Trace trace;
    DeferredTask awaited = catching(platform.frames(), &trace);
    awaited.start(platform);
    platform.advance_frame();
    EXPECT_EQ(trace, Trace({"step failed"}));
    EXPECT_TRUE(platform.log.empty());

    DeferredTask alone = failing_after_a_frame(platform.frames());
    alone.start(platform);
    platform.advance_frame();
    EXPECT_TRUE(alone.done());
    ASSERT_EQ(platform.log.size(), 1u);
    EXPECT_EQ(platform.log[0].level, Orvanti::headless::LogLine::Level::Error);
    EXPECT_EQ(platform.log[0].text, "step failed");
}

TEST_F(DeferredTaskTest, DestroyingAWaitingTaskReleasesItsFramesAndItsWait) {
    Trace trace;
    bool inner_destroyed = false;
    auto task =
        std::make_unique<DeferredTask>(waiting_outer(platform.frames(), &inner_destroyed, &trace));
    task->start(platform);
    EXPECT_FALSE(platform.frames().idle());
    task.reset();
    EXPECT_TRUE(inner_destroyed);
    EXPECT_TRUE(platform.frames().idle());
    platform.advance_frame();
    EXPECT_TRUE(trace.empty());
}

TEST(DeferredTaskPlatform, PlatformMayGoFirstWhileATaskWaits) {
    Trace trace;
    bool inner_destroyed = false;
    DeferredTask task;
    {
        InMemoryPlatform platform;
        task = waiting_outer(platform.frames(), &inner_destroyed, &trace);
        task.start(platform);
    }
    EXPECT_FALSE(inner_destroyed);
    task = DeferredTask();
    EXPECT_TRUE(inner_destroyed);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
