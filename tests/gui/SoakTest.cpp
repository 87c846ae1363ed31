// A seeded random walk through the shown main window, as a restless user
// might take it: anything typed or pasted into the edit boxes, every push
// button and option box pressed, list items chosen with the keyboard, the
// tabs turned with the mouse and the keyboard, Enter, Escape and Tab on
// whatever has the focus, and the window menu opened anywhere; every message
// box, About box, menu and list that opens is answered in one of the ways a
// user answers it.
//
// After every step the window must still hold together: it is open and
// shown, exactly the selected tab's page is visible, no modal window, menu or
// other window is left open, each step opened exactly the boxes it should,
// every result label is well formed and agrees with its calculator, and the
// option boxes of the first tab enable what they serve.
//
// QUORIN_SOAK_ACTIONS (default 2000) and QUORIN_SOAK_SEED choose the walk; the
// same seed takes the same walk. QUORIN_SOAK_VERBOSE=1 prints every action.
// A failure prints the seed, the step and the actions before it.
#include "GuiTestSupport.h"

#include "calc/NumberText.h"
#include "res/ResourceIds.h"
#include "ui/qt/Utf8.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define QUORIN_SOAK_UNDER_SANITIZER 1
#endif

namespace guitest {
namespace {

constexpr std::uint64_t kDefaultActions = 2000;
constexpr std::uint64_t kDefaultSeed = 20240917;
// How many of the last steps a failure report shows.
constexpr std::size_t kRememberedSteps = 20;
// A step that has not ended after this long is stuck (an action takes
// milliseconds); the walk is then reported and ended.
constexpr std::chrono::seconds kStuckAfter{120};
// Answers tried on one modal window before it counts as stuck.
constexpr int kAnswersBeforeStuck = 3;

// ---------------------------------------------------------------------------
// Settings and chance

struct Settings {
    std::uint64_t actions = kDefaultActions;
    std::uint64_t seed = kDefaultSeed;
    bool verbose = false;
    std::string program; // this test's executable, for the replay command
};

// A whole number from the environment; nullopt when it is set but no number.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name, std::uint64_t fallback)
{
    const QByteArray text = qgetenv(name).trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    return value;
}

// The chance of the walk: the 64-bit Mersenne Twister, whose output the C++
// standard fixes, and plain arithmetic on it, so that a seed takes the same
// walk with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }

    // 0 <= result < count.
    int Below(int count) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    // One of the items of an array or vector.
    template <class Items> const auto& Pick(const Items& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }
    // An index into `weights`, each chosen in proportion to its weight.
    int Weighted(std::span<const int> weights)
    {
        int total = 0;
        for (int weight : weights)
            total += weight;
        int roll = Below(total);
        for (int index = 0; index < static_cast<int>(weights.size()); ++index) {
            if (roll < weights[index])
                return index;
            roll -= weights[index];
        }
        return static_cast<int>(weights.size()) - 1;
    }

private:
    std::mt19937_64 m_engine;
};

// ---------------------------------------------------------------------------
// What was done: the last steps, for the failure report

std::string Quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (shown.size() > 40)
        shown = shown.left(24) + QStringLiteral("...\" (%1 characters)").arg(text.size());
    else
        shown += QLatin1Char('"');
    return '"' + shown.toStdString();
}

class ActionLog {
public:
    explicit ActionLog(bool verbose)
        : m_verbose(verbose)
    {
    }

    void BeginStep(std::uint64_t step)
    {
        const std::lock_guard lock(m_mutex);
        m_step = step;
        m_steps.emplace_back();
        if (m_steps.size() > kRememberedSteps)
            m_steps.pop_front();
    }

    void Add(const std::string& line)
    {
        const std::lock_guard lock(m_mutex);
        if (m_steps.empty())
            m_steps.emplace_back();
        m_steps.back().push_back(line);
        if (m_verbose)
            std::fprintf(stderr, "step %llu: %s\n", static_cast<unsigned long long>(m_step), line.c_str());
    }

    std::uint64_t Step() const { return m_step; }

    // The remembered steps, one action or answer a line.
    std::string Recent() const
    {
        std::unique_lock lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
            return "  (the log is being written)\n";
        std::ostringstream out;
        std::uint64_t step = m_step + 1 - m_steps.size();
        for (const std::vector<std::string>& lines : m_steps) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                out << (i == 0 ? "  step " + std::to_string(step) + ": " : "      then ") << lines[i] << '\n';
            ++step;
        }
        return out.str();
    }

private:
    mutable std::mutex m_mutex;
    bool m_verbose;
    std::atomic<std::uint64_t> m_step{0};
    std::deque<std::vector<std::string>> m_steps;
};

// ---------------------------------------------------------------------------
// Names of things, for the log

const char* const kTabNames[] = {"모아셈", "공격력 계산기", "스탯퍼 계산기"};

// "QLineEdit ctl1038 on CQuorinDlg": the widget and the dialog or window it is on.
std::string Describe(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        text += ' ' + widget->objectName().toStdString();
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (ui::QtDialogWindow::Of(up) || up->isWindow()) {
            text += " on " + (up->objectName().isEmpty() ? std::string(up->metaObject()->className())
                                                         : up->objectName().toStdString());
            break;
        }
    }
    return text;
}

std::string KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return QKeySequence(key | modifiers).toString().toStdString();
}

// ---------------------------------------------------------------------------
// What the user types

