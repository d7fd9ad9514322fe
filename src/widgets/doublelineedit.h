#pragma once

#include "widgets/signallineedit.h"

// A value field for decimal numbers. Its text on entry changes only through
// setValueText() and commits, so focusing it never takes over a half-typed
// text as the value to restore.
class DoubleLineEdit : public SignalLineEdit
{
    Q_OBJECT

public:
    explicit DoubleLineEdit(QWidget *parent = nullptr);
    ~DoubleLineEdit() override;

    // Installs a new DoubleValidator owned by the field.
    void setValidator(double bottom, double top, int decimals);

signals:
    // Emitted in place of focused() and SignalLineEdit::digitPadRequested().
    void digitPadRequested();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
