/*
 * Turns a mouse press into a signal and accepts it, so no parent widget receives it.
 */
#include "widgets/pressablelabel.h"

#include <QMouseEvent>

PressableLabel::PressableLabel(QWidget *parent)
    : PavrikLabel(parent)
{
}

PressableLabel::~PressableLabel() = default;

void PressableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit signal_LabelPressed();
}
