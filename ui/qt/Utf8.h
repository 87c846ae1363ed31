#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

// The calculators and resources speak UTF-8; Qt speaks UTF-16.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

} // namespace ui