// Texts at the edges of number reading.
const char* const kAwkwardTexts[] = {
    "+", "-", ".", "e", "1e", "1e+", "E5", "1e309", "-1e309", "1e-400", "4.9e-324", "2.2250738585072014e-308",
    "1.7976931348623157e308", "inf", "-inf", "INF", "+Infinity", "infinit", "nan", "-nan", "NaN", "nan(ind)",
    "-nan(ind)", "nan(123abc)", "nanx", "0x1p3", "0X1.8P1", "-0x10", "0x", "0x.p1", "0xp3", "0x1p-1074", "0x1p1024",
    "0x1.fffffffffffffp1023", "0x0.0000000000001p-1022", "0x1.00000000000008p0", " 12", "12 ", " +7 ", "1 2",
    "12abc", "3,5", "1.2.3", "--1", "+-2", "0.", ".5", "00000012", "-0", "0", "1", "4", "5", "99999999",
    "100000000", "150000", "150001", "152000", "2147483647", "2147483648", "-2147483649", "1e10", "0.0000001",
    "66.66666666666667", "100", "300", "80", "200", "500", "1000", "2000", "20000"};
const char* const kKoreanTexts[] = {"백", "천만", "숫자", "십이", "12만", "만 2천", "공격력", "１２", "٣"};
const char* const kEmojiTexts[] = {"😀", "1😀", "🔥100", "👍🏽", "5️⃣", "1e😀3"};
// Pieces that junk texts are put together from.
const char* const kPieces[] = {"1", "23", "0", ".", "e", "E", "+", "-", " ", "x", "0x", "p", "inf", "nan",
                               "(",  ")",  ",", "한", "😀", "ind", "9", "f", "a", "  "};

class TextSource {
public:
    explicit TextSource(Random& random)
        : m_random(random)
    {
    }

    QString Next()
    {
        enum Kind { Number, Signed, Exponent, Awkward, Spaces, Junk, Korean, Emoji, Long, Empty };
        static constexpr int kWeights[] = {36, 7, 7, 16, 5, 8, 4, 3, 4, 4};
        switch (m_random.Weighted(kWeights)) {
        case Number:
            return PlainNumber();
        // One draw a statement: the order in which the operands of one
        // expression are worked out is the compiler's choice.
        case Signed: {
            const QString sign = m_random.OneIn(2) ? "-" : "+";
            return sign + PlainNumber();
        }
        case Exponent: {
            QString text = PlainNumber();
            text += m_random.OneIn(2) ? "e" : "E";
            text += m_random.OneIn(2) ? "-" : "";
            return text + QString::number(m_random.Below(400));
        }
        case Awkward:
            return QString::fromUtf8(m_random.Pick(kAwkwardTexts));
        case Spaces: {
            QString text(m_random.Below(4), ' ');
            text += PlainNumber();
            return text + QString(m_random.Below(4), ' ');
        }
        case Junk: {
            QString text;
            for (int pieces = 1 + m_random.Below(5); pieces > 0; --pieces)
                text += QString::fromUtf8(m_random.Pick(kPieces));
            return text;
        }
        case Korean:
            return QString::fromUtf8(m_random.Pick(kKoreanTexts));
        case Emoji:
            return QString::fromUtf8(m_random.Pick(kEmojiTexts));
        case Long:
            return LongText();
        default:
            return {};
        }
    }

private:
    QString PlainNumber()
    {
        switch (m_random.Below(4)) {
        case 0:
            return QString::number(m_random.Below(101));
        case 1:
            return QString::number(m_random.Below(200001));
        case 2: {
            const QString whole = QString::number(m_random.Below(5001));
            return whole + QLatin1Char('.') + QString::number(m_random.Below(100000));
        }
        default: {
            const QString whole = QString::number(m_random.Below(100));
            return whole + QLatin1Char('.') + QString::number(m_random.Below(10));
        }
        }
    }

    // Over the 399 characters that are read, with what matters before, at
    // or after that edge.
    QString LongText()
    {
        const int length = 400 + m_random.Below(200);
        switch (m_random.Below(7)) {
        case 0: // a number of more than 399 digits: beyond the double range
            return QLatin1Char('1') + QString(length, QLatin1Char('0'));
        case 1: // a fraction whose digits end after the edge
            return QStringLiteral("0.") + QString(length, '0') + '1';
        case 2: // blanks up to the edge: nothing read is a number
            return QString(length, ' ') + '5';
        case 3: // a number whose last digits are cut off
            return QString(397, ' ') + QStringLiteral("42") + QString(length - 399, '7');
        case 4: // a number, then long trailing text
            return PlainNumber() + QString(length, ' ') + QLatin1Char('x');
        case 5: // a character of two UTF-16 units across the edge
            return QString(398, '1') + QStringLiteral("😀") + QString(m_random.Below(20), '2');
        default: { // anything, Korean included
            QString text;
            while (text.size() < length)
                text += QString::fromUtf8(m_random.Pick(kPieces));
            return text;
        }
        }
    }

    Random& m_random;
};

// ---------------------------------------------------------------------------
// What opens during a step, and how the user answers it

// What a step opened.
struct Opened {
    int aboutBoxes = 0;
    int helpNotes = 0;
    int entryMessages = 0;
    int windowMenus = 0;
    int aboutChosen = 0; // the About item of a window menu
    int lists = 0;       // a drop-down list's popup
};

// Tallies over the whole walk: that the walk reached what it means to.
struct Tally {
    std::array<int, 3> messageAnswers{}; // by button, Enter, Escape
    std::array<int, 3> aboutAnswers{};
    int menusClosed = 0;
    int menusChosen = 0;
    int tabTurnsByMouse = 0;
    int tabTurnsByKeyboard = 0;
    int listChanges = 0;
    int attackResults = 0; // Calculates that gave a result above 0
    int statResults = 0;
    int efficiencyCalculations = 0;
    int pastes = 0;
};

