#pragma once

#include "ui/dialog/DialogTemplate.h"
#include "ui/dialog/FieldList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A run of the program's dialogs kept as text, so that a browser can keep it
// while the page is away and give it back: every addressed control's state
// and every model field of the main window and each page made so far, and
// where the focus was. This is the text and its plain data; taking the data
// from the dialogs and putting it back is DialogState.h's.
//
// The text, one item a line, every line ending in a line feed:
//
//   quorin-run 1 <program version> <signature>
//   dialog <number>                            the main window, then each page made
//   control <number> <kind> <enabled> ...      each addressed control, in template order
//   item <text>                                a combo box's items, after it
//   field <name> d <64 bits in hex> | i <integer>
//   focus <dialog> <control> | focus none
//   end <bytes before this line> <FNV-1a of those bytes>
//
// The kinds and what follows them: s (label) and e (edit box) a text; x
// (check box) 0 or 1; c (combo box) its selection (-1 for none) and item
// count; t (tab control) its selection; b (push button) and i (icon)
// nothing. A text is its length in bytes, a colon and its bytes, so that it
// may hold anything. Numbers are decimal; hex digits are lower case. The
// signature is the FNV-1a hash of the dialogs' shape (RunShape): any change
// of a dialog, a control or a field makes older texts unreadable.
//
// The form is strict: a text is read only as the program writes it, so a
// text that reads back writes again byte for byte.
namespace ui {

inline constexpr int kSnapshotFormat = 1;
// Bounds of what a kept run may hold: a text longer than the limit is cut
// when the run is taken (an edit box reads only the start of its text).
inline constexpr std::size_t kMaxSnapshotBytes = std::size_t{1} << 22;
inline constexpr std::size_t kMaxSnapshotTextBytes = std::size_t{1} << 15;
inline constexpr std::size_t kMaxListItems = 256;

// What a run's dialogs are: their numbers, their addressed controls with
// their kinds, and their model fields, in order; for a tab control also the
// number of its tabs, which its selection must lie within.
struct ControlShape {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    int tabs = 0;

    bool operator==(const ControlShape&) const = default;
};

struct DialogShape {
    int id = 0;
    std::vector<ControlShape> controls = {};
    std::vector<FieldShape> fields = {};

    bool operator==(const DialogShape&) const = default;
};

// The first dialog is the window that holds the others, and is always there.
struct RunShape {
    std::string programVersion = {};
    std::vector<DialogShape> dialogs = {};
};

// The hash of the shape, with the format's version in it.
std::uint64_t SignatureOf(const RunShape& shape);

// A control's state; the members that its kind does not have stay as they
// are here.
struct ControlState {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    bool enabled = true;
    std::string text = {}; // label, edit box
    bool checked = false; // check box
    int selection = -1; // combo box, tab control
    std::vector<std::string> items = {}; // combo box

    bool operator==(const ControlState&) const = default;
};

// A dialog's controls and fields, in the order of its shape.
struct DialogState {
    int id = 0;
    std::vector<ControlState> controls = {};
    std::vector<FieldValue> fields = {};

    bool operator==(const DialogState&) const = default;
};

struct FocusPlace {
    int dialogId = 0;
    int controlId = 0;

    bool operator==(const FocusPlace&) const = default;
};

// The dialogs made, in the order of the shape.
struct RunSnapshot {
    std::vector<DialogState> dialogs = {};
    std::optional<FocusPlace> focus = {};

    bool operator==(const RunSnapshot&) const = default;
};

std::string EncodeRunSnapshot(const RunSnapshot& snapshot, const RunShape& shape);

// The run the text holds, when all of it is sound: the same format, program
// version and shape; an intact length and checksum; the dialogs in the
// shape's order, each at most once and the first always, each with all its
// controls and fields as the shape lists them, of the same kinds; texts of
// well-formed UTF-8 within the limit; 0 or 1 for every yes and no; every
// selection within its list; the focus on a control that can take it, of a
// dialog made. Otherwise nothing: there is no such thing as part of a run.
std::optional<RunSnapshot> DecodeRunSnapshot(std::string_view text, const RunShape& shape);

} // namespace ui
