#include "ui/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>

namespace ui {
namespace {

// value * numerator / denominator rounded to the nearest whole number.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

} // namespace

QFont DialogFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic"),
                      QStringLiteral("Noto Sans CJK KR")});
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const DialogUnitRect& rect, BaseUnits units)
{
    const int left = MulDiv(rect.x, units.x, 4);
    const int top = MulDiv(rect.y, units.y, 8);
    const int right = MulDiv(rect.x + rect.width, units.x, 4);
    const int bottom = MulDiv(rect.y + rect.height, units.y, 8);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace ui
