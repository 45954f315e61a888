#include "tool/BackgroundJob.h"

#include <commctrl.h>

#include "commands/Calls.h"
#include "commands/WindowCommands.h"
#include "tool/ToolMessages.h"
#include "tool/UnitAccess.h"

namespace {

constexpr UINT kProgressTickMs = 100;
constexpr UINT_PTR kGuardId = 1;

struct RunningJob {
    RunningJob(const JobWindow& w, JobBody b, void* c) : window(w), body(b), context(c) {}
    const JobWindow& window;
    JobBody body;
    void* context;
    WorkProgress progress;
    int shown = -1;            // the permille last shown
    bool closeHeld = false;    // a close came during the job and is not yet asked about
    bool closeAfter = false;   // a close to pass on once the job has ended
    bool quit = false;         // a WM_QUIT came during the job
    WPARAM quitCode = 0;
};

RunningJob* gJob = nullptr;  // the job running now: the timer's routine shows its progress

DWORD WINAPI WorkerMain(LPVOID parameter) {
    auto* job = static_cast<RunningJob*>(parameter);
    job->body(job->context, ProgressSpan{&job->progress});
    return 0;
}

void ShowProgress(RunningJob& job) {
    const int permille = job.progress.Permille();
    if (permille == job.shown || !job.window.showProgress) return;
    job.shown = permille;
    job.window.showProgress(permille);
}

void CALLBACK OnProgressTick(HWND, UINT, UINT_PTR, DWORD) {
    if (gJob) ShowProgress(*gJob);
}

// The window's procedure while a job runs: a close (the close button's system command, Alt+F4,
// WM_CLOSE) is held, to be asked about from the loop rather than inside whatever sent it.
LRESULT CALLBACK GuardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_CLOSE || (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE)) {
        reinterpret_cast<RunningJob*>(data)->closeHeld = true;
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

enum class Input { Pass, Refuse, Escape };

bool IsMouseButton(UINT m) {
    return (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCXBUTTONDBLCLK);
}
bool IsSystemKey(UINT m) { return m == WM_SYSKEYDOWN || m == WM_SYSKEYUP || m == WM_SYSCHAR || m == WM_SYSDEADCHAR; }

// Mouse buttons reach the window's own frame only (caption buttons, moving), keys not at all but
// the system keys (Alt+F4 comes back as a held close); Escape is the question.
Input Classify(const MSG& msg, HWND window) {
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) return Input::Escape;
        return IsSystemKey(msg.message) && GetAncestor(msg.hwnd, GA_ROOT) == window ? Input::Pass : Input::Refuse;
    }
    if (IsMouseButton(msg.message)) return msg.hwnd == window ? Input::Pass : Input::Refuse;
    return Input::Pass;
}

// The question, unless the stop is already on its way; true when the job is stopping.
bool AskStop(RunningJob& job) {
    if (!job.progress.StopRequested() && job.window.askStop && job.window.askStop()) job.progress.RequestStop();
    return job.progress.StopRequested();
}

void AskAboutHeldClose(RunningJob& job) {
    if (!job.closeHeld) return;
    job.closeHeld = false;
    if (AskStop(job)) job.closeAfter = true;
}

void PumpUntilEnded(RunningJob& job, HANDLE worker) {
    for (;;) {
        AskAboutHeldClose(job);
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &worker, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0) return;
        if (woken == WAIT_FAILED) {
            WaitForSingleObject(worker, INFINITE);
            return;
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                job.quit = true;
                job.quitCode = msg.wParam;
                job.progress.RequestStop();
                continue;
            }
            const Input input = Classify(msg, job.window.window);
            if (input == Input::Escape) AskStop(job);
            if (input != Input::Pass) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            AskAboutHeldClose(job);
        }
    }
}

}  // namespace

void RunJobOffThread(const JobWindow& window, JobBody body, void* context) {
    RunningJob job(window, body, context);
    if (gJob || !IsWindow(window.window)) {
        body(context, ProgressSpan{&job.progress});
        return;
    }
    gJob = &job;
    if (window.showBusy) window.showBusy(true);
    ShowProgress(job);
    const bool guarded = SetWindowSubclass(window.window, GuardProc, kGuardId, reinterpret_cast<DWORD_PTR>(&job));
    const UINT_PTR timer = SetTimer(nullptr, 0, kProgressTickMs, OnProgressTick);
    if (HANDLE worker = CreateThread(nullptr, 0, WorkerMain, &job, 0, nullptr)) {
        PumpUntilEnded(job, worker);
        CloseHandle(worker);
    } else {
        body(context, ProgressSpan{&job.progress});
    }
    if (timer) KillTimer(nullptr, timer);
    if (guarded) RemoveWindowSubclass(window.window, GuardProc, kGuardId);
    if (window.showBusy) window.showBusy(false);
    gJob = nullptr;
    // A close that came as the job ended needs no question: there is nothing left to stop.
    if (job.quit) PostQuitMessage(static_cast<int>(job.quitCode));
    else if ((job.closeAfter || job.closeHeld) && IsWindow(window.window)) PostMessageA(window.window, WM_CLOSE, 0, 0);
}

// ---- the tool's main window ----

namespace {

constexpr int32_t kBarRange = 1000;  // the bar counts permille

void ShowMainBarBusy(bool busy) {
    if (busy) {
        WriteIntProperty(kProgressBar, kBarMinimum, 0);
        WriteIntProperty(kProgressBar, kBarMaximum, kBarRange);
        WriteIntProperty(kProgressBar, kBarPosition, 0);
    }
    WriteIntProperty(kProgressBar, kUnitVisibleProperty, busy ? 1 : 0);
}

void ShowMainBarProgress(int permille) { WriteIntProperty(kProgressBar, kBarPosition, permille); }

bool AskMainStop() {
    constexpr int32_t kAnsweredYes = 5;  // the message box command's code for Yes
    return ShowToolMessage(ToolMessage::StopQuestion) == kAnsweredYes;
}

}  // namespace

JobWindow MainWindowJob() {
    const auto window = reinterpret_cast<HWND>(
        static_cast<intptr_t>(cmd::AsInt(cmd::Call(WindowHandle, UnitReference(kMainWindowUnit)))));
    return {window, ShowMainBarBusy, ShowMainBarProgress, AskMainStop};
}
