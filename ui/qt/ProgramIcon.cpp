#include "ui/qt/ProgramIcon.h"

#include "res/icon/IconPixels.h"

#include <QImage>
#include <QPixmap>

namespace ui {

QIcon ProgramIcon()
{
    // The pixels were decoded from the PNG files at build time, so no image
    // reader, image plug-in or PNG library is needed to show the icon.
    QIcon icon;
    for (const res::icon::IconPixels& image : res::icon::kSizes) {
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

} // namespace ui
