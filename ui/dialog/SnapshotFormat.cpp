/*
 * Writes a run's dialogs, controls, model fields and focus as line-based text, and reads it back
 * against a RunShape. The header holds a hash of the shape's own text form, so a snapshot read
 * with another shape, format number or program version is refused. The last line holds the body's
 * length and FNV-1a hash. Writer only appends, while Reader consumes items in place. Decoding
 * checks that last line first, then reads the body strictly in the shape's order and fails at the
 * first mismatch.
 */
#include "ui/dialog/SnapshotFormat.h"

#include "ui/dialog/Fnv1a.h"
#include "ui/dialog/Utf8.h"

#include <algorithm>
#include <limits>

namespace ui {
namespace {

constexpr std::string_view kMagic = "quorin-run";

// The letter written for each control kind, both in snapshot lines and in the signature; reading
// expects the same letter back.
char LetterOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
        return 's';
    case ControlKind::Icon:
        return 'i';
    case ControlKind::Edit:
        return 'e';
    case ControlKind::PushButton:
        return 'b';
    case ControlKind::CheckBox:
        return 'x';
    case ControlKind::ComboBox:
        return 'c';
    case ControlKind::TabControl:
        return 't';
    }
    return '?';
}

char LetterOf(FieldKind kind)
{
    return kind == FieldKind::Double ? 'd' : 'i';
}

// Static and icon controls are refused as the focus place when reading.
bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::Icon;
}

// Always 16 lower-case digits, most significant first and zero-padded: 255 gives 00000000000000ff,
// the one form Reader::Hex16 accepts.
std::string Hex16(std::uint64_t value)
{
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i) {
        hex[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    }
    return hex;
}

// ---------------------------------------------------------------------------
// Writing

class Writer {
public:
    void Word(std::string_view word) { m_text += word; }
    void Letter(char letter) { m_text += letter; }
    void Space() { m_text += ' '; }
    void Number(long long number) { m_text += std::to_string(number); }
    void Flag(bool flag) { m_text += flag ? '1' : '0'; }
    // The text is prefixed by its byte length, so it may hold blanks and line feeds: "a b" is
    // written 3:a b.
    void Text(std::string_view text)
    {
        Number(static_cast<long long>(text.size()));
        m_text += ':';
        m_text += text;
    }
    void EndLine() { m_text += '\n'; }
    std::string& Written() { return m_text; }

private:
    std::string m_text;
};

// Writes one control line with its id, kind letter, enabled flag and the kind's extra values. A
// combo box's items follow on item lines, so an enabled list of "a" and "b" with item 0 selected
// gives the lines control 5 c 1 0 2, item 1:a and item 1:b.
void WriteControl(Writer& out, const ControlState& control)
{
    out.Word("control ");
    out.Number(control.id);
    out.Space();
    out.Letter(LetterOf(control.kind));
    out.Space();
    out.Flag(control.enabled);
    switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::Edit:
        out.Space();
        out.Text(control.text);
        break;
    case ControlKind::CheckBox:
        out.Space();
        out.Flag(control.checked);
        break;
    case ControlKind::ComboBox:
        out.Space();
        out.Number(control.selection);
        out.Space();
        out.Number(static_cast<long long>(control.items.size()));
        for (const std::string& item : control.items) {
            out.EndLine();
            out.Word("item ");
            out.Text(item);
        }
        break;
    case ControlKind::TabControl:
        out.Space();
        out.Number(control.selection);
        break;
    case ControlKind::PushButton:
    case ControlKind::Icon:
        break;
    }
    out.EndLine();
}

// Doubles are written as their raw 64 bits in hex, so a NaN payload and a negative zero come back
// exactly; integers are written in decimal.
void WriteField(Writer& out, std::string_view name, const FieldValue& field)
{
    out.Word("field ");
    out.Word(name);
    out.Space();
    out.Letter(LetterOf(field.kind));
    out.Space();
    if (field.kind == FieldKind::Double)
        out.Word(Hex16(field.doubleBits));
    else
        out.Number(field.integer);
    out.EndLine();
}

