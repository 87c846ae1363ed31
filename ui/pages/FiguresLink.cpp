/*
 * Builds and opens links that carry the figures of a main window's pages. FiguresOf walks every
 * page template and keeps each addressed edit box, check box and combo box as a figure, keyed by
 * page letter and control number. FiguresLink reads the current value of each figure on the pages
 * that have windows. OpenFiguresLink decodes a fragment against the shape of those keys and
 * rejects it if any list item is unknown. Only then does it make the pages it needs and put the
 * values in, in a fixed order: tab, list picks, check boxes, then texts.
 */
#include "ui/pages/FiguresLink.h"

#include "calc/JobCatalog.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/pages/CBackDlg.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

// The pages' letters in the keys, in tab order.
constexpr char kPageLetters[] = {'e', 'a', 's'};

// A control whose state is a figure.
struct Figure {
    int page = 0;
    int controlId = 0;
    ui::LinkKey key;
};

// Only these three kinds carry a figure; any other kind gives nullopt and is left out by
// FiguresOf.
std::optional<ui::LinkValueKind> KindOfFigure(ui::ControlKind kind)
{
    switch (kind) {
    case ui::ControlKind::Edit:
        return ui::LinkValueKind::Text;
    case ui::ControlKind::CheckBox:
        return ui::LinkValueKind::Flag;
    case ui::ControlKind::ComboBox:
        return ui::LinkValueKind::Item;
    default:
        return std::nullopt;
    }
}

std::string KeyOf(int page, int controlId)
{
    // The page index picks the letter, so page 1 with control 1005 gives "a1005".
    return kPageLetters[page] + std::to_string(controlId);
}

// Every figure of the pages, in tab order and each page's template order.
std::vector<Figure> FiguresOf(CBackDlg& main)
{
    std::vector<Figure> figures;
    const auto pages = main.Pages();
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        for (const ui::ControlTemplate& control : pages[page]->Template().controls) {
            const std::optional<ui::LinkValueKind> kind = KindOfFigure(control.kind);
            // A control without a number has nothing to key on, so it is skipped.
            if (control.id != ui::kUnaddressed && kind)
                figures.push_back({page, control.id, {KeyOf(page, control.id), *kind}});
        }
    }
    return figures;
}

ui::LinkShape ShapeOf(const std::vector<Figure>& figures, CBackDlg& main)
{
    // The shape is the tab count and every key in figure order; the decoder checks the link
    // against it.
    ui::LinkShape shape{.tabs = static_cast<int>(main.Pages().size())};
    for (const Figure& figure : figures)
        shape.keys.push_back(figure.key);
    return shape;
}

const ui::LinkFigure* Find(const ui::LinkFigures& link, std::string_view key)
{
    const auto found = std::find_if(link.figures.begin(), link.figures.end(),
                                    [key](const ui::LinkFigure& figure) { return figure.key == key; });
    // The pointer points into link.figures and is null when the key is absent; with duplicate
    // keys, the first one wins.
    return found == link.figures.end() ? nullptr : &*found;
}

// The items a list holds when its figure is picked: the jobs; the weapons
// of the job the link picks, or else of the job shown (the first, on a page
// not made yet); the skills of the template.
std::vector<std::string_view> ItemsToPickFrom(CBackDlg& main, const ui::LinkFigures& link, const Figure& figure)
{
    const auto asVector = [](std::span<const std::string_view> items) {
        return std::vector<std::string_view>(items.begin(), items.end());
    };
    // The attack page is recognised by comparing the page pointer with m_atkPage, not by its
    // index.
    const bool onAttackPage = main.Pages()[figure.page] == &main.m_atkPage;
    if (onAttackPage && figure.controlId == res::IDC_JOB)
        return asVector(calc::GetJobNames());
    if (onAttackPage && figure.controlId == res::IDC_WEAPON) {
        // The weapon list depends on the job. A job carried in the same link comes first, then the
        // job picked on a page that has a window, then the first job.
        const ui::LinkFigure* job = Find(link, KeyOf(figure.page, res::IDC_JOB));
        if (job)
            return asVector(calc::GetWeaponsOfJob(job->value));
        if (main.m_atkPage.HasWindow())
            return asVector(calc::GetWeaponsOfJob(main.m_atkPage.m_jobCombo.SelectedText()));
        return asVector(calc::GetWeaponsOfJob(calc::GetJobNames().front()));
    }
    // Any other list offers the items its template starts with.
    const ui::ControlTemplate* list = main.Pages()[figure.page]->Template().Find(figure.controlId);
    return asVector(list->initialItems);
}

bool PicksKnownItems(CBackDlg& main, const ui::LinkFigures& link, const std::vector<Figure>& figures)
{
    for (const Figure& figure : figures) {
        const ui::LinkFigure* picked = Find(link, figure.key.key);
        // Only list figures that the link names are checked here; texts and flags pass unchecked.
        if (!picked || figure.key.kind != ui::LinkValueKind::Item)
            continue;
        const std::vector<std::string_view> items = ItemsToPickFrom(main, link, figure);
        // Items match on their exact text, so a single unknown item rejects the whole link.
        if (std::find(items.begin(), items.end(), picked->value) == items.end())
            return false;
    }
    return true;
}