const QString kTitle = QStringLiteral("모아셈");
const QString kAboutTitle = QStringLiteral("모아셈 정보");
const QString kAboutItem = QStringLiteral("모아셈 정보(&A)...");
const QString kHelpText = QStringLiteral("스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티");

bool IsEntryMessage(const QString& text)
{
    // A bound in the 15-digit form, or a non-finite value.
    static const QString bound = QStringLiteral(R"((-?[0-9]+(\.[0-9]+)?(e[+-][0-9]+)?|-?inf|-?nan(\(ind\))?))");
    static const QRegularExpression range(QStringLiteral("^%1에서 %1 사이의 숫자를 입력하십시오\\.$").arg(bound));
    return text == ui::FromUtf8(calc::kNotANumberMessage) || range.match(text).hasMatch();
}

// Watches, during each step, for the windows an action opens and answers
// each as a user would, choosing the way at random: a message box or the
// About box by its button, Enter or Escape; a window menu closed (Escape or
// a click beside it) or its About item chosen (mouse, or arrow keys and
// Enter); a drop-down list closed or its item taken. It records what opened
// and anything wrong with it.
class Answerer {
public:
    Answerer(Random& random, ActionLog& log, Tally& tally)
        : m_random(random)
        , m_log(log)
        , m_tally(tally)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    void BeginStep()
    {
        m_opened = {};
        m_problems.clear();
    }
    const Opened& Seen() const { return m_opened; }
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    void Poll()
    {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->isVisible()) {
            if (auto* menu = qobject_cast<QMenu*>(popup))
                AnswerMenu(menu);
            else
                AnswerList(popup);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal != m_current) {
            m_current = modal;
            m_answers = 0;
            if (!Record(modal)) {
                ForceClose(modal);
                return;
            }
        }
        if (m_answers == kAnswersBeforeStuck) {
            m_problems.push_back("modal window " + Describe(modal) + " \"" + modal->windowTitle().toStdString()
                                 + "\" stayed open after " + std::to_string(m_answers) + " answers");
            ForceClose(modal);
            return;
        }
        ++m_answers;
        Answer(modal);
    }

    // Notes what opened; false for a window that should never open.
    bool Record(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QStringList buttons;
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            if (box->windowTitle() != kTitle || buttons != QStringList{QStringLiteral("확인")})
                m_problems.push_back("message box titled \"" + box->windowTitle().toStdString() + "\" with buttons \""
                                     + buttons.join(", ").toStdString() + '"');
            if (box->text() == kHelpText) {
                ++m_opened.helpNotes;
                if (box->icon() != QMessageBox::Information)
                    m_problems.push_back("the \"?\" note without the information icon");
            } else if (IsEntryMessage(box->text())) {
                ++m_opened.entryMessages;
                if (box->icon() != QMessageBox::Warning)
                    m_problems.push_back("entry message " + Quoted(box->text()) + " without the exclamation icon");
            } else {
                m_problems.push_back("unexpected message " + Quoted(box->text()));
            }
            return true;
        }
        if (modal->objectName() == QLatin1String("CAboutDlg")) {
            ++m_opened.aboutBoxes;
            if (modal->windowTitle() != kAboutTitle)
                m_problems.push_back("About box titled \"" + modal->windowTitle().toStdString() + '"');
            return true;
        }
        m_problems.push_back("unexpected modal window " + Describe(modal) + " \"" + modal->windowTitle().toStdString()
                             + '"');
        return false;
    }

    void Answer(QWidget* modal)
    {
        static constexpr const char* kWays[] = {"its button", "Enter", "Escape"};
        const int way = m_random.Below(3);
        auto* box = qobject_cast<QMessageBox*>(modal);
        const std::string what = box ? "message " + Quoted(box->text()) : std::string("About box");
        m_log.Add("answered " + what + " with " + kWays[way]);
        (box ? m_tally.messageAnswers : m_tally.aboutAnswers)[way]++;
        QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
        switch (way) {
        case 0: {
            QAbstractButton* button = box ? box->buttons().value(0) : modal->findChild<QPushButton*>("ctl1");
            if (!button) {
                m_problems.push_back(what + " has no button");
                ForceClose(modal);
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case 1:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(focus, Qt::Key_Escape);
            break;
        }
    }

    void AnswerMenu(QMenu* menu)
    {
        ++m_opened.windowMenus;
        const QList<QAction*> actions = menu->actions();
        QAction* about = actions.isEmpty() ? nullptr : actions.back();
        if (menu->objectName() != QLatin1String("windowMenu") || !about || about->text() != kAboutItem) {
            m_problems.push_back("a menu without the window menu's About item last");
            menu->close();
            return;
        }
        switch (m_random.Below(4)) {
        case 0:
            m_log.Add("closed the menu with Escape");
            ++m_tally.menusClosed;
            QTest::keyClick(menu, Qt::Key_Escape);
            break;
        case 1:
            m_log.Add("closed the menu by clicking beside it");
            ++m_tally.menusClosed;
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-4, menu->height() / 2));
            break;
        case 2:
            m_log.Add("chose the menu's About item with the mouse");
            ++m_tally.menusChosen;
            ++m_opened.aboutChosen;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
            break;
        default: {
            m_log.Add("chose the menu's About item with Up and Enter");
            ++m_tally.menusChosen;
            ++m_opened.aboutChosen;
            for (int press = 0; press <= actions.size() && menu->activeAction() != about; ++press)
                QTest::keyClick(menu, Qt::Key_Up);
            if (menu->activeAction() != about) {
                m_problems.push_back("Up never reached the menu's About item");
                menu->close();
                return;
            }
            QTest::keyClick(menu, Qt::Key_Return);
            break;
        }
        }
        if (menu->isVisible()) {
            m_problems.push_back("the window menu stayed open after its answer");
            menu->close();
        }
    }

    // The popup of a drop-down list that Space opened.
    void AnswerList(QWidget* popup)
    {
        ++m_opened.lists;
        const bool take = m_random.OneIn(2);
        m_log.Add(take ? "took the list's highlighted item with Enter" : "closed the list with Escape");
        QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(target, take ? Qt::Key_Return : Qt::Key_Escape);
        if (popup->isVisible()) {
            m_problems.push_back("a drop-down list stayed open after its answer");
            popup->close();
        }
    }

    void ForceClose(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }

    Random& m_random;
    ActionLog& m_log;
    Tally& m_tally;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_answers = 0;
    Opened m_opened;
    std::vector<std::string> m_problems;
};

