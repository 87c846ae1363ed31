/*
 * Keeps the fake desktop's shared state in one function-local static: the top-level windows in
 * front-to-back order and the modal user installed by the test. Windows register and reorder
 * themselves through AddTopLevel, RemoveTopLevel and BringToFront; ActiveWindow reads that order,
 * and ModalUserFor hands each modal window to the installed user or stops the program.
 */
#include "ui/fake/Desktop.h"

#include "ui/fake/FakeWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui::fake {
namespace {

// The user is not owned here; the test keeps it alive while it is installed.
struct Screen {
    std::vector<FakeWindow*> topLevels; // the front one last
    ModalUser* modalUser = nullptr;
};

// Built on first use and shared by every window in the process.
Screen& TheScreen()
{
    static Screen screen;
    return screen;
}

} // namespace

// Copies the texts, so the box does not depend on the caller's buffers.
MessageBoxRun::MessageBoxRun(std::string_view text, std::string_view caption, MessageIcon icon)
    : m_text(text)
    , m_caption(caption)
    , m_icon(icon)
{
}

void SetModalUser(ModalUser* user)
{
    TheScreen().modalUser = user;
}

// Searches from the front, so a hidden window in front is passed over for the next one that is
// shown.
FakeWindow* ActiveWindow()
{
    const std::vector<FakeWindow*>& windows = TheScreen().topLevels;
    const auto shown = std::find_if(windows.rbegin(), windows.rend(),
                                    [](const FakeWindow* window) { return window->IsWindowVisible(); });
    return shown == windows.rend() ? nullptr : *shown;
}

void AddTopLevel(FakeWindow& window)
{
    TheScreen().topLevels.push_back(&window);
}

void RemoveTopLevel(FakeWindow& window)
{
    // Removes every entry for the window, and does nothing if it has none.
    std::erase(TheScreen().topLevels, &window);
}

void BringToFront(FakeWindow& window)
{
    // Removing first keeps one entry per window however often it is shown.
    RemoveTopLevel(window);
    AddTopLevel(window);
}

ModalUser& ModalUserFor(std::string_view what)
{
    ModalUser* user = TheScreen().modalUser;
    if (!user) {
        // Nobody could ever close it: the test would hang on the desktop.
        std::fprintf(stderr, "quorin fake backend: %.*s shown with no modal user installed\n",
                     static_cast<int>(what.size()), what.data());
        // Flushed because abort need not flush the stream's buffer.
        std::fflush(stderr);
        std::abort();
    }
    return *user;
}

} // namespace ui::fake
