// The main window as Qt shows it: the top-level widget outside tools find,
// its icon and its close box. What the window does for the user (the tabs,
// the figures carried between them, the keys, the About box) is tested on
// every backend in tests/pages/.
#include "GuiTestSupport.h"

#include <QColorSpace>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTabBar>
#include <QTest>

namespace guitest {
namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, IsTheTopLevelWidgetCBackDlgCaptionedWithTheTitle)
{
    EXPECT_TRUE(Widget(Main()).isWindow());
    EXPECT_EQ(Widget(Main()).objectName(), "CBackDlg");
    EXPECT_EQ(Widget(Main()).windowTitle(), "모아셈");
    EXPECT_EQ(TabBar(Main())->count(), 3);
}

// The icon is built into the program as pixels; they must be the PNG files'
// pixels, in every size the desktop may ask for.
TEST_F(MainWindow, WindowIconIsThePngIconInEverySize)
{
    // The icon comes after the first frame.
    QTRY_VERIFY(!Widget(Main()).windowIcon().isNull());
    const QIcon icon = Widget(Main()).windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    for (const QSize& size : sizes) {
        QImageReader reader(QStringLiteral(QUORIN_TEST_ICON_DIR "/quorin-%1.png").arg(size.width()), "png");
        const QImage png = reader.read();
        ASSERT_FALSE(png.isNull()) << reader.errorString().toStdString();
        // As a pixmap made straight from the PNG shows it; the colour space
        // that the file names is no part of the pixels.
        QImage expected = QPixmap::fromImage(png).toImage();
        expected.setColorSpace(QColorSpace());
        EXPECT_EQ(icon.pixmap(size).toImage(), expected) << size.width();
    }
}

TEST_F(MainWindow, CloseBoxEndsTheWindow)
{
    Widget(Main()).close();
    EXPECT_FALSE(Widget(Main()).isVisible());
    EXPECT_EQ(Widget(Main()).result(), ui::kIdCancel);
}

} // namespace
} // namespace guitest