// ---------------------------------------------------------------------------
// Reports for a walk that ends badly

struct CrashReport {
    const Settings* settings = nullptr;
    const ActionLog* log = nullptr;
};
CrashReport g_crashReport;

// The command that takes the same walk up to `step`, printing each action.
std::string ReplayCommand(const Settings& settings, std::uint64_t step)
{
    return "QUORIN_SOAK_SEED=" + std::to_string(settings.seed) + " QUORIN_SOAK_ACTIONS=" + std::to_string(step)
        + " QUORIN_SOAK_VERBOSE=1 " + settings.program;
}

// On a crash or a sanitizer's report: which walk and which step, as far as
// that can still be told; once, however many ways the end is announced.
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
// the undefined-behaviour checks and qFatal end with: AddressSanitizer keeps
// the other signals for its own report and calls the death callback instead.
#if defined(QUORIN_SOAK_UNDER_SANITIZER)
constexpr int kFatalSignals[] = {SIGABRT};
#else
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
#endif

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

// Ends the process with the report when one step never ends: a window that
// waits for an answer nobody gives, or a loop that never returns. The ctest
// time limit would end it too, but without saying where.
class StuckStepGuard {
public:
    explicit StuckStepGuard(const ActionLog& log)
        : m_log(log)
        , m_thread([this] { Watch(); })
    {
    }
    ~StuckStepGuard()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        std::uint64_t seen = m_log.Step();
        while (!m_wake.wait_for(lock, kStuckAfter, [this] { return m_stop; })) {
            const std::uint64_t now = m_log.Step();
            if (now == seen) {
                std::fprintf(stderr, "\nStep %llu has not ended after %lld seconds.\n",
                             static_cast<unsigned long long>(now), static_cast<long long>(kStuckAfter.count()));
                PrintCrashReport();
                std::abort();
            }
            seen = now;
        }
    }

    const ActionLog& m_log;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

// ---------------------------------------------------------------------------
// The walk

// How each result label of the first tab reads around its number. Its start
// text, which an unchecked row shows, has the number " +0.00000".
struct ResultRow {
    const char* prefix;
    const char* suffix;
};
constexpr std::array<ResultRow, 8> kResultRows{{
    {"주스탯", ""},
    {"주스탯", ""},
    {"주스탯", "%"},
    {"공(마력)", ""},
    {"주스탯", "%"},
    {"보공", "%"},
    {"방무", "%"},
    {"공(마력)", ""},
}};
constexpr int kFirstBox = 1000;
constexpr int kFirstResult = 1008;
constexpr int kFirstEquation = 1016;

// The input groups of the first tab: their controls and the option boxes
// that use them. A group is enabled exactly when one of its boxes is checked.
struct InputGroup {
    const char* name;
    std::vector<int> controls;
    std::vector<int> boxes;
};
const InputGroup kInputGroups[] = {
    {"critical", {1024, 1025, 1035, 1036}, {1002}},
    {"main stat", {1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, 1048}, {1000, 1001, 1002, 1003, 1004}},
    {"total attack", {1030, 1041}, {1000, 1003, 1007}},
    {"attack percent", {1031, 1042}, {1004, 1005, 1006}},
    {"boss damage", {1032, 1043}, {1005, 1007}},
    {"defence", {1033, 1034, 1044, 1045}, {1006}},
};

const QRegularExpression kResultNumber(QStringLiteral(R"(^ \+(-?[0-9]+\.[0-9]{5}|-?inf|-?nan|-nan\(ind\))$)"));
const QRegularExpression kAttackResult(QStringLiteral("^계산된 공격력\\(마력\\) : -?[0-9]+$"));
const QRegularExpression kStatResult(QStringLiteral("^계산된 스탯퍼 수치 : -?[0-9]+%$"));

// What a step may open; compared with what it did open.
struct Expected {
    int aboutBoxes = 0;
    int helpNotes = 0;
    int entryMessagesAtMost = 0;
    int windowMenus = 0;
    bool aboutFromMenu = false; // one About box when the menu's item was chosen
};

class Walk {
public:
    Walk(CBackDlg& main, std::uint64_t seed, ActionLog& log)
        : m_main(main)
        , m_window(&Widget(main))
        , m_random(seed)
        , m_texts(m_random)
        , m_log(log)
        , m_answerer(m_random, log, m_tally)
    {
    }

    // Takes one step; returns what is wrong afterwards.
    std::vector<std::string> Step(std::uint64_t step)
    {
        m_log.BeginStep(step);
        m_answerer.BeginStep();
        if (const int tab = m_main.m_tab.GetCurSel(); tab < 0 || tab >= static_cast<int>(m_main.Pages().size()))
            return {"no tab is selected (" + std::to_string(tab) + ')'};
        ReturnTheActivation();
        const Expected expected = RandomAction();
        QCoreApplication::processEvents();
        std::vector<std::string> problems = m_answerer.Problems();
        CheckOpened(expected, problems);
        CheckWindow(problems);
        return problems;
    }

