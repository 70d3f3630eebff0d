/*
 * Keeps the waiting coroutine handles in a list and resumes them in the order they began waiting.
 */
#include "core/platform/frame_scheduler.hpp"

#include <algorithm>
#include <utility>

namespace Orvanti::platform {

std::shared_ptr<FrameWait> FrameScheduler::resume_at_next_frame(std::coroutine_handle<> handle) {
    auto wait = std::make_shared<FrameWait>(FrameWait{handle});
    waiting_.push_back(wait);
    if (on_wait_) on_wait_();
    return wait;
}

void FrameScheduler::run_frame(const std::function<void()>& after_each) {
    std::vector<std::shared_ptr<FrameWait>> due;
    // Swapping first sends new waits to the emptied list, so they cannot disturb this loop.
    due.swap(waiting_);
    for (const auto& wait : due) {
        std::coroutine_handle<> handle = std::exchange(wait->handle, nullptr);
        if (!handle) continue;  // its task was destroyed while waiting
        handle.resume();
        if (after_each) after_each();
    }
}

// A cancelled wait stays listed with a null handle until the next frame, so an emptiness test
// would not do.
bool FrameScheduler::idle() const {
    return std::none_of(waiting_.begin(), waiting_.end(),
                        [](const auto& wait) { return static_cast<bool>(wait->handle); });
}

}  // namespace Orvanti::platform
