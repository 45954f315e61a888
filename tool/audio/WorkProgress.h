// What a long audio job (conversion, trimming, loudness) shares with the window that waits for
// it: how far it has come, and whether the player asked it to stop. The job runs on a worker
// thread and reports between blocks; the window's thread reads the fraction and may ask it to
// stop. A job of several passes gives each pass its share of the whole through ProgressSpan.
// Nothing here blocks or throws.
#pragma once
#include <algorithm>
#include <atomic>

class WorkProgress {
public:
    // fraction of the whole job, 0..1; clamped, and never moves backwards.
    void Report(double fraction) noexcept {
        const int permille = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000.0);
        int seen = permille_.load(std::memory_order_relaxed);
        while (permille > seen && !permille_.compare_exchange_weak(seen, permille, std::memory_order_relaxed)) {
        }
    }
    int Permille() const noexcept { return permille_.load(std::memory_order_relaxed); }
    void RequestStop() noexcept { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const noexcept { return stop_.load(std::memory_order_relaxed); }

private:
    std::atomic<int> permille_{0};
    std::atomic<bool> stop_{false};
};

// One pass's share [begin, end] of a job's progress. A default span reports nowhere and never
// asks to stop: the form every caller without a window uses.
struct ProgressSpan {
    WorkProgress* progress = nullptr;
    double begin = 0.0;
    double end = 1.0;

    void Report(double fraction) const noexcept {
        if (progress) progress->Report(begin + (end - begin) * std::clamp(fraction, 0.0, 1.0));
    }
    bool StopRequested() const noexcept { return progress && progress->StopRequested(); }
    // The part [from, to] of this span (fractions of it), for a pass within a pass.
    ProgressSpan Part(double from, double to) const noexcept {
        return {progress, begin + (end - begin) * from, begin + (end - begin) * to};
    }
};
