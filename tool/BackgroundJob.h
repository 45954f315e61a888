// Long work off the window's thread. A job (a callable taking a ProgressSpan and returning its
// result) runs on a worker thread while the window's thread keeps taking its messages, so the
// window repaints, moves and shows how far the job has come. Meanwhile:
//   - input to anything but the window's own frame is refused (its units take no click or key);
//   - Escape, the close button or Alt+F4 asks whether to stop; Yes requests the stop, which the
//     job sees through its span and answers by ending early (leaving nothing behind is the job's
//     part). A close answered Yes closes the window once the job has ended, a close that comes
//     after the job has ended by itself is passed on; No lets the job go on;
//   - a quit (WM_QUIT) stops the job and is posted again once the job has ended.
// RunBackgroundJob returns only when the job has ended, on the window's thread, with the job's
// result (none when the job threw). The job must touch nothing of the window's thread (runtime
// values, units, windows): it works on its own copies and reports through its span. One job at
// a time; a job asked for while one runs is run on the spot, without a window of its own.
#pragma once
#include <windows.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "tool/audio/WorkProgress.h"

// The window a job keeps alive, and what it shows of the job. The routines run on the window's
// thread.
struct JobWindow {
    HWND window = nullptr;                     // the top-level window
    void (*showBusy)(bool busy) = nullptr;     // before the job starts (true) and after it ended
    void (*showProgress)(int permille) = nullptr;
    bool (*askStop)() = nullptr;               // the question; true: stop
};

using JobBody = void (*)(void* context, ProgressSpan span);

// Runs body(context, span) on a worker thread as described above (on this thread when no thread
// can be started); body must not throw.
void RunJobOffThread(const JobWindow& window, JobBody body, void* context);

template <class Job>
auto RunBackgroundJob(const JobWindow& window, Job&& job) -> std::optional<std::invoke_result_t<Job&, ProgressSpan>> {
    using Result = std::invoke_result_t<Job&, ProgressSpan>;
    struct Context {
        Job& job;
        std::optional<Result> result;
    } context{job, std::nullopt};
    RunJobOffThread(
        window,
        [](void* p, ProgressSpan span) {
            auto& c = *static_cast<Context*>(p);
            try {
                c.result.emplace(c.job(span));
            } catch (...) {  // no exception leaves the worker: the caller sees no result
            }
        },
        &context);
    return std::move(context.result);
}

// The tool's main window with its progress bar (shown only while a job runs) and the question
// "正在处理音频，是否停止？".
JobWindow MainWindowJob();

template <class Job>
auto RunAudioJob(Job&& job) {
    return RunBackgroundJob(MainWindowJob(), std::forward<Job>(job));
}
