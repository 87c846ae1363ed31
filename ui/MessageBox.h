#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class MessageIcon { Exclamation, Information };

// A modal message with the program's title as caption and one button, "확인".
// The data-entry messages use the exclamation icon.
void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon = MessageIcon::Exclamation);

} // namespace ui