int IndexOfItem(const ui::Dialog& page, int listId, std::string_view item)
{
    // A linear search through the list's current items; it gives -1 when the item is absent.
    for (int index = 0; index < page.ListCount(listId); ++index) {
        if (page.ListItemText(listId, index) == item)
            return index;
    }
    return -1;
}

// Each figure of a kind that the link has, in the order of the figures.
template <class Put>
void ForEachOfKind(CBackDlg& main, const ui::LinkFigures& link, const std::vector<Figure>& figures,
                   ui::LinkValueKind kind, Put put)
{
    for (const Figure& figure : figures) {
        if (figure.key.kind != kind)
            continue;
        if (const ui::LinkFigure* given = Find(link, figure.key.key))
            put(*main.Pages()[figure.page], figure.controlId, given->value);
    }
}

void PutFigures(CBackDlg& main, const ui::LinkFigures& link, const std::vector<Figure>& figures)
{
    // Every page that gets a figure is made before anything is put, so the lambdas below can reach
    // its controls.
    for (const Figure& figure : figures) {
        if (Find(link, figure.key.key))
            main.MakePage(figure.page);
    }
    // The tab is turned first, as a user would turn it, and only when it differs from the current
    // selection.
    if (link.tab && *link.tab != main.m_tab.GetCurSel())
        main.PickAsUser(res::IDC_TAB, *link.tab);
    ForEachOfKind(main, link, figures, ui::LinkValueKind::Item, [](ui::Dialog& page, int id, const std::string& item) {
        const int index = IndexOfItem(page, id, item);
        // An item is picked only when it is in the live list and not already selected, so an
        // unchanged list runs no handler.
        if (index >= 0 && index != page.ListSelection(id))
            page.PickAsUser(id, index);
    });
    ForEachOfKind(main, link, figures, ui::LinkValueKind::Flag, [](ui::Dialog& page, int id, const std::string& flag) {
        // "1" means checked and any other value unchecked; a box is clicked only when its state
        // differs, so its handler runs once for each change.
        if (page.IsChecked(id) != (flag == "1"))
            page.ClickAsUser(id);
    });
    // Texts come last and are set directly, so no Calculate runs and the results stay as they
    // were.
    ForEachOfKind(main, link, figures, ui::LinkValueKind::Text,
                  [](ui::Dialog& page, int id, const std::string& text) { page.SetItemText(id, text); });
}

LinkResult Unreadable(ui::LinkFault fault)
{
    // Every failure carries the same line for the user; only the fault value tells the failures
    // apart.
    return {.opened = false, .fault = fault, .reason = std::string(res::LoadString(res::IDS_LINK_UNREADABLE))};
}

} // namespace

std::string FiguresLink(CBackDlg& main)
{
    ui::LinkFigures link;
    // A negative selection means no tab is selected, and the link then carries no tab.
    if (const int tab = main.m_tab.GetCurSel(); tab >= 0)
        link.tab = tab;
    for (const Figure& figure : FiguresOf(main)) {
        const ui::Dialog& page = *main.Pages()[figure.page];
        // A page without a window gives no figures, so the link leaves its start values to whoever
        // opens it.
        if (!page.HasWindow())
            continue;
        switch (figure.key.kind) {
        case ui::LinkValueKind::Text:
            link.figures.push_back({figure.key.key, ui::LinkableText(page.GetItemText(figure.controlId))});
            break;
        case ui::LinkValueKind::Flag:
            link.figures.push_back({figure.key.key, page.IsChecked(figure.controlId) ? "1" : "0"});
            break;
        case ui::LinkValueKind::Item:
            // A list with no selection gives no figure.
            if (const int selected = page.ListSelection(figure.controlId); selected >= 0)
                link.figures.push_back({figure.key.key, page.ListItemText(figure.controlId, selected)});
            break;
        }
    }
    return ui::EncodeFiguresLink(link);
}

LinkResult OpenFiguresLink(CBackDlg& main, std::string_view fragment)
{
    // There is no window to put figures into, so the link is refused with fault None.
    if (!main.HasWindow())
        return Unreadable(ui::LinkFault::None);
    const std::vector<Figure> figures = FiguresOf(main);
    const ui::LinkReading reading = ui::DecodeFiguresLink(fragment, ShapeOf(figures, main));
    if (!reading.figures)
        return Unreadable(reading.fault);
    // Every item is checked before PutFigures, so a rejected link changes nothing.
    if (!PicksKnownItems(main, *reading.figures, figures))
        return Unreadable(ui::LinkFault::UnknownItem);
    PutFigures(main, *reading.figures, figures);
    return {.opened = true};
}