    const Tally& Totals() const { return m_tally; }

private:
    // On a desktop the window manager makes the main window active again
    // when a box, menu or list over it closes; offscreen nobody does, and
    // keyboard shortcuts such as Ctrl+Tab only work in the focused window.
    void ReturnTheActivation()
    {
        const auto active = [this] {
            return QApplication::activeWindow() == m_window && QGuiApplication::focusWindow() == m_window->windowHandle();
        };
        if (!m_window || active())
            return;
        m_window->activateWindow();
        if (!QTest::qWaitFor(active))
            m_actionProblems.push_back("the main window could not be made active again");
    }

    ui::Dialog& ShownPage() { return *m_main.Pages()[m_main.m_tab.GetCurSel()]; }
    QWidget& ShownPageWidget() { return Widget(ShownPage()); }
    bool OnEfficiencyTab() { return m_main.m_tab.GetCurSel() == 0; }

    template <class Control> std::vector<Control*> EnabledOnShownPage()
    {
        std::vector<Control*> controls;
        for (Control* control : ShownPageWidget().findChildren<Control*>()) {
            if (control->isEnabled() && control->objectName().startsWith(QLatin1String("ctl")))
                controls.push_back(control);
        }
        return controls;
    }

    Expected RandomAction()
    {
        enum Action { TypeText, Calculate, About, Help, OptionBox, ListKeys, TabByMouse, TabByKeyboard, Key, Menu };
        std::array<int, 10> weights{30, 12, 3, 0, 0, 0, 5, 5, 12, 4};
        if (OnEfficiencyTab()) {
            weights[Help] = 3;
            weights[OptionBox] = 14;
        } else {
            weights[ListKeys] = 12;
        }
        switch (m_random.Weighted(weights)) {
        case TypeText:
            return TypeIntoAnEditBox();
        case Calculate:
            return ClickButton(CalculateButton());
        case About:
            return ClickButton(AboutButton());
        case Help:
            return ClickButton(res::IDC_EFF_HELP);
        case OptionBox:
            return ClickOptionBox();
        case ListKeys:
            return ChooseWithTheKeyboard();
        case TabByMouse:
            return TurnTabWithTheMouse();
        case TabByKeyboard:
            return TurnTabWithTheKeyboard();
        case Key:
            return PressKeyOnTheFocus();
        default:
            return OpenTheWindowMenu();
        }
    }

    int CalculateButton()
    {
        static constexpr int kIds[] = {res::IDC_EFF_CALCULATE, res::IDC_ATK_CALCULATE, res::IDC_STAT_CALCULATE};
        return kIds[m_main.m_tab.GetCurSel()];
    }
    int AboutButton()
    {
        static constexpr int kIds[] = {res::IDC_EFF_ABOUT, res::IDC_ATK_ABOUT, res::IDC_STAT_ABOUT};
        return kIds[m_main.m_tab.GetCurSel()];
    }

    // What pressing this push button of the shown page may open.
    Expected ExpectedOfButton(int id)
    {
        Expected expected;
        if (id == CalculateButton())
            expected.entryMessagesAtMost = 1;
        else if (id == AboutButton())
            expected.aboutBoxes = 1;
        else if (id == res::IDC_EFF_HELP && OnEfficiencyTab() && Button(m_main.m_effPage, id)->isEnabled())
            expected.helpNotes = 1;
        return expected;
    }

    Expected ClickButton(int id)
    {
        QPushButton* button = qobject_cast<QPushButton*>(Widget(ShownPage()).Item(id));
        m_log.Add("click " + Describe(button) + " \"" + button->text().toStdString() + '"'
                  + (button->isEnabled() ? "" : " (disabled)"));
        const Expected expected = ExpectedOfButton(id);
        Click(button);
        NoteResults(id);
        return expected;
    }

    void NoteResults(int calculateId)
    {
        if (calculateId == res::IDC_ATK_CALCULATE && m_main.m_atkPage.m_attackResult > 0)
            ++m_tally.attackResults;
        else if (calculateId == res::IDC_STAT_CALCULATE && m_main.m_statPage.m_statPercentResult > 0)
            ++m_tally.statResults;
        else if (calculateId == res::IDC_EFF_CALCULATE)
            ++m_tally.efficiencyCalculations;
    }

    Expected ClickOptionBox()
    {
        QCheckBox* box = CheckBox(m_main.m_effPage, kFirstBox + m_random.Below(8));
        m_log.Add("click " + Describe(box) + (box->isChecked() ? " (checked)" : " (unchecked)"));
        Click(box);
        return {};
    }

