#pragma once

#include "ui/DialogTemplate.h"

#include <QDialog>

#include <map>

class QKeyEvent;

namespace ui {

class DataExchange;

// A dialog made from a template. The window and its controls are made when
// the dialog is first created or shown, not when the object is made: then
// OnInitDialog runs once, after every control exists. Each page moves its
// fields to and from its controls in DoDataExchange, which UpdateData runs.
//
// Keyboard, as in a Windows dialog: Escape ends the dialog through OnCancel;
// Enter presses the focused push button, else the default button, else runs
// OnOK.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(int templateId);

    const DialogTemplate& Template() const { return m_template; }

    // Makes the dialog a child window of `parent` and creates it.
    bool Create(QWidget* parent);
    // Runs the dialog modally over `owner` until it ends; returns its result.
    int DoModal(QWidget* owner = nullptr);

    // true: reads the controls into the fields with their range checks, and
    // stops at the first bad entry (false is returned). false: writes the
    // fields into the controls.
    bool UpdateData(bool saveAndValidate = true);

    // The control with this number, or nullptr.
    QWidget* Item(int controlId) const;
    template <class Widget> Widget* ItemAs(int controlId) const { return qobject_cast<Widget*>(Item(controlId)); }

    void SetItemText(int controlId, const QString& text);
    QString ItemText(int controlId) const;
    void EnableItem(int controlId, bool enable);
    bool IsChecked(int controlId) const;
    void SetChecked(int controlId, bool checked);

    void setVisible(bool visible) override;
    void reject() override;

protected:
    virtual void DoDataExchange(DataExchange& dx);
    // Writes the fields into the controls. Runs once, when the dialog is made.
    virtual bool OnInitDialog();
    // Enter without a default button: reads the fields and ends the dialog.
    virtual void OnOK();
    // Escape or the close box: ends the dialog.
    virtual void OnCancel();
    // Sees every key that reaches the dialog before its own key handling;
    // true consumes the key.
    virtual bool PreTranslateKey(const QKeyEvent& event);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void EnsureCreated();
    void PressDefaultButtonOrOk();

    const DialogTemplate& m_template;
    std::map<int, QWidget*> m_items;
    bool m_created = false;
};

} // namespace ui
