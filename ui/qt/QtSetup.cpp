/*
 * Start-up steps for Korean text: the dialogs' font becomes the application-wide font, Qt's Korean
 * catalogue is installed whatever the system's language, and the font database is checked for a
 * font with Korean glyphs.
 */
#include "ui/qt/QtSetup.h"

#include "ui/qt/DialogUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void UseDialogFontEverywhere()
{
    QApplication::setFont(DialogFont(9));
}

bool LoadQtKoreanTexts()
{
    // The translator is parented to the application object so it lives as long as the application;
    // it is deleted again when the catalogue fails to load.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

std::string MissingKoreanFontAdvice()
{
    // An empty result means at least one installed font family supports Korean.
    if (!QFontDatabase::families(QFontDatabase::Korean).isEmpty())
        return {};
    return "No installed font can show Korean text, so every text of this program appears as empty boxes. "
           "Install a Korean font, for example the Debian package fonts-nanum or fonts-noto-cjk "
           "(sudo apt install fonts-nanum), and start the program again.";
}

} // namespace ui
