// Fuzz target: the reader of kept runs (ui/dialog/SnapshotFormat).
//
// Each input is read three ways, against a shape like the program's (a
// main window with a tab control and three pages of every kind of control
// and both kinds of field):
//   - as it is, so that cut, changed and foreign texts meet the length and
//     checksum checks;
//   - resealed: its last line, when that is an "end" line, replaced by one
//     with the right length and checksum, so that the reading of all before
//     it is fuzzed too;
//   - as the bytes of a run to write: dialogs, texts, lists, selections,
//     field bits and focus drawn from the input.
// Properties: reading never fails badly (the sanitizers watch); what reads
// is sound by the shape, checked here on its own terms; and what reads
// writes back byte for byte, while any sound run written reads back the
// same.
//
// QUORIN_FUZZ_WRITE_SEEDS=<folder> writes the seed corpus (valid runs of
// this shape) into the folder instead of fuzzing.

#include "FuzzCheck.h"
#include "ui/dialog/Fnv1a.h"
#include "ui/dialog/SnapshotFormat.h"
#include "ui/dialog/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ui::ControlKind;
using ui::FieldKind;

const ui::RunShape& Shape()
{
    static const ui::RunShape shape{
        .programVersion = "fuzz-1",
        .dialogs = {
            {.id = 11, .controls = {{1049, ControlKind::TabControl, 3}}},
            {.id = 9,
             .controls = {{1035, ControlKind::Edit},
                          {1036, ControlKind::Edit},
                          {1046, ControlKind::PushButton},
                          {1000, ControlKind::CheckBox},
                          {1001, ControlKind::CheckBox},
                          {1008, ControlKind::Static}},
             .fields = {{"m_critRate", FieldKind::Double}, {"m_results[0]", FieldKind::Double}}},
            {.id = 10,
             .controls = {{1050, ControlKind::ComboBox},
                          {1051, ControlKind::ComboBox},
                          {1035, ControlKind::Edit},
                          {1123, ControlKind::Static}},
             .fields = {{"m_statAttack", FieldKind::Double}, {"m_attackResult", FieldKind::Int32}}},
            {.id = 135,
             .controls = {{1124, ControlKind::ComboBox}, {1035, ControlKind::Edit}, {7, ControlKind::Icon}},
             .fields = {{"m_skillPercent", FieldKind::Double}, {"m_statPercentResult", FieldKind::Int32}}},
        }};
    return shape;
}

bool HasText(ControlKind kind)
{
    return kind == ControlKind::Static || kind == ControlKind::Edit;
}

bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::Icon;
}

bool IsSoundText(const std::string& text)
{
    return text.size() <= ui::kMaxSnapshotTextBytes && ui::IsValidUtf8(text);
}

// What a run read from outside must be, checked apart from the reader.
void CheckSound(const ui::RunSnapshot& run, std::string_view input)
{
    const ui::RunShape& shape = Shape();
    const auto fail = [&](std::string_view what) { fuzz::Fail(what, fuzz::Escaped(input)); };
    if (run.dialogs.empty() || run.dialogs.front().id != shape.dialogs.front().id)
        fail("the main window is not first");
    std::size_t next = 0;
    for (const ui::DialogState& dialog : run.dialogs) {
        while (next < shape.dialogs.size() && shape.dialogs[next].id != dialog.id)
            ++next;
        if (next == shape.dialogs.size())
            fail("a dialog twice, out of order or unknown");
        const ui::DialogShape& dialogShape = shape.dialogs[next++];
        if (dialog.controls.size() != dialogShape.controls.size() || dialog.fields.size() != dialogShape.fields.size())
            fail("controls or fields missing or extra");
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const ui::ControlState& control = dialog.controls[i];
            const ui::ControlShape& controlShape = dialogShape.controls[i];
            if (control.id != controlShape.id || control.kind != controlShape.kind)
                fail("a control of another number or kind");
            if (HasText(control.kind) ? !IsSoundText(control.text) : !control.text.empty())
                fail("a text that is not sound, or where none belongs");
            if (control.kind == ControlKind::ComboBox) {
                if (control.items.size() > ui::kMaxListItems
                    || !std::all_of(control.items.begin(), control.items.end(), IsSoundText))
                    fail("a list too long or with an item that is not sound");
                if (control.selection < -1 || control.selection >= static_cast<int>(control.items.size()))
                    fail("a list's selection outside it");
            } else if (!control.items.empty()) {
                fail("items of a control that has no list");
            }
            if (control.kind == ControlKind::TabControl
                && (control.selection < 0 || control.selection >= controlShape.tabs))
                fail("a tab that is not there");
        }
        for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
            if (dialog.fields[i].kind != dialogShape.fields[i].kind)
                fail("a field of another kind");
        }
    }
    if (run.focus) {
        const auto dialog = std::find_if(run.dialogs.begin(), run.dialogs.end(),
                                         [&](const ui::DialogState& made) { return made.id == run.focus->dialogId; });
        const bool takesFocus = dialog != run.dialogs.end()
            && std::any_of(dialog->controls.begin(), dialog->controls.end(), [&](const ui::ControlState& control) {
                                    return control.id == run.focus->controlId && TakesFocus(control.kind);
                                });
        if (!takesFocus)
            fail("the focus on what cannot take it");
    }
}

