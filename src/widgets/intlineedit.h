#pragma once

#include "widgets/signallineedit.h"

// A value field for whole numbers. Like DoubleLineEdit, its text on entry
// changes only through setValueText() and commits.
class IntLineEdit : public SignalLineEdit
{
    Q_OBJECT

public:
    explicit IntLineEdit(QWidget *parent = nullptr);
    ~IntLineEdit() override;

    // Installs a new IntValidator owned by the field, the bounds rounded to
    // the nearest whole number.
    void setValidator(double bottom, double top);

signals:
    // Emitted in place of focused() and SignalLineEdit::digitPadRequested().
    void digitPadRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
