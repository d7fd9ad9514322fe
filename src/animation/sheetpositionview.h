#pragma once

#include "process/bendingstep.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QWidget>

#include <memory>

class Pipeline;

// The machine from above with the sheet of the current piece where its first
// step puts it: back-gauge fingers, beams, the two side stops (the one in use
// blinks), the sheet as a schematic quadrilateral, the corners to be clipped,
// the zones where the neighbouring plugged pieces overlap with their numbers
// and "Part n of m". Schematic, laid out on a 1000 x 600 canvas centred on the
// widget and scaled to fit. Reads the pipeline, changes nothing.
class SheetPositionView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int c_blinkInterval = 500;

    SheetPositionView(const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~SheetPositionView() override;

    // Bounded to the pipeline's pieces; recalculates and repaints.
    void setCurrentPieceIndex(int index);
    // Takes effect on the piece text at the next setCurrentPieceIndex and on
    // the overlap numbers at the next recalculation.
    void setContinuousPiece(bool continuous);

    int currentPieceIndex() const { return _pieceIndex; }
    QString pieceText() const { return _pieceText; }
    QPolygonF sheetOutline() const { return _sheetOutline; }
    QPolygonF startClipping() const { return _startClipping; }
    QPolygonF endClipping() const { return _endClipping; }
    QPolygonF firstOverlap() const { return _firstOverlap; }
    QPolygonF secondOverlap() const { return _secondOverlap; }
    QString firstOverlapText() const { return _firstOverlapText; }
    QString secondOverlapText() const { return _secondOverlapText; }
    bool isLargeSheet() const { return _largeSheet; }
    bool isBlinking() const { return _timerId >= 0; }
    bool blinkOn() const { return _blinkOn; }

signals:
    void clicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void recalculateSheet();
    void calculateSheetShape();
    void calculateOverlaps();
    void calculateClipping();
    void moveShapes();
    void scaleShapes();
    // The flat profiles of the piece's two point sets as the first step sees
    // them: (left, right).
    QPair<QPolygonF, QPolygonF> leftAndRight() const;
    void stopBlinking();
    void paintMachine(QPainter &painter) const;
    void paintSheet(QPainter &painter) const;
    void paintPieceText(QPainter &painter) const;
    int scaled(double value) const;

    std::shared_ptr<Pipeline> _pipeline;
    int _pieceIndex = 0;
    bool _continuousPiece = false;
    BendingStep _step;
    double _scale = 1.0;
    QPointF _sheetOffset;
    QPolygonF _sheetOutline;
    QPolygonF _sheetRect;
    QPolygonF _startClipping;
    QPolygonF _endClipping;
    QPolygonF _firstOverlap;
    QPolygonF _secondOverlap;
    QString _pieceText;
    QString _firstOverlapText;
    QString _secondOverlapText;
    QColor _firstOverlapColor;
    QColor _secondOverlapColor;
    bool _largeSheet = true;
    bool _blinkOn = false;
    int _timerId = -1;
    qint64 _pressTime = 0;
};
