#include "ui/qt/MessageBox.h"

#include "ui/dialog/LayerTexts.h"

#include <QMessageBox>

namespace ui {

void ShowMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning, caption, text,
                    QMessageBox::NoButton, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    // The program's own text: a Windows installation need not carry Qt's translations.
    box.setDefaultButton(box.addButton(QString::fromStdString(InstalledLayerTexts().ok), QMessageBox::AcceptRole));
    box.exec();
}

} // namespace ui
