#include "ui/win32/LetterSpacing.h"

#include "ui/win32/Seam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ui::win32 {
namespace {

constexpr UINT_PTR kSpacingSubclass = 0x5153; // unique among the control's subclasses
// Marks a label that paints its own text, and holds its spacing.
constexpr wchar_t kSpacingProperty[] = L"Quorin.LetterSpacing";

// The second half of a surrogate pair belongs to the character before it.
bool StartsACharacter(wchar_t unit)
{
    return !IS_LOW_SURROGATE(unit);
}

// Where the characters go: the distance from each UTF-16 unit to the next
// (ExtTextOutW's lpDx), and the width from the first character's start to
// the last one's end.
struct SpacedLine {
    std::vector<INT> advances;
    int width = 0;
};

SpacedLine LayOut(HDC dc, const std::wstring& text, double spacing)
{
    SpacedLine line;
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return line;
    // The natural end of each unit: where the next starts without spacing.
    std::vector<INT> ends(text.size());
    SIZE extent{};
    GetTextExtentExPointW(dc, text.c_str(), length, 0, nullptr, ends.data(), &extent);
    line.advances.resize(text.size());
    int start = 0;            // where the current unit starts, rounded
    int lastStart = 0;        // where the last character starts, rounded
    int lastNaturalStart = 0; // and where it would start without spacing
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsACharacter(text[i])) {
            ++characters;
            lastStart = start;
            lastNaturalStart = i == 0 ? 0 : ends[i - 1];
        }
        const int next = static_cast<int>(std::lround(ends[i] + characters * spacing));
        line.advances[i] = next - start;
        start = next;
    }
    line.width = lastStart + (ends.back() - lastNaturalStart);
    return line;
}

std::wstring TextOf(HWND label)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(label, text.data(), static_cast<int>(text.size())), 0)));
    return text;
}

// The label's text on its background, as its static would draw it, with
// the letters spaced.
void Paint(HWND label, HDC dc, double spacing)
{
    const std::wstring text = TextOf(label);
    RECT client;
    GetClientRect(label, &client);
    HWND parent = GetParent(label);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    if (!brush) {
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    }
    FillRect(dc, &client, brush);
    if (!IsWindowEnabled(label))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    const SpacedLine line = LayOut(dc, text, spacing);
    const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
    int x = 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        x = (client.right - line.width) / 2;
        break;
    case SS_RIGHT:
        x = client.right - line.width;
        break;
    default:
        break;
    }
    int y = 0;
    if (style & SS_CENTERIMAGE) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        y = (client.bottom - metrics.tmHeight) / 2;
    }
    if (!text.empty()) {
        ExtTextOutW(dc, x, y, ETO_CLIPPED, &client, text.c_str(), static_cast<UINT>(text.size()),
                    line.advances.data());
    }
    if (previous)
        SelectObject(dc, previous);
}

void Forget(HWND label);

// The label's window procedure in front of the static's own: it paints the
// text itself. A new text or enabled state is taken without the static's
// immediate painting, which knows no spacing, and painted in turn.
LRESULT CALLBACK PaintSpaced(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const auto* spacing = static_cast<const double*>(GetPropW(label, kSpacingProperty));
    if (!spacing || message == WM_NCDESTROY) {
        Forget(label);
        return DefSubclassProc(label, message, wParam, lParam);
    }
    return CatchAtTheSeam(LRESULT{0}, [&]() -> LRESULT {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(label, &paint);
            struct Painting {
                HWND label;
                PAINTSTRUCT& paint;
                ~Painting() { EndPaint(label, &paint); }
            } painting{label, paint};
            Paint(label, dc, *spacing);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(label, reinterpret_cast<HDC>(wParam), *spacing);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        case WM_SYSCOLORCHANGE: {
            const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        default:
            return DefSubclassProc(label, message, wParam, lParam);
        }
    }, [label] {
        // The static paints its text again, and the failure is told once.
        Forget(label);
        InvalidateRect(label, nullptr, TRUE);
        ReportFailureAt(label);
    });
}

void Forget(HWND label)
{
    RemoveWindowSubclass(label, &PaintSpaced, kSpacingSubclass);
    delete static_cast<double*>(RemovePropW(label, kSpacingProperty));
}

} // namespace

void SetLetterSpacing(HWND label, double spacing)
{
    if (!label)
        return;
    auto* kept = static_cast<double*>(GetPropW(label, kSpacingProperty));
    if (kept && *kept == spacing)
        return;
    if (spacing == 0) {
        Forget(label);
    } else if (kept) {
        *kept = spacing;
    } else {
        auto made = std::make_unique<double>(spacing);
        if (!SetPropW(label, kSpacingProperty, made.get()))
            return;
        if (!SetWindowSubclass(label, &PaintSpaced, kSpacingSubclass, 0)) {
            RemovePropW(label, kSpacingProperty);
            return;
        }
        made.release();
    }
    InvalidateRect(label, nullptr, TRUE);
}

double LetterSpacingOf(HWND label)
{
    const auto* spacing = label ? static_cast<const double*>(GetPropW(label, kSpacingProperty)) : nullptr;
    return spacing ? *spacing : 0;
}

double SpacedTextWidth(HFONT font, std::wstring_view text, double spacing)
{
    if (text.empty())
        return 0;
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const auto characters = std::ranges::count_if(text, StartsACharacter);
    return extent.cx + static_cast<double>(characters - 1) * spacing;
}

} // namespace ui::win32
