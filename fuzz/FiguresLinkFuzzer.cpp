// Fuzz target: the reader of figures links (ui/dialog/LinkFormat), with the
// program's keys: the edit boxes and option boxes of the first page (e), the
// lists and edit boxes of the second (a) and third (s), and the tab.
//
// Properties:
//   - reading any fragment never fails badly (the sanitizers watch);
//   - what reads is sound, checked here on its own terms: known keys, each
//     once, a tab that is there, and values of their kind (well-formed
//     UTF-8 without control characters, a text of at most 399 UTF-16 units,
//     a check mark 0 or 1, an item not empty);
//   - what reads writes a link of unreserved characters, percent signs and
//     separators only, which reads back the same;
//   - figures drawn from the input's bytes write a link that reads back the
//     same, their texts made linkable first;
//   - a text made linkable is sound and gives the number the text gives.

#include "FuzzCheck.h"
#include "calc/NumberText.h"
#include "ui/dialog/LinkFormat.h"
#include "ui/dialog/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using ui::LinkValueKind;

const ui::LinkShape& Shape()
{
    static const ui::LinkShape shape = [] {
        ui::LinkShape made{.tabs = 3};
        for (int id = 1035; id <= 1045; ++id)
            made.keys.push_back({"e" + std::to_string(id), LinkValueKind::Text});
        for (int id = 1000; id <= 1007; ++id)
            made.keys.push_back({"e" + std::to_string(id), LinkValueKind::Flag});
        made.keys.push_back({"a1050", LinkValueKind::Item});
        made.keys.push_back({"a1051", LinkValueKind::Item});
        for (int id = 1035; id <= 1040; ++id)
            made.keys.push_back({"a" + std::to_string(id), LinkValueKind::Text});
        made.keys.push_back({"s1124", LinkValueKind::Item});
        for (int id = 1035; id <= 1037; ++id)
            made.keys.push_back({"s" + std::to_string(id), LinkValueKind::Text});
        return made;
    }();
    return shape;
}

std::optional<LinkValueKind> KindOf(std::string_view key)
{
    for (const ui::LinkKey& known : Shape().keys) {
        if (known.key == key)
            return known.kind;
    }
    return std::nullopt;
}

bool IsSoundValue(LinkValueKind kind, const std::string& value)
{
    if (!ui::IsValidUtf8(value) || ui::HasControlCharacter(value))
        return false;
    switch (kind) {
    case LinkValueKind::Text:
        return ui::Utf16Length(value) <= ui::kMaxLinkTextUnits;
    case LinkValueKind::Flag:
        return value == "0" || value == "1";
    case LinkValueKind::Item:
        return !value.empty() && ui::Utf16Length(value) <= ui::kMaxLinkTextUnits;
    }
    return false;
}

void CheckSound(const ui::LinkFigures& figures, std::string_view input)
{
    const auto fail = [&](std::string_view what) { fuzz::Fail(what, fuzz::Escaped(input)); };
    if (figures.tab && (*figures.tab < 0 || *figures.tab >= Shape().tabs))
        fail("a tab that is not there");
    for (std::size_t i = 0; i < figures.figures.size(); ++i) {
        const ui::LinkFigure& figure = figures.figures[i];
        const std::optional<LinkValueKind> kind = KindOf(figure.key);
        if (!kind)
            fail("an unknown key");
        for (std::size_t j = 0; j < i; ++j) {
            if (figures.figures[j].key == figure.key)
                fail("a key twice");
        }
        if (!IsSoundValue(*kind, figure.value))
            fail("a value not of its kind");
    }
}

bool IsLinkCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || std::string_view("-._~%&=").find(c) != std::string_view::npos;
}

void CheckRoundTrip(const ui::LinkFigures& figures, std::string_view source)
{
    const std::string link = ui::EncodeFiguresLink(figures);
    if (!std::all_of(link.begin(), link.end(), IsLinkCharacter))
        fuzz::Fail("a link of plain characters", fuzz::Escaped(link));
    const ui::LinkReading again = ui::DecodeFiguresLink(link, Shape());
    if (!again.figures || *again.figures != figures)
        fuzz::Fail("figures written read back the same", fuzz::Escaped(source) + " -> " + fuzz::Escaped(link));
}

void CheckRead(std::string_view fragment)
{
    const ui::LinkReading reading = ui::DecodeFiguresLink(fragment, Shape());
    if (reading.figures.has_value() != (reading.fault == ui::LinkFault::None))
        fuzz::Fail("figures exactly when there is no fault", fuzz::Escaped(fragment));
    if (!reading.figures)
        return;
    CheckSound(*reading.figures, fragment);
    CheckRoundTrip(*reading.figures, fragment);
}

bool SameNumber(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    if (std::isnan(*a) || std::isnan(*b))
        return std::isnan(*a) && std::isnan(*b) && std::signbit(*a) == std::signbit(*b);
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

void CheckLinkableText(std::string_view text)
{
    const std::string linkable = ui::LinkableText(text);
    if (!IsSoundValue(LinkValueKind::Text, linkable))
        fuzz::Fail("a linkable text is sound", fuzz::Escaped(text) + " -> " + fuzz::Escaped(linkable));
    if (!SameNumber(calc::ReadNumber(text), calc::ReadNumber(linkable)))
        fuzz::Fail("a linkable text gives the same number", fuzz::Escaped(text) + " -> " + fuzz::Escaped(linkable));
}

// Figures drawn from the input: some of the keys in any order, each once,
// with values of their kind.
ui::LinkFigures FiguresFrom(FuzzedDataProvider& in)
{
    ui::LinkFigures figures;
    if (in.ConsumeBool())
        figures.tab = in.ConsumeIntegralInRange(0, Shape().tabs - 1);
    std::vector<ui::LinkKey> keys = Shape().keys;
    while (!keys.empty() && in.ConsumeBool()) {
        const std::size_t index = in.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1);
        const ui::LinkKey key = keys[index];
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
        std::string value;
        if (key.kind == LinkValueKind::Flag)
            value = in.ConsumeBool() ? "1" : "0";
        else
            value = ui::LinkableText(in.ConsumeRandomLengthString(500));
        if (key.kind == LinkValueKind::Item && value.empty())
            value = "x";
        figures.figures.push_back({key.key, value});
    }
    return figures;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(text);
    CheckLinkableText(text);
    FuzzedDataProvider in(data, size);
    const ui::LinkFigures figures = FiguresFrom(in);
    CheckRoundTrip(figures, text);
    return 0;
}
