#pragma once

#include "widgets/pavriklabel.h"

// A label that reports every press on it, with any mouse button.
class PressableLabel : public PavrikLabel
{
    Q_OBJECT

public:
    explicit PressableLabel(QWidget *parent = nullptr);
    ~PressableLabel() override;

signals:
    void signal_LabelPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
