#pragma once

#include "widgets/style.h"

#include <QColor>
#include <QWidget>

// A fixed-size coloured square with a border: a material colour or a status
// colour.
class ColorPatch : public QWidget
{
    Q_OBJECT

public:
    ColorPatch(int width, int height, const QColor &color, QWidget *parent = nullptr);
    ~ColorPatch() override;

    void setColor(const QColor &color);
    void setBorder(int width, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    QColor _borderColor = Style::BLUE_2;
    int _borderWidth = 2;
};