void CheckRead(std::string_view text)
{
    const std::optional<ui::RunSnapshot> run = ui::DecodeRunSnapshot(text, Shape());
    if (!run)
        return;
    CheckSound(*run, text);
    if (ui::EncodeRunSnapshot(*run, Shape()) != text)
        fuzz::Fail("what reads writes back the same", fuzz::Escaped(text));
}

// The text with a right "end" line for all before its last "end" line.
std::string Resealed(std::string_view text)
{
    std::string body(text);
    const std::size_t lastLine = body.rfind("\nend ");
    if (lastLine != std::string::npos)
        body.erase(lastLine + 1);
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(ui::Fnv1a64(body)));
    return body + "end " + std::to_string(body.size()) + ' ' + checksum + '\n';
}

std::string SoundText(FuzzedDataProvider& in)
{
    return std::string(ui::FirstBytes(ui::ValidUtf8(in.ConsumeRandomLengthString(64)), ui::kMaxSnapshotTextBytes));
}

// A sound run of the shape, drawn from the input.
ui::RunSnapshot RunFrom(FuzzedDataProvider& in)
{
    ui::RunSnapshot run;
    for (const ui::DialogShape& dialogShape : Shape().dialogs) {
        if (!run.dialogs.empty() && !in.ConsumeBool())
            continue;
        ui::DialogState dialog{.id = dialogShape.id};
        for (const ui::ControlShape& controlShape : dialogShape.controls) {
            ui::ControlState control{.id = controlShape.id, .kind = controlShape.kind, .enabled = in.ConsumeBool()};
            if (HasText(control.kind))
                control.text = SoundText(in);
            if (control.kind == ControlKind::CheckBox)
                control.checked = in.ConsumeBool();
            if (control.kind == ControlKind::ComboBox) {
                for (int count = in.ConsumeIntegralInRange(0, 4); count > 0; --count)
                    control.items.push_back(SoundText(in));
                control.selection = in.ConsumeIntegralInRange(-1, static_cast<int>(control.items.size()) - 1);
            }
            if (control.kind == ControlKind::TabControl)
                control.selection = in.ConsumeIntegralInRange(0, controlShape.tabs - 1);
            dialog.controls.push_back(std::move(control));
        }
        for (const ui::FieldShape& fieldShape : dialogShape.fields) {
            ui::FieldValue field{.kind = fieldShape.kind};
            if (field.kind == FieldKind::Double)
                field.doubleBits = in.ConsumeIntegral<std::uint64_t>();
            else
                field.integer = in.ConsumeIntegral<std::int32_t>();
            dialog.fields.push_back(field);
        }
        run.dialogs.push_back(std::move(dialog));
    }
    if (in.ConsumeBool()) {
        const ui::DialogState& dialog = run.dialogs[in.ConsumeIntegralInRange<std::size_t>(0, run.dialogs.size() - 1)];
        std::vector<int> focusable;
        for (const ui::ControlState& control : dialog.controls) {
            if (TakesFocus(control.kind))
                focusable.push_back(control.id);
        }
        if (!focusable.empty())
            run.focus
                = ui::FocusPlace{dialog.id, focusable[in.ConsumeIntegralInRange<std::size_t>(0, focusable.size() - 1)]};
    }
    return run;
}

