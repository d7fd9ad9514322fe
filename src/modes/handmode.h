#pragma once

#include "screens/axesscreen.h"

/**
 * The screen that moves the machine's axes by hand, hold to run.
 * It shows the machine's positions as the machine node reports them.
 */
class HandMode : public AxesScreen
{
    Q_OBJECT

public:
    explicit HandMode(ScreenContext &context, QWidget *parent = nullptr);
    ~HandMode() override;

    QString title() const override;
};
