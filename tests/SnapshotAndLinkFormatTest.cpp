// The texts in which a run and its figures leave the program: a kept run and
// a figures link, their UTF-8 checks, checksum and field lists. The page
// tables (tests/pages/RunSnapshotTest.cpp, FiguresLinkTest.cpp) take them
// through the main window; these are the forms themselves.
#include "calc/DoubleBits.h"
#include "calc/NumberText.h"
#include "ui/dialog/FieldList.h"
#include "ui/dialog/Fnv1a.h"
#include "ui/dialog/LinkFormat.h"
#include "ui/dialog/SnapshotFormat.h"
#include "ui/dialog/Utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// Each row pairs a text with whether IsValidUtf8 accepts it. The valid rows reach the highest code
// point and the replacement character. The invalid rows are malformed in the ways their notes
// name, plus two lead bytes with no note.
TEST(Utf8, WellFormedTextsOnly)
{
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"12.5e3", true},
        {"제로 \xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\xEF\xBF\xBD", true}, // U+FFFD
        {"\xC0\xAE", false}, // an overlong '.'
        {"\xE0\x80\xAE", false}, // another
        {"\xED\xA0\x80", false}, // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\x80", false}, // a continuation alone
        {"\xEC\xA0", false}, // cut short
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFF", false},
    };
    // The rows carry no names, so the text is printed on a failure to show which row broke.
    for (const auto& test : cases)
        EXPECT_EQ(ui::IsValidUtf8(test.text), test.valid) << testing::PrintToString(test.text);
}

TEST(Utf8, MalformedBytesAreMadeReplacementCharacters)
{
    // The literals are split so that '2' is not read as one more hex digit of the escape before
    // it. The expected text shows each byte of a malformed sequence becoming its own U+FFFD, even
    // both bytes of the sequence cut short.
    EXPECT_EQ(ui::ValidUtf8("1\xC0\xAE"
                            "2\xEC\xA0"),
              "1\xEF\xBF\xBD\xEF\xBF\xBD"
              "2\xEF\xBF\xBD\xEF\xBF\xBD");
    // Well-formed text, Hangul included, comes back unchanged.
    EXPECT_EQ(ui::ValidUtf8("제로"), "제로");
}

TEST(Utf8, TextsAreMeasuredAndCutAsEditBoxesCountThem)
{
    const std::string text = "a제\xF0\x9F\x98\x80z"; // 1, 1, 2 and 1 UTF-16 units; 1, 3, 4 and 1 bytes
    // The emoji needs a surrogate pair, so 1 + 1 + 2 + 1 = 5 units.
    EXPECT_EQ(ui::Utf16Length(text), 5u);
    // Keeping 3 units would split the emoji's pair, so only 'a' and the syllable (2 units) are
    // kept. At 4 units the whole emoji fits.
    EXPECT_EQ(ui::FirstUtf16Units(text, 3), "a제");
    EXPECT_EQ(ui::FirstUtf16Units(text, 4), "a제\xF0\x9F\x98\x80");
    // The byte cut also keeps whole characters only. 7 bytes would end inside the 4-byte emoji (1
    // + 3 + 4 = 8), so the cut stops after 4 bytes.
    EXPECT_EQ(ui::FirstBytes(text, 7), "a제");
    EXPECT_EQ(ui::FirstBytes(text, 8), "a제\xF0\x9F\x98\x80");
    // The tab counts as a control character. So does the two-byte U+0085, which shows the check
    // works on code points, not single bytes.
    EXPECT_TRUE(ui::HasControlCharacter("1\t2"));
    EXPECT_TRUE(ui::HasControlCharacter("\xC2\x85")); // U+0085
    EXPECT_FALSE(ui::HasControlCharacter("\xC2\xA0")); // U+00A0
}

TEST(Fnv1a64, KnownValues)
{
    // The empty text gives the 64-bit FNV offset basis, the value the hash starts from before any
    // byte.
    EXPECT_EQ(ui::Fnv1a64(""), 0xCBF29CE484222325u);
    EXPECT_EQ(ui::Fnv1a64("a"), 0xAF63DC4C8601EC8Cu);
    EXPECT_EQ(ui::Fnv1a64("foobar"), 0x85944171F73967E8u);
}

// One Exchange both records the fields into a list and reads them back from it, depending on how
// that list was built.
struct Fields {
    double figure = 0;
    std::array<double, 2> results{};
    std::int32_t result = 0;

    // The order of these calls fixes the order of the list's entries. The array is recorded as one
    // entry per element, named with its index.
    void Exchange(ui::FieldList& fields)
    {
        fields.Double("m_figure", figure);
        fields.Doubles("m_results", results);
        fields.Int32("m_result", result);
    }
};

