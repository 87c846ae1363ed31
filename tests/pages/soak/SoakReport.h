#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// What the soak walk tells when it ends badly: which walk, which step, the
// last steps taken and the command that takes the same walk again.
namespace pagetest::soak {

struct Settings {
    std::uint64_t actions = 0;
    std::uint64_t seed = 0;
    bool verbose = false;
};

// A whole number from the environment, `fallback` when it is not set, and
// nothing when it is set to anything but a whole number.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name, std::uint64_t fallback);

// The command that takes the same walk up to `step`, printing each action.
std::string ReplayCommand(const Settings& settings, std::uint64_t step);

// A text for a log line: quoted, a line break shown as \n, and a long one cut
// short with its length.
std::string Quoted(std::string_view text);

// The last steps of the walk, each with its actions and answers. The
// watchdog thread reads it while the walk writes it.
class ActionLog {
public:
    explicit ActionLog(bool verbose)
        : m_verbose(verbose)
    {
    }

    void BeginStep(std::uint64_t step);
    void Add(const std::string& line);
    std::uint64_t Step() const { return m_step; }
    // The remembered steps, one action or answer a line.
    std::string Recent() const;

private:
    mutable std::mutex m_mutex;
    const bool m_verbose;
    std::atomic<std::uint64_t> m_step{0};
    std::deque<std::vector<std::string>> m_steps;
};

// On a crash or a sanitizer's report, the report is printed, as far as it
// can still be told; once, however many ways the end is announced.
void InstallCrashReport(const Settings& settings, const ActionLog& log);
void RemoveCrashReport();

// Ends the process with the report when one step never ends: a window that
// waits for an answer nobody gives, or a loop that never returns. The ctest
// time limit would end it too, but without saying where. In WebAssembly,
// which has no thread for it, it does nothing: the browser's runner
// (tests/pages/web/run-page-tests.mjs) ends a walk that stands still and has
// the page print the report.
class StuckStepGuard {
public:
    explicit StuckStepGuard(const ActionLog& log);
    ~StuckStepGuard();
    StuckStepGuard(const StuckStepGuard&) = delete;
    StuckStepGuard& operator=(const StuckStepGuard&) = delete;

private:
    void Watch();

    const ActionLog& m_log;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace pagetest::soak