const DialogShape* ShapeOfDialog(const RunShape& shape, int id)
{
    const auto found = std::find_if(shape.dialogs.begin(), shape.dialogs.end(),
                                    [id](const DialogShape& dialog) { return dialog.id == id; });
    return found == shape.dialogs.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------------------
// Reading: each call takes one item at the reading place and moves past it,
// or fails and leaves the place where it was.

class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    // True only once every byte is consumed; decoding asks this after the focus line, so trailing
    // bytes fail.
    bool AtEnd() const { return m_at == m_text.size(); }

    bool Literal(std::string_view literal)
    {
        if (m_text.substr(m_at, literal.size()) != literal)
            return false;
        m_at += literal.size();
        return true;
    }
    bool Space() { return Literal(" "); }
    bool EndLine() { return Literal("\n"); }

    // Everything up to the next blank or line feed; never empty.
    std::optional<std::string_view> Word()
    {
        const std::size_t end = std::min(m_text.find_first_of(" \n", m_at), m_text.size());
        if (end == m_at)
            return std::nullopt;
        const std::string_view word = m_text.substr(m_at, end - m_at);
        m_at = end;
        return word;
    }

    // A decimal number between the bounds, as the program writes it: a minus
    // sign only before a number other than 0, no plus sign, no leading zero.
    std::optional<long long> Number(long long min, long long max)
    {
        std::size_t at = m_at;
        const bool negative = at < m_text.size() && m_text[at] == '-';
        if (negative)
            ++at;
        const std::size_t digitsStart = at;
        long long magnitude = 0;
        // At most 11 digits are taken; a 12th makes continues true and fails, so magnitude stays
        // below 10^11 and cannot overflow.
        while (at < m_text.size() && at - digitsStart < 11 && m_text[at] >= '0' && m_text[at] <= '9')
            magnitude = magnitude * 10 + (m_text[at++] - '0');
        const std::size_t digits = at - digitsStart;
        const bool continues = at < m_text.size() && m_text[at] >= '0' && m_text[at] <= '9';
        // Empty digits, "007" and "-0" all fail; the place only moves after every check passes.
        if (digits == 0 || continues || (digits > 1 && m_text[digitsStart] == '0') || (negative && magnitude == 0))
            return std::nullopt;
        const long long number = negative ? -magnitude : magnitude;
        if (number < min || number > max)
            return std::nullopt;
        m_at = at;
        return number;
    }

    std::optional<bool> Flag()
    {
        if (Literal("0"))
            return false;
        if (Literal("1"))
            return true;
        return std::nullopt;
    }

    // Sixteen lower-case hex digits.
    std::optional<std::uint64_t> Hex16()
    {
        // m_at never passes the end, so this difference cannot wrap; fewer than 16 bytes left
        // fails at once.
        if (m_text.size() - m_at < 16)
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 16; ++i) {
            const char digit = m_text[m_at + i];
            if (digit >= '0' && digit <= '9')
                value = (value << 4) | static_cast<std::uint64_t>(digit - '0');
            else if (digit >= 'a' && digit <= 'f')
                value = (value << 4) | static_cast<std::uint64_t>(digit - 'a' + 10);
            else
                return std::nullopt;
        }
        m_at += 16;
        return value;
    }

    // A length, a colon and that many bytes of well-formed UTF-8.
    std::optional<std::string> Text()
    {
        const std::size_t start = m_at;
        // A length of 0 reads "0:" and gives an empty string; a length beyond
        // kMaxSnapshotTextBytes fails.
        const std::optional<long long> length = Number(0, static_cast<long long>(kMaxSnapshotTextBytes));
        if (!length || !Literal(":") || m_text.size() - m_at < static_cast<std::size_t>(*length)) {
            m_at = start;
            return std::nullopt;
        }
        const std::string_view text = m_text.substr(m_at, static_cast<std::size_t>(*length));
        // Checked on exactly the counted bytes, so a length that cuts a multibyte character fails.
        if (!IsValidUtf8(text)) {
            m_at = start;
            return std::nullopt;
        }
        m_at += text.size();
        return std::string(text);
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// The state of a control of this shape, all of it on its lines.
std::optional<ControlState> ReadControl(Reader& in, const ControlShape& shape)
{
    // Id and kind come from the shape; the text must repeat them.
    ControlState control{.id = shape.id, .kind = shape.kind};
    const std::string kind(1, LetterOf(shape.kind));
    const std::optional<long long> id = in.Literal("control ") ? in.Number(kIntMin, kIntMax) : std::nullopt;
    // A missing "control " leaves id empty, and an empty optional never equals shape.id, so both
    // cases fail here.
    if (id != shape.id || !in.Space() || !in.Literal(kind) || !in.Space())
        return std::nullopt;
    const std::optional<bool> enabled = in.Flag();
    if (!enabled)
        return std::nullopt;
    control.enabled = *enabled;
    switch (shape.kind) {
    case ControlKind::Static:
    case ControlKind::Edit: {
        std::optional<std::string> text = in.Space() ? in.Text() : std::nullopt;
        if (!text)
            return std::nullopt;
        control.text = std::move(*text);
        break;
    }
    case ControlKind::CheckBox: {
        const std::optional<bool> checked = in.Space() ? in.Flag() : std::nullopt;
        if (!checked)
            return std::nullopt;
        control.checked = *checked;
        break;
    }
    case ControlKind::ComboBox: {
        const auto maxItems = static_cast<long long>(kMaxListItems);
        // -1 means no selection, so the selection ranges from -1 to kMaxListItems - 1 and the
        // count from 0 to kMaxListItems.
        const std::optional<long long> selection = in.Space() ? in.Number(-1, maxItems - 1) : std::nullopt;
        const std::optional<long long> count = selection && in.Space() ? in.Number(0, maxItems) : std::nullopt;
        // The selection must lie below the count: with 3 items, 3 fails and -1 passes; with no
        // items only -1 passes.
        if (!count || *selection >= *count)
            return std::nullopt;
        control.selection = static_cast<int>(*selection);
        for (long long i = 0; i < *count; ++i) {
            // Each item sits on its own line, opened by the line feed that ends the previous one.
            std::optional<std::string> item = in.EndLine() && in.Literal("item ") ? in.Text() : std::nullopt;
            if (!item)
                return std::nullopt;
            control.items.push_back(std::move(*item));
        }
        break;
    }
    case ControlKind::TabControl: {
        // Bounded by the shape's tabs: with 4 tabs, 0 to 3 pass; with 0 tabs the bounds are 0 and
        // -1, and nothing passes.
        const std::optional<long long> selection = in.Space() ? in.Number(0, shape.tabs - 1) : std::nullopt;
        if (!selection)
            return std::nullopt;
        control.selection = static_cast<int>(*selection);
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::Icon:
        break;
    }
    if (!in.EndLine())
        return std::nullopt;
    return control;
}

std::optional<FieldValue> ReadField(Reader& in, const FieldShape& shape)
{
    const std::string kind(1, LetterOf(shape.kind));
    // Word stops at a blank or line feed, so a shape name holding one never matches; an empty Word
    // gives an empty optional and fails too.
    if (!in.Literal("field ") || in.Word() != shape.name || !in.Space() || !in.Literal(kind) || !in.Space())
        return std::nullopt;
    FieldValue field{.kind = shape.kind};
    if (shape.kind == FieldKind::Double) {
        const std::optional<std::uint64_t> bits = in.Hex16();
        if (!bits)
            return std::nullopt;
        field.doubleBits = *bits;
    } else {
        // Integer fields are read within int32 bounds, so anything wider fails before the cast.
        const std::optional<long long> integer
            = in.Number(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        if (!integer)
            return std::nullopt;
        field.integer = static_cast<std::int32_t>(*integer);
    }
    if (!in.EndLine())
        return std::nullopt;
    return field;
}

// Controls come first, then fields, each in exactly the shape's order; the text can neither
// reorder nor skip any.
std::optional<DialogState> ReadDialog(Reader& in, const DialogShape& shape)
{
    DialogState dialog{.id = shape.id};
    for (const ControlShape& controlShape : shape.controls) {
        std::optional<ControlState> control = ReadControl(in, controlShape);
        if (!control)
            return std::nullopt;
        dialog.controls.push_back(std::move(*control));
    }
    for (const FieldShape& fieldShape : shape.fields) {
        const std::optional<FieldValue> field = ReadField(in, fieldShape);
        if (!field)
            return std::nullopt;
        dialog.fields.push_back(*field);
    }
    return dialog;
}

// "focus none", or a control that can take the focus, of a dialog read.
bool ReadFocus(Reader& in, const RunShape& shape, RunSnapshot& snapshot)
{
    // The focus must name a dialog already read, and a control of that dialog's shape that can
    // take the focus.
    if (!in.Literal("focus "))
        return false;
    if (in.Literal("none"))
        return in.EndLine();
    const std::optional<long long> dialogId = in.Number(kIntMin, kIntMax);
    const std::optional<long long> controlId = dialogId && in.Space() ? in.Number(kIntMin, kIntMax) : std::nullopt;
    if (!controlId || !in.EndLine())
        return false;
    // A dialog the shape has but the snapshot left out cannot hold the focus.
    const bool made = std::any_of(snapshot.dialogs.begin(), snapshot.dialogs.end(),
                                  [&](const DialogState& dialog) { return dialog.id == *dialogId; });
    const DialogShape* dialog = made ? ShapeOfDialog(shape, static_cast<int>(*dialogId)) : nullptr;
    if (!dialog)
        return false;
    const bool focusable
        = std::any_of(dialog->controls.begin(), dialog->controls.end(), [&](const ControlShape& control) {
              return control.id == *controlId && TakesFocus(control.kind);
          });
    if (!focusable)
        return false;
    snapshot.focus = FocusPlace{static_cast<int>(*dialogId), static_cast<int>(*controlId)};
    return true;
}

std::optional<RunSnapshot> ReadBody(std::string_view body, const RunShape& shape)
{
    Reader in(body);
    // The header repeats the magic word, format, program version and signature; the signature is
    // recomputed from the caller's shape, so any change to the shape fails here.
    const bool header = in.Literal(kMagic) && in.Space() && in.Number(0, kIntMax) == kSnapshotFormat && in.Space()
        && in.Word() == shape.programVersion && in.Space() && in.Hex16() == SignatureOf(shape) && in.EndLine();
    if (!header)
        return std::nullopt;
    RunSnapshot snapshot;
    // The dialogs in the shape's order, each at most once, the first always.
    std::size_t next = 0;
    while (in.Literal("dialog ")) {
        const std::optional<long long> id = in.Number(kIntMin, kIntMax);
        if (!id || !in.EndLine())
            return std::nullopt;
        // next only moves forward, so with shape ids 1, 2 and 3 the order 1, 3 passes, but 1, 3, 2
        // fails because next has already passed 2.
        while (next < shape.dialogs.size() && shape.dialogs[next].id != *id)
            ++next;
        // This also fails when the first dialog read is not the shape's first.
        if (next == shape.dialogs.size() || (snapshot.dialogs.empty() && next != 0))
            return std::nullopt;
        std::optional<DialogState> dialog = ReadDialog(in, shape.dialogs[next++]);
        if (!dialog)
            return std::nullopt;
        snapshot.dialogs.push_back(std::move(*dialog));
    }
    if (snapshot.dialogs.empty() || !ReadFocus(in, shape, snapshot) || !in.AtEnd())
        return std::nullopt;
    return snapshot;
}

} // namespace

// Hashes a text form of the shape: the magic word, format and program version, then in order each
// dialog's id, each control's id, kind and tab count, and each field's name and kind. A change to
// any of these changes the hashed text.
std::uint64_t SignatureOf(const RunShape& shape)
{
    Writer out;
    out.Word(kMagic);
    out.Space();
    out.Number(kSnapshotFormat);
    out.Space();
    out.Word(shape.programVersion);
    out.EndLine();
    for (const DialogShape& dialog : shape.dialogs) {
        out.Word("dialog ");
        out.Number(dialog.id);
        out.EndLine();
        for (const ControlShape& control : dialog.controls) {
            out.Word("control ");
            out.Number(control.id);
            out.Space();
            out.Letter(LetterOf(control.kind));
            out.Space();
            out.Number(control.tabs);
            out.EndLine();
        }
        for (const FieldShape& field : dialog.fields) {
            out.Word("field ");
            out.Word(field.name);
            out.Space();
            out.Letter(LetterOf(field.kind));
            out.EndLine();
        }
    }
    return Fnv1a64(out.Written());
}

// Writes the header with the shape's signature, each dialog's control and field lines, the focus
// line and a trailer covering everything before it.
std::string EncodeRunSnapshot(const RunSnapshot& snapshot, const RunShape& shape)
{
    Writer out;
    out.Word(kMagic);
    out.Space();
    out.Number(kSnapshotFormat);
    out.Space();
    out.Word(shape.programVersion);
    out.Space();
    out.Word(Hex16(SignatureOf(shape)));
    out.EndLine();
    for (const DialogState& dialog : snapshot.dialogs) {
        out.Word("dialog ");
        out.Number(dialog.id);
        out.EndLine();
        for (const ControlState& control : dialog.controls)
            WriteControl(out, control);
        const DialogShape* dialogShape = ShapeOfDialog(shape, dialog.id);
        for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
            // A field past the end of the shape's list, or of a dialog the shape lacks, is written
            // with the name ?.
            const bool named = dialogShape && i < dialogShape->fields.size();
            WriteField(out, named ? std::string_view(dialogShape->fields[i].name) : "?", dialog.fields[i]);
        }
    }
    out.Word("focus ");
    if (snapshot.focus) {
        out.Number(snapshot.focus->dialogId);
        out.Space();
        out.Number(snapshot.focus->controlId);
    } else {
        out.Word("none");
    }
    out.EndLine();

    std::string& text = out.Written();
    // The length and checksum cover the text through the focus line; the trailer line itself is
    // outside them.
    const std::uint64_t checksum = Fnv1a64(text);
    text += "end " + std::to_string(text.size()) + ' ' + Hex16(checksum) + '\n';
    // Moves the buffer out of the Writer instead of copying it.
    return std::move(text);
}

std::optional<RunSnapshot> DecodeRunSnapshot(std::string_view text, const RunShape& shape)
{
    // A final line feed is required, and at least two bytes, so the search below can start before
    // it.
    if (text.size() < 2 || text.size() > kMaxSnapshotBytes || text.back() != '\n')
        return std::nullopt;
    // The last line holds the length and checksum of all before it.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2);
    if (lastLine == std::string_view::npos)
        return std::nullopt;
    // The body keeps its last line feed, which matches the text the encoder hashed.
    const std::string_view body = text.substr(0, lastLine + 1);
    Reader end(text.substr(lastLine + 1));
    // The trailer must give exactly the body's length and hash, and must end the text.
    const bool intact = end.Literal("end ")
        && end.Number(0, static_cast<long long>(kMaxSnapshotBytes)) == static_cast<long long>(body.size())
        && end.Space() && end.Hex16() == Fnv1a64(body) && end.EndLine() && end.AtEnd();
    if (!intact)
        return std::nullopt;
    return ReadBody(body, shape);
}

} // namespace ui
