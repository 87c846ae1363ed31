#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

// A dialog described as data: what a window and each of its controls are,
// where they sit and how they look. Positions and sizes are in dialog units,
// which the builder turns into pixels from the template's font, so a layout
// keeps its proportions whatever font a system supplies.
namespace ui {

enum class ControlKind { Static, Icon, Edit, PushButton, CheckBox, ComboBox, TabControl };

enum class TextAlign { Left, Center, Right };

struct DialogUnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Bottom() const { return y + height; }
    bool operator==(const PixelRect&) const = default;
};

// Where a control stands in its dialog's narrow arrangement, for a screen
// too narrow for the template's own (the web edition on a phone): a cell of
// a grid of twelve equal columns, the rows as tall as what they hold, from
// the top. The numbers, the Tab order and the reading order stay the
// template's; only the places change.
struct NarrowCell {
    int row = 0; // from 1
    int column = 1;
    int span = 12; // columns
};

inline constexpr int kNarrowColumns = 12;

// The standard command buttons, and what a modal run returns when they end
// a dialog.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The icon a message box shows beside its text.
enum class MessageIcon { Exclamation, Information };

// The program's icon, as a window's icon and the About box's picture: the
// resource the Windows edition carries it as, and the size in pixels that
// an icon control shows it at, whatever the control's box.
inline constexpr int kProgramIcon = 128;
inline constexpr int kIconPixels = 32;

// A control number that the program never addresses.
inline constexpr int kUnaddressed = -1;

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = kUnaddressed;
    std::string_view text = {}; // UTF-8
    DialogUnitRect rect;
    TextAlign align = TextAlign::Left;
    bool centerVertically = false; // a static whose text sits in the middle of its box
    bool tabStop = false;
    bool defaultButton = false;
    // For a push button: the page's main action (계산하기), which a phone
    // keeps within reach and its keypad's Enter presses from the last box.
    bool mainAction = false;
    // For a static: the control that it is the caption of, which then takes
    // the caption's text as its accessible name.
    int captionOf = 0;
    // The name a screen reader announces when the control's own text gives
    // none, or gives it only as a symbol.
    std::string_view accessibleName = {};
    // For a combo box: the items it starts with, in order.
    std::span<const std::string_view> initialItems = {};
    // For a static: it shows a result, whose new text a screen reader reads
    // out on its own, once for all the results one action changes.
    bool announcesResult = false;
    NarrowCell narrow = {};
};

enum class DialogKind { Popup, Child };

struct DialogTemplate {
    int id = 0;
    std::string_view className = {}; // the dialog's objectName
    std::string_view caption = {};
    DialogKind kind = DialogKind::Popup;
    int width = 0; // dialog units
    int height = 0;
    // The dialog's font; dialog units are measured in it.
    std::string_view fontFace = "맑은 고딕";
    int pointSize = 9;
    bool thinBorder = false;
    bool visibleWhenCreated = false;
    bool minimizeBox = false;
    std::span<const ControlTemplate> controls = {};

    const ControlTemplate* Find(int controlId) const
    {
        for (const ControlTemplate& control : controls) {
            if (control.id == controlId)
                return &control;
        }
        return nullptr;
    }

    // Whether this template has the control, and of that kind.
    bool HasOfKind(int controlId, ControlKind kind) const
    {
        const ControlTemplate* control = Find(controlId);
        return control && control->kind == kind;
    }

    // Where a control of this template stands in it: the order of creation.
    std::size_t IndexOf(const ControlTemplate& control) const
    {
        return static_cast<std::size_t>(&control - controls.data());
    }
};

} // namespace ui