    // Types, appends or pastes a text into an enabled edit box of the shown
    // page; the box must then show exactly that.
    Expected TypeIntoAnEditBox()
    {
        const std::vector<QLineEdit*> edits = EnabledOnShownPage<QLineEdit>();
        if (edits.empty()) {
            m_log.Add("no edit box to type into");
            return {};
        }
        QLineEdit* edit = m_random.Pick(edits);
        const QString text = m_texts.Next();
        const QString before = edit->text();
        // A click into the box gives it the focus, as it does for a user.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4 + m_random.Below(std::max(1, edit->width() - 8)),
                                                             edit->height() / 2));
        QString expected = text;
        const int way = text.size() > 60 ? 2 : m_random.Weighted(std::array{65, 15, 20});
        if (way == 0) {
            m_log.Add("type " + Quoted(text) + " over " + Describe(edit));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(edit, m_random.OneIn(2) ? Qt::Key_Delete : Qt::Key_Backspace);
            TypeKeys(edit, text);
        } else if (way == 1) {
            m_log.Add("type " + Quoted(text) + " at the end of " + Describe(edit));
            QTest::keyClick(edit, Qt::Key_End);
            TypeKeys(edit, text);
            expected = before + text;
        } else {
            m_log.Add("paste " + Quoted(text) + " over " + Describe(edit));
            ++m_tally.pastes;
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete); // pasting nothing would keep the text
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        if (edit->text() != expected)
            m_actionProblems.push_back(Describe(edit) + " shows " + Quoted(edit->text()) + " after " + Quoted(text)
                                       + " was entered");
        return {};
    }

    // Letters of the keyboard as key presses; Korean and other characters as
    // an input method hands them over, one at a time.
    static void TypeKeys(QLineEdit* edit, const QString& text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text.at(i);
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
                ++i;
                continue;
            }
            const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, units));
            QApplication::sendEvent(edit, &commit);
            i += units;
        }
    }

    // Focuses a drop-down list of the shown page and presses one to three
    // keys on it, as long as it keeps the focus (a message moves it).
    Expected ChooseWithTheKeyboard()
    {
        const std::vector<QComboBox*> lists = EnabledOnShownPage<QComboBox>();
        if (lists.empty()) {
            m_log.Add("no list to choose from");
            return {};
        }
        static constexpr Qt::Key kKeys[] = {Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Home,
                                            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
        QComboBox* list = m_random.Pick(lists);
        list->setFocus(Qt::TabFocusReason);
        const int presses = 1 + m_random.Below(3);
        Expected expected;
        // Only the job and skill lists read the edit boxes when their item changes.
        const bool readsTheBoxes = list->objectName() != QStringLiteral("ctl%1").arg(res::IDC_WEAPON);
        for (int press = 0; press < presses && m_window->focusWidget() == list; ++press) {
            const Qt::Key key = m_random.Pick(kKeys);
            const int before = list->currentIndex();
            m_log.Add(KeyName(key) + " on " + Describe(list) + " at \"" + list->currentText().toStdString() + '"');
            QTest::keyClick(list, key);
            if (list->currentIndex() != before) {
                ++m_tally.listChanges;
                if (readsTheBoxes)
                    ++expected.entryMessagesAtMost;
            }
        }
        return expected;
    }

    Expected TurnTabWithTheMouse()
    {
        QTabBar* bar = TabBar(m_main);
        const int tab = m_random.Below(bar->count());
        m_log.Add(std::string("click the tab ") + kTabNames[tab]);
        const int before = m_main.m_tab.GetCurSel();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        if (m_main.m_tab.GetCurSel() != before)
            ++m_tally.tabTurnsByMouse;
        return {};
    }

    Expected TurnTabWithTheKeyboard()
    {
        struct Way {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Way kWays[] = {
            {Qt::Key_Tab, Qt::ControlModifier},
            {Qt::Key_Backtab, Qt::ControlModifier},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_PageUp, Qt::ControlModifier},
        };
        const Way& way = m_random.Pick(kWays);
        QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
        m_log.Add(KeyName(way.key, way.modifiers) + " on " + Describe(target));
        const int before = m_main.m_tab.GetCurSel();
        QTest::keyClick(target, way.key, way.modifiers);
        if (m_main.m_tab.GetCurSel() != before)
            ++m_tally.tabTurnsByKeyboard;
        return {};
    }

    // Enter, Escape, Tab, Shift+Tab or Space on whatever has the focus.
    Expected PressKeyOnTheFocus()
    {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                            Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space};
        const Qt::Key key = m_random.Pick(kKeys);
        QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
        m_log.Add(KeyName(key) + " on " + Describe(target));
        Expected expected;
        // Enter and Space press a focused push button.
        if (auto* button = qobject_cast<QPushButton*>(target);
            button && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            const int id = button->objectName().mid(3).toInt();
            expected = ExpectedOfButton(id);
            QTest::keyClick(target, key);
            NoteResults(id);
            return expected;
        }
        QTest::keyClick(target, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return expected;
    }

    // The window's context menu, opened with the mouse on a control of the
    // shown page (or the page, the tab strip, the window), or with the Menu
    // key on whatever has the focus.
    Expected OpenTheWindowMenu()
    {
        Expected expected;
        expected.windowMenus = 1;
        expected.aboutFromMenu = true;
        if (m_random.OneIn(3)) {
            QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
            m_log.Add("Menu key on " + Describe(target));
            const QPoint at(target->width() / 2, target->height() / 2);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            return expected;
        }
        std::vector<QWidget*> targets{&ShownPageWidget(), TabBar(m_main), m_window.data()};
        for (QWidget* control : ShownPageWidget().findChildren<QWidget*>()) {
            if (control->objectName().startsWith(QLatin1String("ctl")))
                targets.push_back(control);
        }
        QWidget* target = m_random.Pick(targets);
        const int x = m_random.Below(std::max(1, target->width()));
        const QPoint at(x, m_random.Below(std::max(1, target->height())));
        m_log.Add("right click on " + Describe(target) + (target->isEnabled() ? "" : " (disabled)"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        return expected;
    }

    // ---- checks after each step

    void CheckOpened(const Expected& expected, std::vector<std::string>& problems)
    {
        const Opened& seen = m_answerer.Seen();
        const int aboutBoxes = expected.aboutFromMenu ? seen.aboutChosen : expected.aboutBoxes;
        const auto check = [&problems](bool ok, const std::string& what) {
            if (!ok)
                problems.push_back(what);
        };
        check(seen.aboutBoxes == aboutBoxes, std::to_string(seen.aboutBoxes) + " About boxes opened, expected "
                                                 + std::to_string(aboutBoxes));
        check(seen.helpNotes == expected.helpNotes, std::to_string(seen.helpNotes) + " \"?\" notes opened, expected "
                                                        + std::to_string(expected.helpNotes));
        check(seen.entryMessages <= expected.entryMessagesAtMost,
              std::to_string(seen.entryMessages) + " entry messages, expected at most "
                  + std::to_string(expected.entryMessagesAtMost));
        check(seen.windowMenus == expected.windowMenus, std::to_string(seen.windowMenus)
                                                            + " window menus opened, expected "
                                                            + std::to_string(expected.windowMenus));
        // After a bad entry the focus is on an edit box, ready for a new
        // figure; only a greyed-out box (a figure carried over from another
        // tab into an input no option box uses) cannot take it.
        if (seen.entryMessages > 0) {
            auto* focus = qobject_cast<QLineEdit*>(m_window->focusWidget());
            const std::vector<QLineEdit*> enabled = EnabledOnShownPage<QLineEdit>();
            const bool someDisabled
                = enabled.size() != static_cast<std::size_t>(ShownPageWidget().findChildren<QLineEdit*>().size());
            check((focus && focus->parentWidget() == &ShownPageWidget()) || someDisabled,
                  "after an entry message the focus is on " + Describe(m_window->focusWidget()));
        }
        for (std::string& problem : m_actionProblems)
            problems.push_back(std::move(problem));
        m_actionProblems.clear();
    }

    void CheckWindow(std::vector<std::string>& problems)
    {
        if (!m_window) {
            problems.push_back("the main window is gone");
            return;
        }
        if (!m_window->isVisible())
            problems.push_back("the main window is no longer shown");
        const int selected = m_main.m_tab.GetCurSel();
        if (selected < 0 || selected > 2) {
            problems.push_back("no tab is selected (" + std::to_string(selected) + ')');
            return;
        }
        for (int tab = 0; tab < 3; ++tab) {
            if (m_main.Pages()[tab]->IsWindowVisible() != (tab == selected))
                problems.push_back(std::string("tab ") + kTabNames[tab] + "'s page is "
                                   + (tab == selected ? "hidden" : "visible") + " while tab " + kTabNames[selected]
                                   + " is selected");
        }
        // The keys go where the focus is: never to a control out of sight.
        if (QWidget* focus = m_window->focusWidget(); focus && !focus->isVisible())
            problems.push_back("the focus is on " + Describe(focus) + ", which is hidden");
        if (QWidget* modal = QApplication::activeModalWidget())
            problems.push_back("modal window " + Describe(modal) + " is still open");
        if (QWidget* popup = QApplication::activePopupWidget())
            problems.push_back("popup " + Describe(popup) + " is still open");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != m_window)
                problems.push_back("window " + Describe(top) + " \"" + top->windowTitle().toStdString()
                                   + "\" is left open");
        }
        CheckAttackPage(problems);
        CheckStatPercentPage(problems);
        CheckEfficiencyPage(problems);
    }

    void CheckAttackPage(std::vector<std::string>& problems)
    {
        const QString shown = Label(m_main.m_atkPage, res::IDC_ATK_RESULT)->text();
        const QString own = ui::FromUtf8(m_main.m_atkPage.AttackResultText());
        if (shown != own || !kAttackResult.match(shown).hasMatch())
            problems.push_back("attack label reads " + Quoted(shown) + ", its calculator " + Quoted(own));
    }

    void CheckStatPercentPage(std::vector<std::string>& problems)
    {
        const QString shown = Label(m_main.m_statPage, res::IDC_STAT_RESULT)->text();
        const QString own = ui::FromUtf8(m_main.m_statPage.StatPercentResultText());
        if (shown != own || !kStatResult.match(shown).hasMatch())
            problems.push_back("stat-percent label reads " + Quoted(shown) + ", its calculator " + Quoted(own));
    }

    void CheckEfficiencyPage(std::vector<std::string>& problems)
    {
        CQuorinDlg& page = m_main.m_effPage;
        for (int row = 0; row < 8; ++row) {
            const QString prefix = QString::fromUtf8(kResultRows[row].prefix);
            const QString suffix = QString::fromUtf8(kResultRows[row].suffix);
            const QString start = prefix + " +0.00000" + suffix;
            const QString computed = prefix + ui::FromUtf8(calc::FormatResultNumber(page.m_results[row])) + suffix;
            QLabel* label = Label(page, kFirstResult + row);
            const QString shown = label->text();
            const bool checked = CheckBox(page, kFirstBox + row)->isChecked();
            const QString number = shown.mid(prefix.size(), shown.size() - prefix.size() - suffix.size());
            const bool wellFormed = shown.startsWith(prefix) && shown.endsWith(suffix)
                && shown.size() >= prefix.size() + suffix.size() && kResultNumber.match(number).hasMatch();
            // An unchecked row shows its start text: its uncheck put it back,
            // and a Calculate since then writes the same.
            const bool agrees = shown == start || (checked && shown == computed);
            if (!wellFormed || !agrees)
                problems.push_back("result label " + std::to_string(kFirstResult + row) + " reads " + Quoted(shown)
                                   + (checked ? ", checked" : ", unchecked") + ", its calculator " + Quoted(computed));
            for (int id : {kFirstResult + row, kFirstEquation + row}) {
                if (Widget(page).Item(id)->isEnabled() != checked)
                    problems.push_back("label " + std::to_string(id) + " is "
                                       + (checked ? "disabled" : "enabled") + " while its box is "
                                       + (checked ? "checked" : "unchecked"));
            }
        }
        for (const InputGroup& group : kInputGroups) {
            bool used = false;
            for (int box : group.boxes)
                used = used || CheckBox(page, box)->isChecked();
            for (int id : group.controls) {
                if (Widget(page).Item(id)->isEnabled() != used)
                    problems.push_back(std::string("control ") + std::to_string(id) + " of the " + group.name
                                       + " inputs is " + (used ? "disabled" : "enabled") + " while "
                                       + (used ? "a box that uses it is checked" : "no box that uses it is checked"));
            }
        }
    }

    CBackDlg& m_main;
    QPointer<ui::DialogWidget> m_window;
    Random m_random;
    TextSource m_texts;
    ActionLog& m_log;
    Tally m_tally;
    Answerer m_answerer;
    // Found while acting, reported with the step's checks.
    std::vector<std::string> m_actionProblems;
};

