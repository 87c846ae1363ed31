#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The kinds of a dialog's model fields: the figures, and the integer results.
enum class FieldKind { Double, Int32 };

// A field as a dialog lists it: its name and kind.
struct FieldShape {
    std::string name = {};
    FieldKind kind = FieldKind::Double;

    bool operator==(const FieldShape&) const = default;
};

// A field's value, exactly: a double's 64 bits (a NaN's payload and the sign
// of a zero included), or a 32-bit integer.
struct FieldValue {
    FieldKind kind = FieldKind::Double;
    std::uint64_t doubleBits = 0;
    std::int32_t integer = 0;

    bool operator==(const FieldValue&) const = default;
};

// One walk over a dialog's model fields (Dialog::ExchangeFields), which
// lists each field with a call, always in the same order. Taking, it notes
// each field's name, kind and value; putting, it sets each field to the next
// of the values given, when that is of the field's kind.
class FieldList {
public:
    // Takes the fields' values.
    FieldList() = default;
    // Puts these values into the fields.
    explicit FieldList(std::span<const FieldValue> values);

    void Double(std::string_view name, double& field);
    void Int32(std::string_view name, std::int32_t& field);
    // An array of figures, listed as name[0], name[1] and so on.
    void Doubles(std::string_view name, std::span<double> fields);

    // The fields listed, and when taking their values, in order.
    const std::vector<FieldShape>& Shapes() const { return m_shapes; }
    const std::vector<FieldValue>& Values() const { return m_values; }

private:
    // The value to put into the next field, when there is one of its kind.
    const FieldValue* Next(FieldKind kind);

    bool m_putting = false;
    std::span<const FieldValue> m_toPut;
    std::vector<FieldShape> m_shapes;
    std::vector<FieldValue> m_values;
};

} // namespace ui