TEST(FieldList, TakesAndPutsEveryFieldBitForBit)
{
    // -0.0 and a NaN with a payload show that values travel as bits. Arithmetic or a comparison
    // would lose the sign or the payload.
    Fields from{.figure = -0.0, .results = {0.1, calc::DoubleFromBits(0x7FF8'0000'0000'0123)}, .result = -100};
    ui::FieldList taken;
    from.Exchange(taken);
    const std::vector<ui::FieldShape> shapes{{"m_figure", ui::FieldKind::Double},
                                             {"m_results[0]", ui::FieldKind::Double},
                                             {"m_results[1]", ui::FieldKind::Double},
                                             {"m_result", ui::FieldKind::Int32}};
    // The shapes list names and kinds only, so two runs of the same Exchange can be compared
    // without their values.
    EXPECT_EQ(taken.Shapes(), shapes);

    Fields to;
    // A list built from values hands them out in the same order to the calls Exchange makes.
    ui::FieldList put(taken.Values());
    to.Exchange(put);
    EXPECT_EQ(calc::BitsOf(to.figure), 0x8000'0000'0000'0000u);
    // These are the bits of the double nearest to 0.1.
    EXPECT_EQ(calc::BitsOf(to.results[0]), 0x3FB9'9999'9999'999Au);
    EXPECT_EQ(calc::BitsOf(to.results[1]), 0x7FF8'0000'0000'0123u);
    EXPECT_EQ(to.result, -100);
}

TEST(FieldList, PutsNothingIntoAFieldOfAnotherKind)
{
    // A single Int32 value is offered to the first field, which is a Double.
    const std::vector<ui::FieldValue> values{{.kind = ui::FieldKind::Int32, .integer = 5}};
    Fields fields{.figure = 3};
    ui::FieldList put(values);
    fields.Exchange(put);
    // The mismatch leaves figure at 3 instead of converting 5 into it.
    EXPECT_EQ(fields.figure, 3);
}

// A small shape and a run of it, with the text the run is written as.
ui::RunShape SmallShape()
{
    // Dialog 1 holds one tab control with 2 tabs. Dialog 2 holds one control of each other kind
    // and two fields, so every line form of the text below appears.
    return {.programVersion = "9.9",
            .dialogs = {{.id = 1, .controls = {{10, ui::ControlKind::TabControl, 2}}},
                        {.id = 2,
                         .controls = {{20, ui::ControlKind::Edit},
                                      {21, ui::ControlKind::CheckBox},
                                      {22, ui::ControlKind::ComboBox},
                                      {23, ui::ControlKind::Static},
                                      {24, ui::ControlKind::PushButton}},
                         .fields = {{"m_x", ui::FieldKind::Double}, {"m_n", ui::FieldKind::Int32}}}}};
}

ui::RunSnapshot SmallRun()
{
    using ui::ControlKind;
    // The fields of each control map to its line. For example, check box 21, disabled and checked,
    // is written "x 0 1". The combo box writes its selection and item count, then one item line
    // per entry.
    return {.dialogs = {{.id = 1, .controls = {{.id = 10, .kind = ControlKind::TabControl, .selection = 1}}},
                        {.id = 2,
                         .controls = {{.id = 20, .kind = ControlKind::Edit, .text = "12abc"},
                                      {.id = 21, .kind = ControlKind::CheckBox, .enabled = false, .checked = true},
                                      {.id = 22, .kind = ControlKind::ComboBox, .selection = 1, .items = {"15", "16"}},
                                      {.id = 23, .kind = ControlKind::Static, .text = "결과 : 0"},
                                      {.id = 24, .kind = ControlKind::PushButton}},
                         .fields = {{.kind = ui::FieldKind::Double, .doubleBits = 0x8000'0000'0000'0000},
                                    {.kind = ui::FieldKind::Int32, .integer = -7}}}},
            .focus = ui::FocusPlace{2, 20}};
}

// The signature is the FNV-1a hash of the shape's own lines; the last line
// has the length and hash of all before it.
const std::string kSmallRunText = "quorin-run 1 9.9 2e820a11494ecc1a\n"
                                  "dialog 1\n"
                                  "control 10 t 1 1\n"
                                  "dialog 2\n"
                                  "control 20 e 1 5:12abc\n"
                                  "control 21 x 0 1\n"
                                  "control 22 c 1 1 2\n"
                                  "item 2:15\n"
                                  "item 2:16\n"
                                  "control 23 s 1 10:결과 : 0\n"
                                  "control 24 b 1\n"
                                  "field m_x d 8000000000000000\n"
                                  "field m_n i -7\n"
                                  "focus 2 20\n"
                                  "end 247 8dbb3a03bd3eec7f\n";

TEST(SnapshotFormat, WritesTheDocumentedText)
{
    // Texts are written with their length in bytes. For example, the static's text is 3 + 3 bytes
    // for the two syllables plus 4 ASCII bytes, giving "10:".
    EXPECT_EQ(ui::EncodeRunSnapshot(SmallRun(), SmallShape()), kSmallRunText);
}

TEST(SnapshotFormat, ReadsItBack)
{
    // Decoding with the shape the text was written with gives back an equal snapshot, so writing
    // then reading is a round trip.
    EXPECT_EQ(ui::DecodeRunSnapshot(kSmallRunText, SmallShape()), SmallRun());
}

TEST(SnapshotFormat, AnotherShapeReadsNothing)
{
    // Each shape differs from the one the text was written with in one point only. Each of them
    // makes decoding give nullopt.
    ui::RunShape otherVersion = SmallShape();
    otherVersion.programVersion = "9.10";
    ui::RunShape otherControl = SmallShape();
    // controls[4] of dialog 2 is push button 24.
    otherControl.dialogs[1].controls[4].kind = ui::ControlKind::CheckBox;
    ui::RunShape otherField = SmallShape();
    otherField.dialogs[1].fields[1].name = "m_m";
    ui::RunShape moreTabs = SmallShape();
    moreTabs.dialogs[0].controls[0].tabs = 3;
    for (const ui::RunShape& shape : {otherVersion, otherControl, otherField, moreTabs})
        EXPECT_EQ(ui::DecodeRunSnapshot(kSmallRunText, shape), std::nullopt);
}

TEST(LinkFormat, WritesValuesPercentEncoded)
{
    // The value holds a blank, '+', '&', '=' and '%'. Each of these is percent-encoded, so none
    // can end the value or start a new key.
    const ui::LinkFigures figures{.tab = 2, .figures = {{"e1035", " +1.5e3&x=%"}, {"a1050", "제로"}, {"e1000", "0"}}};
    // The text starts with "v1" and the tab as "t=", and ends with "&end". The Hangul value
    // becomes its six UTF-8 bytes as upper-case %XX.
    EXPECT_EQ(ui::EncodeFiguresLink(figures),
              "v1&t=2&e1035=%20%2B1.5e3%26x%3D%25&a1050=%EC%A0%9C%EB%A1%9C&e1000=0&end");
}

TEST(LinkFormat, ReadsPercentSignsOfEitherCaseAndWhatAFragmentMayHoldAsItIs)
{
    // The shape allows 3 tabs and one key that holds text.
    const ui::LinkShape shape{.tabs = 3, .keys = {{"e1035", ui::LinkValueKind::Text}}};
    // A leading '#' is accepted. A literal '+' stays a plus rather than becoming a blank, and the
    // parentheses pass unescaped. %2b and %2B both decode to '+'.
    const ui::LinkReading reading = ui::DecodeFiguresLink("#v1&e1035=+1.5e3(x)%2b%2B%ec%a0%9c&end", shape);
    ASSERT_TRUE(reading.figures);
    EXPECT_EQ(reading.figures->figures, (std::vector<ui::LinkFigure>{{"e1035", "+1.5e3(x)++제"}}));
    // The link has no "t=" entry, so no tab is read.
    EXPECT_EQ(reading.figures->tab, std::nullopt);
}

// What a link carries of an edit box reads as the same number: blanks stay
// blanks, other control characters and malformed bytes become U+FFFD, and
// only the 399 UTF-16 units that are read are kept.
TEST(LinkFormat, LinkableTextsGiveTheSameNumbers)
{
    // The literals are split so that '5' is not taken into the hex escape before it.
    const struct {
        std::string text;
        std::string linkable;
    } cases[] = {
        {"\t12\r", " 12 "},
        {"\x01"
         "5",
         "\xEF\xBF\xBD"
         "5"},
        {"5\xC2\x85", "5\xEF\xBF\xBD"},
        {"7\xFF", "7\xEF\xBF\xBD"},
        {std::string(450, '1'), std::string(399, '1')},
        {std::string(398, '2') + "\xF0\x9F\x98\x80", std::string(398, '2')},
    };
    for (const auto& test : cases) {
        // The last row shows the 399-unit cut keeping whole characters. 398 + 2 = 400 units, so
        // the emoji is dropped whole rather than split.
        EXPECT_EQ(ui::LinkableText(test.text), test.linkable) << testing::PrintToString(test.text);
        // ReadNumber gives the same result for the original and the linkable text, so whatever
        // LinkableText changes never alters the number read.
        EXPECT_EQ(calc::ReadNumber(ui::LinkableText(test.text)), calc::ReadNumber(test.text))
            << testing::PrintToString(test.text);
    }
}

} // namespace
