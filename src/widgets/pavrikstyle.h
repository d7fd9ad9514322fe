#pragma once

#include <QProxyStyle>

// Wraps the application's style and draws no focus rectangle: on a touch
// panel a focus frame only marks where the finger happened to land.
class PavrikStyle : public QProxyStyle
{
    Q_OBJECT

public:
    PavrikStyle();
    ~PavrikStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
