#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPoint>

/**
 * A colour disc to pick from by touch: the hue turns counter-clockwise from
 * the right-hand side, the saturation grows from the grey centre to the rim.
 * A press inside the disc's square marks the point and reports its colour.
 */
class ColorArea : public QFrame
{
    Q_OBJECT

public:
    explicit ColorArea(QWidget *parent = nullptr);
    ~ColorArea() override;

    // Hides the mark.
    void init();

signals:
    void signal_ColorSelected(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage _image;
    bool _picked = false;
    QPoint _pickPosition;
};
