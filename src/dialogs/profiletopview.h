#pragma once

#include "dialogs/profileview.h"

#include <QPolygonF>
#include <QVector>

/**
 * The top view of the pluggable-profile schematic: a row of pieces nested
 * into each other (or, for continuous profiles, a run of equal pieces) with
 * the length (a), total length (b), overlap (c) and piece count (d).
 */
class ProfileTopView : public ProfileView
{
    Q_OBJECT

public:
    explicit ProfileTopView(QWidget *parent = nullptr);
    ~ProfileTopView() override;

    void setTotalLengthFocussed(bool focus);
    void setLengthFocussed(bool focus);
    void setOverlapFocussed(bool focus);
    void setPiecesFocussed(bool focus);
    void setTapered(bool tapered);
    void setContinuous(bool continuous);
    void calculatePolygons();

    // The four pieces drawn for the current variant, left to right.
    QVector<QPolygonF> pieces() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintOrdinary(QPainter &painter);
    void paintContinuous(QPainter &painter);

    bool _totalLengthFocus = false;
    bool _lengthFocus = false;
    bool _overlapFocus = false;
    bool _piecesFocus = false;
    QVector<QPolygonF> _ordinary;
    QVector<QPolygonF> _continuousPieces;
};
