/*
 * Walks a dialog's model fields once, either taking each one's shape and exact value or, when
 * built with values, putting those values back. Every field call appends its shape first, so the
 * shape count picks the value meant for it; a missing value or one of another kind leaves the
 * field unchanged.
 */
#include "ui/dialog/FieldList.h"

#include "calc/DoubleBits.h"

namespace ui {

FieldList::FieldList(std::span<const FieldValue> values)
    : m_putting(true)
    , m_toPut(values)
{
}

const FieldValue* FieldList::Next(FieldKind kind)
{
    // The shape is already appended, so the third field sees size 3 and index 2.
    const std::size_t index = m_shapes.size() - 1;
    if (index >= m_toPut.size() || m_toPut[index].kind != kind)
        return nullptr;
    return &m_toPut[index];
}

void FieldList::Double(std::string_view name, double& field)
{
    m_shapes.push_back({std::string(name), FieldKind::Double});
    if (!m_putting)
        m_values.push_back({.kind = FieldKind::Double, .doubleBits = calc::BitsOf(field)});
    else if (const FieldValue* value = Next(FieldKind::Double))
        field = calc::DoubleFromBits(value->doubleBits);
}

void FieldList::Int32(std::string_view name, std::int32_t& field)
{
    m_shapes.push_back({std::string(name), FieldKind::Int32});
    if (!m_putting)
        m_values.push_back({.kind = FieldKind::Int32, .integer = field});
    else if (const FieldValue* value = Next(FieldKind::Int32))
        field = value->integer;
}

void FieldList::Doubles(std::string_view name, std::span<double> fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        Double(std::string(name) + '[' + std::to_string(i) + ']', fields[i]);
}

} // namespace ui