// ---------------------------------------------------------------------------

// QTest warns of every key that no widget takes (Escape on a page, Enter in
// an edit box); the walk presses thousands of those on purpose.
QtMessageHandler g_otherMessages = nullptr;

void QuietAboutUntakenKeys(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Keyboard event not accepted")))
        return;
    // The offscreen platform's notes on what it cannot do (raise a window, grab
    // the keyboard, size hints): nothing the walk depends on.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_otherMessages)
        g_otherMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class Soak : public MainWindowTest {
protected:
    void SetUp() override
    {
        g_otherMessages = qInstallMessageHandler(QuietAboutUntakenKeys);
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        qInstallMessageHandler(g_otherMessages);
    }
};

TEST_F(Soak, RandomUserActionsKeepTheWindowWhole)
{
    const std::optional<std::uint64_t> actions = NumberFromEnvironment("QUORIN_SOAK_ACTIONS", kDefaultActions);
    const std::optional<std::uint64_t> seed = NumberFromEnvironment("QUORIN_SOAK_SEED", kDefaultSeed);
    ASSERT_TRUE(actions) << "QUORIN_SOAK_ACTIONS is no whole number";
    ASSERT_TRUE(seed) << "QUORIN_SOAK_SEED is no whole number";
    const Settings settings{*actions, *seed, qEnvironmentVariableIntValue("QUORIN_SOAK_VERBOSE") != 0,
                            QCoreApplication::applicationFilePath().toStdString()};
    std::printf("Soak walk: %llu actions, seed %llu (QUORIN_SOAK_ACTIONS, QUORIN_SOAK_SEED)\n",
                static_cast<unsigned long long>(settings.actions), static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);

    ActionLog log(settings.verbose);
    InstallCrashReport(settings, log);
    {
        const StuckStepGuard guard(log);
        Walk walk(Main(), settings.seed, log);
        for (std::uint64_t step = 1; step <= settings.actions; ++step) {
            const std::vector<std::string> problems = walk.Step(step);
            if (!problems.empty()) {
                std::ostringstream report;
                report << "Soak walk failed at step " << step << " of " << settings.actions << ", seed "
                       << settings.seed << ":\n";
                for (const std::string& problem : problems)
                    report << "  " << problem << '\n';
                report << "Replay: " << ReplayCommand(settings, step) << "\nLast actions:\n" << log.Recent();
                RemoveCrashReport();
                FAIL() << report.str();
            }
            if (step % 1000 == 0 && step < settings.actions) {
                std::printf("  step %llu\n", static_cast<unsigned long long>(step));
                std::fflush(stdout);
            }
        }

        const Tally& tally = walk.Totals();
        std::printf("Done: %d tab turns by mouse, %d by keyboard, %d list changes, %d pastes, %d + %d results on "
                    "tabs 1 and 2, %d first-tab calculations, message answers %d/%d/%d and About answers %d/%d/%d "
                    "(button/Enter/Escape), window menus %d closed and %d chosen\n",
                    tally.tabTurnsByMouse, tally.tabTurnsByKeyboard, tally.listChanges, tally.pastes,
                    tally.attackResults, tally.statResults, tally.efficiencyCalculations, tally.messageAnswers[0],
                    tally.messageAnswers[1], tally.messageAnswers[2], tally.aboutAnswers[0], tally.aboutAnswers[1],
                    tally.aboutAnswers[2], tally.menusClosed, tally.menusChosen);
        // A long walk must have reached everything it is meant to; otherwise
        // some action no longer does what it says and the walk proves less.
        if (settings.actions >= 1000) {
            const std::pair<const char*, int> reached[] = {
                {"tab turns by mouse", tally.tabTurnsByMouse},
                {"tab turns by keyboard", tally.tabTurnsByKeyboard},
                {"list changes", tally.listChanges},
                {"pastes", tally.pastes},
                {"attack results", tally.attackResults},
                {"stat-percent results", tally.statResults},
                {"first-tab calculations", tally.efficiencyCalculations},
                {"message boxes answered by button", tally.messageAnswers[0]},
                {"message boxes answered by Enter", tally.messageAnswers[1]},
                {"message boxes answered by Escape", tally.messageAnswers[2]},
                {"About boxes answered by button", tally.aboutAnswers[0]},
                {"About boxes answered by Enter", tally.aboutAnswers[1]},
                {"About boxes answered by Escape", tally.aboutAnswers[2]},
                {"window menus closed", tally.menusClosed},
                {"About items chosen", tally.menusChosen},
            };
            for (const auto& [what, count] : reached)
                EXPECT_GT(count, 0) << "the walk had no " << what;
        }
    }
    RemoveCrashReport();
}

} // namespace
} // namespace guitest
