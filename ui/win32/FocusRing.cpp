#include "ui/win32/FocusRing.h"

#include "ui/win32/Seam.h"

namespace ui::win32 {
namespace {

constexpr UINT_PTR kFocusRingSubclass = 0x5146; // unique among the control's subclasses
// Marks a box whose dialog draws its focus.
constexpr wchar_t kFocusRingProperty[] = L"Quorin.FocusAroundBox";
// The rectangle's distance from the control, in pixels: clear of the box's
// own border, inside the gap to its neighbours.
constexpr int kRingDistance = 2;

RECT RingAround(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    InflateRect(&rect, kRingDistance, kRingDistance);
    return rect;
}

// The dialog repaints the ring whenever the box takes or loses the focus, or
// the keyboard cues are switched on or off.
LRESULT CALLBACK RepaintRingOnFocusChange(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    return AtTheSeam(box, result, [&] {
        switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE: {
            const RECT ring = RingAround(box);
            InvalidateRect(GetParent(box), &ring, TRUE);
            break;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(box, &RepaintRingOnFocusChange, kFocusRingSubclass);
            RemovePropW(box, kFocusRingProperty);
            break;
        default:
            break;
        }
        return result;
    });
}

} // namespace

void ShowFocusAroundBox(HWND checkBox)
{
    if (SetWindowSubclass(checkBox, &RepaintRingOnFocusChange, kFocusRingSubclass, 0))
        SetPropW(checkBox, kFocusRingProperty, checkBox);
}

bool PaintFocusAroundBox(HWND dialog)
{
    HWND focused = GetFocus();
    if (!focused || GetParent(focused) != dialog || !GetPropW(focused, kFocusRingProperty))
        return false;
    // As every other control: the focus shows once the keyboard is used.
    if (SendMessageW(focused, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)
        return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    const RECT ring = RingAround(focused);
    DrawFocusRect(dc, &ring);
    EndPaint(dialog, &paint);
    return true;
}

} // namespace ui::win32
