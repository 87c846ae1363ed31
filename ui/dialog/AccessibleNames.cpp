/*
 * Picks a control's screen-reader name: the template's own name first, else the visible part of
 * the text of the static whose captionOf is the control's number.
 */
#include "ui/dialog/AccessibleNames.h"

#include "ui/dialog/TextFitting.h"

namespace ui {

std::string_view AccessibleNameOf(const DialogTemplate& dialog, const ControlTemplate& control)
{
    if (!control.accessibleName.empty())
        return control.accessibleName;
    if (control.id == kUnaddressed)
        return {};
    for (const ControlTemplate& caption : dialog.controls) {
        if (caption.captionOf == control.id)
            return VisiblePart(caption.text);
    }
    return {};
}

} // namespace ui
