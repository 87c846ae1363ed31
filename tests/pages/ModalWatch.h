#pragma once

#include "UserDriver.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace pagetest {

// How the drivers of real toolkits answer the modal windows an action opens
// (message boxes, the About box): a timer that the modal window's own loop
// runs looks at the modal window on top now and then. A window seen for the
// first time is recorded in the driver's list as the user saw it and closed
// the way the test asked for; one still open many looks later is closed some
// other way, and its record says so. Any other window is closed at once by
// that other way.
//
// Window is what the driver knows a window by: false for none, and equal
// only to the same window, even once that window is gone (a handle, or a
// guarded pointer), so that a new box where an old one was is a new box.
template <class Window> class ModalWatch {
public:
    // What a driver does to its toolkit's windows.
    class Toolkit {
    public:
        virtual ShownWindow Describe(const Window& window) const = 0;
        // As a user would: by its OK button, or by Escape or Enter on what
        // has the focus in it.
        virtual void Close(const Window& window, CloseBy how) const = 0;
        // By its close box or the like, whatever has the focus.
        virtual void CloseOtherwise(const Window& window) const = 0;

    protected:
        ~Toolkit() = default;
    };

    ModalWatch(UserDriver& driver, const Toolkit& toolkit, int looksToClose)
        : m_driver(driver)
        , m_toolkit(toolkit)
        , m_looksToClose(looksToClose)
    {
    }

    // One look at the modal window on top, or at none.
    void Look(const Window& modal)
    {
        if (!modal)
            return;
        auto found = std::find_if(m_watched.begin(), m_watched.end(),
                                  [&](const Watched& watched) { return watched.window == modal; });
        if (found == m_watched.end()) {
            m_watched.push_back({modal, m_driver.m_shown.size()});
            m_driver.m_shown.push_back(m_toolkit.Describe(modal));
            found = std::prev(m_watched.end());
        }
        ShownWindow& record = m_driver.m_shown[found->record];
        // Closing may run the toolkit's loop and so look again: what this
        // look changes is written down before.
        if (found->looks++ == 0) {
            switch (record.kind) {
            case ShownWindow::Kind::MessageBox:
                m_toolkit.Close(modal, m_driver.m_closeMessageBy);
                return;
            case ShownWindow::Kind::AboutBox:
                m_toolkit.Close(modal, m_driver.m_closeAboutBy);
                return;
            case ShownWindow::Kind::Other:
                m_toolkit.CloseOtherwise(modal);
                return;
            }
        } else if (found->looks > m_looksToClose) {
            record.closedAsAsked = false;
            found->looks = 1;
            m_toolkit.CloseOtherwise(modal);
        }
    }

    // The action is over, and every window it opened closed.
    void Forget() { m_watched.clear(); }

private:
    struct Watched {
        Window window;
        std::size_t record; // its entry in the driver's list
        int looks = 0;
    };

    UserDriver& m_driver;
    const Toolkit& m_toolkit;
    const int m_looksToClose;
    std::vector<Watched> m_watched;
};

} // namespace pagetest
