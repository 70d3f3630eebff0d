#pragma once
// A deferred task: work that runs in steps across frames on the UI thread.
// It starts when started or awaited, and stops at `co_await next_frame()`
// until the next frame of its scheduler and at `co_await other` until that task
// has ended. Destroying a task destroys its frame, with the tasks it awaits
// and its pending wait for a frame, so a task may die at any suspension.
#include <exception>
#include <memory>

#include "core/portability/coroutine.hpp"

namespace Orvanti::platform {

struct FrameWait;
class FrameScheduler;
class Platform;

class DeferredTask {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the task awaiting this one
        std::exception_ptr error;
        std::weak_ptr<FrameWait> frame_wait;
        Platform* platform = nullptr;  // where a task nobody awaits reports its failure
        bool started = false;
        bool starting = false;  // an awaiting task is running it from its co_await

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        DeferredTask get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // An awaiting task that started this one and is still inside that
        // start carries on by itself once the start returns; one that waited
        // is resumed from here by a plain call. Handing its handle back for
        // a tail call instead would need tail calls, which not every target
        // has. Either way the stack grows only by how deeply tasks await each
        // other, never with the number of tasks awaited one after another.
        auto final_suspend() const noexcept {
            struct Resume_awaiting {
                bool await_ready() const noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                    const promise_type& p = self.promise();
                    if (!p.continuation || p.starting) return;
                    // Nothing of this frame is touched after the resumption:
                    // the awaiting task may destroy it. (A copy: not every
                    // library resumes through a const handle.)
                    std::coroutine_handle<> next = p.continuation;
                    next.resume();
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
    // such a task is logged on `platform` like a failing handler.
    void start(Platform& platform);
    bool started() const { return handle_ && handle_.promise().started; }
    bool done() const { return handle_ && handle_.done(); }

    // Awaiting starts the task and resumes the awaiting task when it ends;
    // a failure inside it is rethrown there.
    auto operator co_await() const noexcept {
        struct Awaiter {
            std::coroutine_handle<promise_type> task;
            bool await_ready() const noexcept { return !task || task.done(); }
            // False when the task ends without waiting: the awaiting task
            // then goes on at once.
            bool await_suspend(std::coroutine_handle<> awaiting) const noexcept {
                promise_type& p = task.promise();
                p.continuation = awaiting;
                if (p.started) return true;
                p.started = true;
                p.starting = true;
                std::coroutine_handle<promise_type> start = task;
                start.resume();
                p.starting = false;
                return !task.done();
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

// `co_await next_frame(frames)` inside a deferred task resumes it at the
// next frame of `frames` (a component awaits its session's: next_frame()).
class NextFrame {
  public:
    explicit NextFrame(FrameScheduler& frames) : frames_(&frames) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<DeferredTask::promise_type> task) const;
    void await_resume() const noexcept {}

  private:
    FrameScheduler* frames_;
};

inline NextFrame next_frame(FrameScheduler& frames) {
    return NextFrame(frames);
}

}  // namespace Orvanti::platform
