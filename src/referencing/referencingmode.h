#pragma once

#include "screens/axesscreen.h"

/**
 * The screen that references the machine's axes.
 * It shows the machine's positions as the machine node reports them.
 */
class ReferencingMode : public AxesScreen
{
    Q_OBJECT

public:
    explicit ReferencingMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferencingMode() override;

    QString title() const override;
};
