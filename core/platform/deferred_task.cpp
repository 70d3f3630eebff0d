#include "core/platform/deferred_task.hpp"

#include <utility>

#include "core/platform/frame_scheduler.hpp"
#include "core/platform/platform.hpp"

namespace Orvanti::platform {

DeferredTask::promise_type::~promise_type() {
    // A frame destroyed while waiting must never be resumed.
    if (const auto wait = frame_wait.lock()) wait->handle = nullptr;
}

DeferredTask DeferredTask::promise_type::get_return_object() noexcept {
    return DeferredTask(std::coroutine_handle<promise_type>::from_promise(*this));
}

void DeferredTask::promise_type::unhandled_exception() {
    if (continuation) {
        error = std::current_exception();
        return;
    }
    const std::exception_ptr failure = std::current_exception();
    if (platform != nullptr) run_handler(*platform, [failure] { std::rethrow_exception(failure); });
}

DeferredTask::DeferredTask(DeferredTask&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

DeferredTask& DeferredTask::operator=(DeferredTask&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

DeferredTask::~DeferredTask() {
    release();
}

void DeferredTask::release() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
}

void DeferredTask::start(Platform& platform) {
    if (!handle_ || handle_.promise().started) return;
    handle_.promise().started = true;
    handle_.promise().platform = &platform;
    handle_.resume();
}

void NextFrame::await_suspend(std::coroutine_handle<DeferredTask::promise_type> task) const {
    task.promise().frame_wait = frames_->resume_at_next_frame(task);
}

}  // namespace Orvanti::platform
