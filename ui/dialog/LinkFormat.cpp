/*
 * Writes a run's figures as a link fragment and reads one back against a LinkShape. The encoder
 * joins the version, the optional tab, percent-encoded key=value pairs and the end marker with
 * '&'. The decoder splits on '&' and '=', decodes each value, checks it against its key's kind and
 * stops at the first fault. LinkableText cleans and cuts a text to what a Text value may hold.
 */
#include "ui/dialog/LinkFormat.h"

#include "calc/TextScan.h"
#include "ui/dialog/Utf8.h"

#include <algorithm>

namespace ui {
namespace {

// The URI unreserved characters, the only bytes the encoder writes as they are.
bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// What else a fragment may hold as it is, but the separators '&' and '='.
bool IsPlainInFragment(char c)
{
    // Anything else left unescaped, such as a blank, '#' or a non-ASCII byte, makes the value an
    // Encoding fault.
    return IsUnreserved(c) || std::string_view("!$'()*+,;:@/?").find(c) != std::string_view::npos;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string PercentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            // High nibble first: '/' (0x2F) becomes %2F, and each byte of a multibyte character is
            // encoded on its own.
            encoded += "0123456789ABCDEF"[byte >> 4];
            encoded += "0123456789ABCDEF"[byte & 0xF];
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            if (!IsPlainInFragment(text[at]))
                return std::nullopt;
            decoded += text[at];
            continue;
        }
        // Both digits must exist and be hex, in either case: "%4" at the end of the text, or
        // "%G1", fails.
        const int high = at + 1 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = at + 2 < text.size() ? HexValue(text[at + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        // Any byte can come out here, '&', '=' or NUL included; the caller checks the result for
        // UTF-8 validity.
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return decoded;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// With 3 tabs only "0", "1" and "2" pass; "10" or "-1" fail on size.
bool IsTabIndex(std::string_view value, int tabs)
{
    // One digit is enough for the program's tabs: no sign, no leading zero.
    return value.size() == 1 && value[0] >= '0' && value[0] - '0' < tabs;
}

bool IsAllowed(LinkValueKind kind, std::string_view value)
{
    switch (kind) {
    case LinkValueKind::Text:
        // Length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane
        // counts 2; Item differs only in refusing the empty value.
        return !HasControlCharacter(value) && Utf16Length(value) <= kMaxLinkTextUnits;
    case LinkValueKind::Flag:
        return value == "0" || value == "1";
    case LinkValueKind::Item:
        return !value.empty() && !HasControlCharacter(value) && Utf16Length(value) <= kMaxLinkTextUnits;
    }
    return false;
}

LinkReading Fault(LinkFault fault)
{
    return {std::nullopt, fault};
}

} // namespace

std::string EncodeFiguresLink(const LinkFigures& figures)
{
    std::string link(kLinkVersion);
    if (figures.tab) {
        link += '&';
        link += kLinkTabKey;
        link += '=' + std::to_string(*figures.tab);
    }
    for (const LinkFigure& figure : figures.figures)
        link += '&' + figure.key + '=' + PercentEncoded(figure.value);
    link += '&';
    link += kLinkEnd;
    return link;
}

LinkReading DecodeFiguresLink(std::string_view fragment, const LinkShape& shape)
{
    if (fragment.size() > kMaxLinkBytes)
        return Fault(LinkFault::TooLong);
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    const std::vector<std::string_view> parts = Split(fragment, '&');
    // Split always gives at least one part, so front() exists; an empty fragment fails here as
    // Version, while "v1" alone passes on to fail as CutShort.
    if (parts.front() != kLinkVersion)
        return Fault(LinkFault::Version);
    if (parts.size() < 2 || parts.back() != kLinkEnd)
        return Fault(LinkFault::CutShort);

    LinkFigures figures;
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        const std::vector<std::string_view> pair = Split(parts[i], '=');
        // An empty part from "&&", or a raw '=' inside a value, gives other than two pieces.
        if (pair.size() != 2)
            return Fault(LinkFault::Encoding);
        const std::string_view key = pair[0];
        const std::optional<std::string> value = PercentDecoded(pair[1]);
        // Keys are compared as written; only the value is percent-decoded and checked as UTF-8.
        if (!value || !IsValidUtf8(*value))
            return Fault(LinkFault::Encoding);
        // The tab key is handled before the shape's keys are searched, so a shape need not list
        // "t".
        if (key == kLinkTabKey) {
            if (figures.tab)
                return Fault(LinkFault::DuplicateKey);
            if (!IsTabIndex(*value, shape.tabs))
                return Fault(LinkFault::BadValue);
            figures.tab = (*value)[0] - '0';
            continue;
        }
        const auto known
            = std::find_if(shape.keys.begin(), shape.keys.end(), [&](const LinkKey& link) { return link.key == key; });
        if (known == shape.keys.end())
            return Fault(LinkFault::UnknownKey);
        // Duplicates are sought among the figures kept so far, so a second e1035 fails even with
        // the same value.
        const bool seen = std::any_of(figures.figures.begin(), figures.figures.end(),
                                      [&](const LinkFigure& figure) { return figure.key == key; });
        if (seen)
            return Fault(LinkFault::DuplicateKey);
        if (!IsAllowed(known->kind, *value))
            return Fault(LinkFault::BadValue);
        figures.figures.push_back({std::string(key), *value});
    }
    return {std::move(figures), LinkFault::None};
}

std::string LinkableText(std::string_view text)
{
    std::string linkable;
    const std::string valid = ValidUtf8(text);
    for (std::size_t at = 0; at < valid.size(); ++at) {
        const auto byte = static_cast<unsigned char>(valid[at]);
        // A C1 control (U+0080 to U+009F) is 0xC2 followed by 0x80 to 0x9F in UTF-8; both of its
        // bytes are replaced by a single U+FFFD.
        const bool c1 = byte == 0xC2 && at + 1 < valid.size() && static_cast<unsigned char>(valid[at + 1]) <= 0x9F;
        // Characters IsBlank accepts become a plain space; this test comes first, so they never
        // turn into U+FFFD.
        if (calc::IsBlank(valid[at])) {
            linkable += ' ';
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            linkable += "\xEF\xBF\xBD";
            at += c1 ? 1 : 0;
        } else {
            linkable += valid[at];
        }
    }
    // The cut comes after the replacements, each of which is one UTF-16 unit, like the character
    // it replaces.
    return std::string(FirstUtf16Units(linkable, kMaxLinkTextUnits));
}

} // namespace ui
