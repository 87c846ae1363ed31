#include "SoakReport.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define QUORIN_SOAK_UNDER_SANITIZER 1
#endif

namespace pagetest::soak {
namespace {

// How many of the last steps a failure report shows.
constexpr std::size_t kRememberedSteps = 20;
// A step that has not ended after this long is stuck (an action takes
// milliseconds); the walk is then reported and ended.
constexpr std::chrono::seconds kStuckAfter{120};
constexpr std::chrono::seconds kLookAgainAfter{1};
// How much of a long text a log line shows, in bytes.
constexpr std::size_t kQuotedLength = 40;
constexpr std::size_t kQuotedStart = 24;

struct CrashReport {
    const Settings* settings = nullptr;
    const ActionLog* log = nullptr;
};
CrashReport g_crashReport;

void PrintCrashReport()
{
    static std::atomic_flag printed = ATOMIC_FLAG_INIT;
    if (!g_crashReport.settings || !g_crashReport.log || printed.test_and_set())
        return;
    const std::uint64_t step = g_crashReport.log->Step();
    std::fprintf(stderr, "\nSoak walk ended abnormally at step %llu, seed %llu.\n", static_cast<unsigned long long>(step),
                 static_cast<unsigned long long>(g_crashReport.settings->seed));
    std::fprintf(stderr, "Replay: %s\nLast actions:\n%s", ReplayCommand(*g_crashReport.settings, step).c_str(),
                 g_crashReport.log->Recent().c_str());
    std::fflush(stderr);
}

void OnFatalSignal(int signal)
{
    PrintCrashReport();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The signals that end the walk. Under AddressSanitizer only SIGABRT, which
// the undefined-behaviour checks end with: AddressSanitizer keeps the other
// signals for its own report and calls the death callback instead.
#if defined(QUORIN_SOAK_UNDER_SANITIZER)
constexpr int kFatalSignals[] = {SIGABRT};
#elif defined(SIGBUS)
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
#else
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};
#endif

// The start of a text cut at a character's first byte, never inside one.
std::string_view CutAt(std::string_view text, std::size_t length)
{
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}

} // namespace

std::optional<std::uint64_t> NumberFromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (end == text || *end != '\0' || *text == '-')
        return std::nullopt;
    return value;
}

std::string ReplayCommand(const Settings& settings, std::uint64_t step)
{
    return "QUORIN_SOAK_SEED=" + std::to_string(settings.seed) + " QUORIN_SOAK_ACTIONS=" + std::to_string(step)
        + " QUORIN_SOAK_VERBOSE=1 " + QUORIN_SOAK_COMMAND;
}

std::string Quoted(std::string_view text)
{
    std::string shown;
    const std::string_view part = text.size() > kQuotedLength ? CutAt(text, kQuotedStart) : text;
    for (char c : part) {
        if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    if (part.size() < text.size())
        return '"' + shown + "...\" (" + std::to_string(text.size()) + " bytes)";
    return '"' + shown + '"';
}

void ActionLog::BeginStep(std::uint64_t step)
{
    const std::lock_guard lock(m_mutex);
    m_step = step;
    m_steps.emplace_back();
    if (m_steps.size() > kRememberedSteps)
        m_steps.pop_front();
}

void ActionLog::Add(const std::string& line)
{
    const std::lock_guard lock(m_mutex);
    if (m_steps.empty())
        m_steps.emplace_back();
    m_steps.back().push_back(line);
    if (m_verbose) {
        std::fprintf(stderr, "step %llu: %s\n", static_cast<unsigned long long>(m_step.load()), line.c_str());
        std::fflush(stderr);
    }
}

std::string ActionLog::Recent() const
{
    // A crash may come while the walk holds the lock.
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return "  (the log is being written)\n";
    std::ostringstream out;
    std::uint64_t step = m_step + 1 - m_steps.size();
    for (const std::vector<std::string>& lines : m_steps) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            out << (i == 0 ? "  step " + std::to_string(step) + ": " : "      then ") << lines[i] << '\n';
        if (lines.empty())
            out << "  step " << step << ": (nothing yet)\n";
        ++step;
    }
    return out.str();
}

void InstallCrashReport(const Settings& settings, const ActionLog& log)
{
    g_crashReport = {&settings, &log};
#if defined(QUORIN_SOAK_UNDER_SANITIZER)
    __sanitizer_set_death_callback([] { PrintCrashReport(); });
#endif
    for (int signal : kFatalSignals)
        std::signal(signal, OnFatalSignal);
}

void RemoveCrashReport()
{
#if defined(QUORIN_SOAK_UNDER_SANITIZER)
    __sanitizer_set_death_callback(nullptr);
#endif
    for (int signal : kFatalSignals)
        std::signal(signal, SIG_DFL);
    g_crashReport = {};
}

StuckStepGuard::StuckStepGuard(const ActionLog& log)
    : m_log(log)
{
#if !defined(__EMSCRIPTEN__)
    m_thread = std::thread([this] { Watch(); });
#endif
}

StuckStepGuard::~StuckStepGuard()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void StuckStepGuard::Watch()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    std::uint64_t seen = m_log.Step();
    Clock::time_point seenSince = Clock::now();
    while (!m_wake.wait_for(lock, kLookAgainAfter, [this] { return m_stop; })) {
        const std::uint64_t now = m_log.Step();
        if (now != seen) {
            seen = now;
            seenSince = Clock::now();
        } else if (Clock::now() - seenSince >= kStuckAfter) {
            std::fprintf(stderr, "\nStep %llu has not ended after %lld seconds.\n", static_cast<unsigned long long>(now),
                         static_cast<long long>(kStuckAfter.count()));
            PrintCrashReport();
            std::abort();
        }
    }
}

} // namespace pagetest::soak

#if defined(__EMSCRIPTEN__)
// In the browser, where no thread watches the walk, the runner of the page
// asks for the report when the walk has stood still too long.
extern "C" EMSCRIPTEN_KEEPALIVE void quorin_soak_report()
{
    pagetest::soak::PrintCrashReport();
}
#endif
