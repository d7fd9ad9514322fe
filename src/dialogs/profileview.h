#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QWidget>

class QPainter;

/**
 * The common ground of the two views of the pluggable-profile schematic: the
 * fixed geometry in view pixels, the pens, fills and font. The drawing never
 * depends on entered values; only the dimension being entered turns red.
 */
class ProfileView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double c_taperedStartHeight = 50.0;
    static constexpr double c_endHeight = 70.0;
    static constexpr double c_pieceLength = 120.0;
    static constexpr double c_nestingInset = 4.0;
    static constexpr double c_leftMargin = 50.0;
    static constexpr double c_dimensionOffset = 30.0;
    static constexpr double c_tickHalfLength = 5.0;
    static constexpr double c_labelShiftX = 15.0;
    static constexpr double c_labelShiftY = 10.0;
    static constexpr double c_centreLine = c_leftMargin + c_endHeight / 2 + c_dimensionOffset;
    static constexpr double c_spacing = 10.0;
    static constexpr double c_wall = 14.0;
    static constexpr double c_overlap = c_pieceLength / 4;
    static constexpr double c_step = c_pieceLength - c_overlap;

    explicit ProfileView(QWidget *parent = nullptr);
    ~ProfileView() override;

protected:
    // A horizontal dimension line from x1 to x2 at y with its end marks, in
    // the focus pen when `focus` is set. The letter is placed by the caller.
    void drawDimension(QPainter &painter, double x1, double x2, double y, bool focus) const;
    void drawLetter(QPainter &painter, double x1, double x2, double y, const QString &letter) const;
    const QPen &pen(bool focus) const;

    double _startHeight = c_taperedStartHeight;
    bool _continuous = false;
    QPen _normalPen;
    QPen _focusPen;
    QColor _dark;
    QColor _mid;
    QColor _light;
    QColor _lighter;
    QFont _font;
};
