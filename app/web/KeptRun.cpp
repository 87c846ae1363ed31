#include "app/web/KeptRun.h"

#include "ui/pages/CBackDlg.h"
#include "ui/pages/FiguresLink.h"
#include "ui/pages/RunSnapshot.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>

// The page's side, ui/web/dom/keeping.js: what the tab keeps and what its
// address says. Texts go over as UTF-8 with their length; a text coming back
// is UTF-8 in memory the page allocated, which this side frees.
extern "C" {
char* q_run_kept() noexcept;
char* q_page_link() noexcept;
void q_run_keep(const char* run, int runLength, const char* link, int linkLength) noexcept;
void q_link_problem(const char* text, int length) noexcept;
void q_keep_runs() noexcept;
}

namespace {

CBackDlg* g_kept = nullptr;

std::string Take(char* text)
{
    if (!text)
        return {};
    std::string taken(text);
    std::free(text);
    return taken;
}

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

void PutBackTheRun(CBackDlg& main)
{
    g_kept = &main;
    if (const std::string run = Take(q_run_kept()); run.empty() || !RestoreRunSnapshot(main, run)) {
        if (const std::string link = Take(q_page_link()); !link.empty()) {
            const LinkResult opened = OpenFiguresLink(main, link);
            if (!opened.opened)
                q_link_problem(opened.reason.data(), Length(opened.reason));
        }
    }
    q_keep_runs();
}

// The page asks for the run whenever the user has done something.
extern "C" EMSCRIPTEN_KEEPALIVE void quorin_keep_run()
{
    if (!g_kept)
        return;
    const std::string run = TakeRunSnapshot(*g_kept);
    const std::string link = FiguresLink(*g_kept);
    q_run_keep(run.data(), Length(run), link.data(), Length(link));
}
