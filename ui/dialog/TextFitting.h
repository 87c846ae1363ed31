#pragma once

#include <functional>
#include <string>
#include <string_view>

// How a label's text is made to show whole in its box. The layouts were
// drawn for one Korean font, other systems' fonts run a little wider, and the
// longest results are wider than their labels in any font.
namespace ui {

// How a label draws its text, against its dialog's font.
struct TextStyle {
    double letterSpacing = 0; // pixels added to each character's advance
    int pixelSize = 0;        // 0: the dialog font's own size

    bool operator==(const TextStyle&) const = default;
};

// Where a label draws its text: the width it has, the size of the font it
// draws in, and how small fitting may make that font. On a desktop the
// smallest is 6 pixels; on a phone a text must stay readable, and one that
// does not fit at its smallest size goes on over more lines instead.
struct LabelRoom {
    double width = 0;
    int fontPixelSize = 0;
    int smallestPixelSize = 6;
};

// The style that shows the whole text in the room: the label's font when
// the text fits; else a fraction of a pixel less between letters, a tenth at
// a time down to a pixel and a half; else, for a label that still
// overflows, a smaller size, a pixel at a time down to the room's smallest,
// with the usual spacing. Each style is measured once (a measurement lays
// the text out), the plain one first.
TextStyle FitTextStyle(const LabelRoom& room, const std::function<double(const TextStyle&)>& widthIn);

// The part of a text that needs room: without the blanks at either end.
std::string_view VisiblePart(std::string_view text);

} // namespace ui
