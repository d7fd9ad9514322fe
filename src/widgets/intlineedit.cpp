#include "widgets/intlineedit.h"

#include "widgets/intvalidator.h"

#include <QKeyEvent>

IntLineEdit::IntLineEdit(QWidget *parent)
    : SignalLineEdit(parent)
{
}

IntLineEdit::~IntLineEdit() = default;

void IntLineEdit::setValidator(double bottom, double top)
{
    QLineEdit::setValidator(new IntValidator(qRound(bottom), qRound(top), this));
}

void IntLineEdit::keyPressEvent(QKeyEvent *event)
{
    // The sign goes in front of the digits as they stand: reading the text as
    // a number first would turn a text that is none into 0.
    if (event->key() == Qt::Key_plusminus) {
        setText(signToggled(text()));
        event->accept();
        return;
    }
    SignalLineEdit::keyPressEvent(event);
}

void IntLineEdit::focusInEvent(QFocusEvent *event)
{
    emit digitPadRequested();
    QWidget::focusInEvent(event);
}