void CheckWritten(FuzzedDataProvider& in)
{
    const ui::RunSnapshot run = RunFrom(in);
    const std::string text = ui::EncodeRunSnapshot(run, Shape());
    if (ui::DecodeRunSnapshot(text, Shape()) != run)
        fuzz::Fail("a sound run written reads back the same", fuzz::Escaped(text));
}

// A run as the program would keep it: every dialog, readable texts, lists,
// both kinds of field and the focus on a page.
ui::RunSnapshot ReadableRun()
{
    using State = ui::ControlState;
    const auto field = [](double value) {
        return ui::FieldValue{.kind = FieldKind::Double, .doubleBits = std::bit_cast<std::uint64_t>(value)};
    };
    return {
        .dialogs
        = {{.id = 11, .controls = {State{.id = 1049, .kind = ControlKind::TabControl, .selection = 1}}},
           {.id = 9,
            .controls = {State{.id = 1035, .kind = ControlKind::Edit, .text = "55.5"},
                         State{.id = 1036, .kind = ControlKind::Edit, .text = "12abc \xF0\x9F\x98\x80"},
                         State{.id = 1046, .kind = ControlKind::PushButton},
                         State{.id = 1000, .kind = ControlKind::CheckBox, .checked = true},
                         State{.id = 1001, .kind = ControlKind::CheckBox, .enabled = false},
                         State{.id = 1008, .kind = ControlKind::Static, .text = "주스탯 +-nan(ind)"}},
            .fields = {field(55.5), field(-0.0)}},
           {.id = 10,
            .controls = {State{.id = 1050, .kind = ControlKind::ComboBox, .selection = 0, .items = {"제로", "히어로"}},
                         State{.id = 1051, .kind = ControlKind::ComboBox, .items = {}},
                         State{.id = 1035, .kind = ControlKind::Edit, .text = "5000"},
                         State{.id = 1123, .kind = ControlKind::Static, .text = "계산된 공격력(마력) : 92"}},
            .fields = {field(5000), {.kind = FieldKind::Int32, .integer = 92}}},
           {.id = 135,
            .controls
            = {State{.id = 1124, .kind = ControlKind::ComboBox, .selection = 1, .items = {"15", "16"}},
               State{.id = 1035, .kind = ControlKind::Edit, .text = ""}, State{.id = 7, .kind = ControlKind::Icon}},
            .fields = {field(16), {.kind = FieldKind::Int32, .integer = -100}}}},
        .focus = ui::FocusPlace{10, 1035}};
}

// The readable run, and runs drawn from a few fixed inputs: the main window
// alone, and more of everything from longer inputs of pseudo-random bytes.
void WriteSeeds(const char* folder)
{
    std::vector<std::string> texts{ui::EncodeRunSnapshot(ReadableRun(), Shape())};
    std::uint32_t state = 20240917;
    for (const std::size_t size : {0, 200, 800, 3000}) {
        std::string input;
        while (input.size() < size) {
            state = state * 1664525 + 1013904223;
            input += static_cast<char>(state >> 24);
        }
        FuzzedDataProvider in(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        texts.push_back(ui::EncodeRunSnapshot(RunFrom(in), Shape()));
    }
    int number = 0;
    for (const std::string& text : texts) {
        const std::string path = std::string(folder) + "/run_" + std::to_string(++number);
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* folder = std::getenv("QUORIN_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(text);
    CheckRead(Resealed(text));
    FuzzedDataProvider in(data, size);
    CheckWritten(in);
    return 0;
}
