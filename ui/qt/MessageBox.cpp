#include "ui/qt/MessageBox.h"

#include <QMessageBox>

namespace ui {

void ShowMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning, caption, text,
                    QMessageBox::NoButton, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    // Our own Korean text: a Windows installation need not carry Qt's translations.
    box.setDefaultButton(box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole));
    box.exec();
}

} // namespace ui
