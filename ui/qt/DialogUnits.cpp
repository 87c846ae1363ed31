/*
 * Qt side of dialog units: picks the Korean dialog font, measures its base units from the
 * measuring alphabet's width and the line height, and turns dialog-unit rectangles into Qt
 * rectangles.
 */
#include "ui/qt/DialogUnits.h"

#include "ui/qt/Utf8.h"

#include <QFontMetrics>
#include <QStringList>

namespace ui {

QFont DialogFont(int pointSize)
{
    QFont font;
    // Qt tries these families in order and uses the first one installed.
    font.setFamilies({QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic"),
                      QStringLiteral("Noto Sans CJK KR")});
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return BaseUnitsOf(metrics.horizontalAdvance(FromUtf8(kMeasuringAlphabet)), metrics.height());
}

QRect ToQRect(const DialogUnitRect& rect, BaseUnits units)
{
    const PixelRect pixels = ToPixels(rect, units);
    return QRect(pixels.x, pixels.y, pixels.width, pixels.height);
}

} // namespace ui
