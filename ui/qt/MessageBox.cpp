#include "ui/qt/MessageBox.h"

#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/qt/Utf8.h"

#include <QMessageBox>

namespace ui {

void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
                    FromUtf8(res::LoadString(res::IDS_APP_TITLE)), text,
                    QMessageBox::NoButton, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    // Our own Korean text: a Windows installation need not carry Qt's translations.
    box.setDefaultButton(box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole));
    box.exec();
}

} // namespace ui
