#pragma once
// A deferred task: work that runs in steps across frames on the UI thread.
// It starts when started or awaited, and stops at `co_await next_frame()`
// until the platform's next frame and at `co_await other` until that task
// has ended. Destroying a task destroys its frame, with the tasks it awaits
// and its pending wait for a frame, so a task may die at any suspension.
#include <exception>
#include <memory>

#include "core/portability/coroutine.hpp"

namespace Orvanti::platform {

struct FrameWait;

class DeferredTask {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the task awaiting this one
        std::exception_ptr error;
        std::weak_ptr<FrameWait> frame_wait;
        bool started = false;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        DeferredTask get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        auto final_suspend() const noexcept {
            struct Resume_awaiting {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> self) const noexcept {
                    const auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return Resume_awaiting{};
        }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    DeferredTask() = default;
    DeferredTask(DeferredTask&& other) noexcept;
    DeferredTask& operator=(DeferredTask&& other) noexcept;
    ~DeferredTask();

    // Runs a task nobody awaits up to its first wait. A failure that leaves
    // such a task is logged like a failing handler.
    void start();
    bool started() const { return handle_ && handle_.promise().started; }
    bool done() const { return handle_ && handle_.done(); }

    // Awaiting starts the task and resumes the awaiting task when it ends;
    // a failure inside it is rethrown there.
    auto operator co_await() const noexcept {
        struct Awaiter {
            std::coroutine_handle<promise_type> task;
            bool await_ready() const noexcept { return !task || task.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) const noexcept {
                promise_type& p = task.promise();
                p.continuation = awaiting;
                if (p.started) return std::noop_coroutine();
                p.started = true;
                return task;
            }
            void await_resume() const {
                if (task && task.promise().error) std::rethrow_exception(task.promise().error);
            }
        };
        return Awaiter{handle_};
    }

  private:
    explicit DeferredTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void release();

    std::coroutine_handle<promise_type> handle_;
};

// `co_await next_frame()` inside a deferred task resumes it at the platform's next frame.
class NextFrame {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<DeferredTask::promise_type> task) const;
    void await_resume() const noexcept {}
};

inline NextFrame next_frame() {
    return {};
}

}  // namespace Orvanti::platform
