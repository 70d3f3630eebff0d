#pragma once
// Resumes deferred tasks at the next frame. The front end calls run_frame
// once per presented frame, on the UI thread.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/portability/coroutine.hpp"

namespace Orvanti::platform {

// One task's wait for the next frame; the handle is cleared when the task
// is resumed or its frame is destroyed first.
struct FrameWait {
    std::coroutine_handle<> handle;
};

class FrameScheduler {
  public:
    std::shared_ptr<FrameWait> resume_at_next_frame(std::coroutine_handle<> handle);

    // Resumes every task that waited before this frame began; `after_each`
    // runs after each resumption (the in-memory platform performs loads there).
    // A task that waits again in this frame is resumed at the next one.
    void run_frame(const std::function<void()>& after_each = {});

    // True when no task waits for a frame.
    bool idle() const;

    // Called whenever a task starts waiting. An idle scene presents no
    // frames of its own, so a host answers by asking for one.
    void set_on_wait(std::function<void()> on_wait) { on_wait_ = std::move(on_wait); }

  private:
    std::vector<std::shared_ptr<FrameWait>> waiting_;
    std::function<void()> on_wait_;
};

}  // namespace Orvanti::platform
