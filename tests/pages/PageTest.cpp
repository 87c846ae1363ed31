/*
 * Sets up and serves each page test: the constructor builds the main window and a user driver,
 * then opens the window in the page creation mode it was given. ReopenMain rebuilds the window in
 * that same mode. TearDown fails the test for each window the driver still holds, so tests must
 * take what they caused through Messages or Shown. The free helpers read texts from a dialog's
 * controls and pair control ids with texts to type.
 */
#include "PageTest.h"

#include "res/ResourceIds.h"

namespace pagetest {

// Members are built in declaration order, so the window comes before the driver. OpenMain needs
// both, which is why it runs in the body.
PageTest::PageTest(CBackDlg::PageCreation pages)
    : m_pageCreation(pages)
    , m_main(std::make_unique<CBackDlg>())
    , m_user(MakeUserDriver())
{
    OpenMain();
}

PageTest::~PageTest() = default;

void PageTest::OpenMain()
{
    // The creation mode is set before Create, so the pages are made as that mode asks.
    m_main->SetPageCreation(m_pageCreation);
    m_main->Create();
    m_main->ShowWindow(true);
    m_user->Settle();
}

void PageTest::ReopenMain()
{
    // The old window is destroyed before the new one is made, so two main windows never exist at
    // the same time.
    m_main.reset();
    m_main = std::make_unique<CBackDlg>();
    OpenMain();
}

void PageTest::TearDown()
{
    for (const ShownWindow& shown : m_user->TakeShown())
        ADD_FAILURE() << "The test did not look at " << shown;
}

void PageTest::ChooseTab(int index)
{
    m_user->ChooseTab(*m_main, res::IDC_TAB, index);
}

Texts PageTest::Messages()
{
    Texts texts;
    // Every shown window is taken from the driver, even one that fails the test, so TearDown does
    // not report it a second time.
    for (const ShownWindow& shown : m_user->TakeShown()) {
        if (shown.kind == ShownWindow::Kind::MessageBox)
            texts.push_back(shown.text);
        else
            ADD_FAILURE() << "Expected message boxes only, saw " << shown;
    }
    return texts;
}

Texts TextsOf(const ui::Dialog& dialog, std::initializer_list<int> ids)
{
    Texts texts;
    for (int id : ids)
        texts.push_back(dialog.GetItemText(id));
    return texts;
}

// Pairs ids with texts by position and stops at the shorter list: ids {1035, 1036, 1037} with
// texts {"5", "6"} give (1035, "5") and (1036, "6").
std::vector<Entry> Entries(std::initializer_list<int> ids, const Texts& texts)
{
    std::vector<Entry> entries;
    auto text = texts.begin();
    for (int id : ids) {
        if (text == texts.end())
            break;
        entries.emplace_back(id, *text++);
    }
    return entries;
}

Texts ComboItems(const ui::Dialog& dialog, int comboId)
{
    Texts items;
    for (int i = 0; i < dialog.ListCount(comboId); ++i)
        items.push_back(dialog.ListItemText(comboId, i));
    return items;
}

std::string SelectedItem(const ui::Dialog& dialog, int comboId)
{
    return dialog.ListItemText(comboId, dialog.ListSelection(comboId));
}

// Prints, for example, message box "caption": "text", and leaves off the text part when it is
// empty.
std::ostream& operator<<(std::ostream& out, const ShownWindow& shown)
{
    switch (shown.kind) {
    case ShownWindow::Kind::MessageBox:
        out << "message box";
        break;
    case ShownWindow::Kind::AboutBox:
        out << "About box";
        break;
    case ShownWindow::Kind::Other:
        out << "window";
        break;
    }
    out << " \"" << shown.caption << "\"";
    if (!shown.text.empty())
        out << ": \"" << shown.text << "\"";
    return out;
}

} // namespace pagetest
