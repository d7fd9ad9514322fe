#include "widgets/doublelineedit.h"

#include "widgets/doublevalidator.h"

DoubleLineEdit::DoubleLineEdit(QWidget *parent)
    : SignalLineEdit(parent)
{
}

DoubleLineEdit::~DoubleLineEdit() = default;

void DoubleLineEdit::setValidator(double bottom, double top, int decimals)
{
    QLineEdit::setValidator(new DoubleValidator(bottom, top, decimals, this));
}

void DoubleLineEdit::focusInEvent(QFocusEvent *event)
{
    emit digitPadRequested();
    QWidget::focusInEvent(event);
}
