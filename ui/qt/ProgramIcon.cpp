#include "ui/qt/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace ui {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        // Read as PNG outright: probing the format would load every image
        // plug-in installed just to ask it about the file.
        QImageReader reader(QStringLiteral(":/icon/quorin-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace ui
