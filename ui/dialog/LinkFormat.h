#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figures of a run written into a link's fragment (after '#'), so that
// they can be shared: what the user typed, ticked and picked, and the tab.
// This is the text and its plain data; which controls give the figures and
// how they are put back is the main window's (ui/pages/FiguresLink.h).
//
//   v1&t=1&e1035=60&e1000=0&a1050=%ED%9E%88%EC%96%B4%EB%A1%9C&...&end
//
// "v1" first; then the selected tab as t=<index>; then one key=value for
// each figure, the key given by the shape (a page's letter and a control's
// number); and "end" last, so that a link cut short is known as such. Values
// are UTF-8, percent-encoded: the writer leaves only letters, digits and
// "-._~" as they are; the reader also takes "!$'()*+,;:@/?" as they are (a
// '+' is a plus sign, not a blank). A key and "v1", "t" and "end" are
// written as they are.
namespace ui {

inline constexpr std::string_view kLinkVersion = "v1";
inline constexpr std::string_view kLinkEnd = "end";
inline constexpr std::string_view kLinkTabKey = "t";
// A link longer than this is no link of the program's.
inline constexpr std::size_t kMaxLinkBytes = 16384;
// A text figure is at most what an edit box's number is read from.
inline constexpr std::size_t kMaxLinkTextUnits = 399;

enum class LinkValueKind {
    Text, // an edit box's text: well-formed UTF-8 of at most 399 UTF-16 units, no control character
    Flag, // a check box: 0 or 1
    Item, // a list's item, by its text: not empty, no control character
};

struct LinkKey {
    std::string key = {};
    LinkValueKind kind = LinkValueKind::Text;
};

struct LinkShape {
    int tabs = 0;
    std::vector<LinkKey> keys = {};
};

struct LinkFigure {
    std::string key = {};
    std::string value = {};

    bool operator==(const LinkFigure&) const = default;
};

// The figures in the order of the link.
struct LinkFigures {
    std::optional<int> tab = {};
    std::vector<LinkFigure> figures = {};

    bool operator==(const LinkFigures&) const = default;
};

// Why a link could not be read.
enum class LinkFault {
    None,
    TooLong,
    Version, // not "v1" first
    CutShort, // not "end" last
    Encoding, // not key=value, a bad percent sign, a character that must be encoded, or malformed UTF-8
    UnknownKey, // a key the shape does not have
    DuplicateKey, // a key given twice
    BadValue, // a value that its kind does not allow, or a tab that is not there
    UnknownItem, // an item that its list does not have (told by the main window)
};

struct LinkReading {
    std::optional<LinkFigures> figures = {};
    LinkFault fault = LinkFault::None;
};

std::string EncodeFiguresLink(const LinkFigures& figures);

// The figures of a fragment, with or without its '#': all of them, or none
// and the first fault found.
LinkReading DecodeFiguresLink(std::string_view fragment, const LinkShape& shape);

// A text as a link can carry it, read as an edit box reads it: malformed
// bytes made U+FFFD, a blank control character a blank and any other
// control character U+FFFD, then cut to its first 399 UTF-16 units. Neither
// changes the number read from it.
std::string LinkableText(std::string_view text);

} // namespace ui
