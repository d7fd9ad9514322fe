#pragma once

#include "profile/profileenums.h"
#include "widgets/tiledviewwidget.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QSharedPointer>
#include <QVector>

class ProfileState;

namespace profile {
class ProfilePolygon;
}

// The tile that shows how a pluggable profile is split. Above, the
// cross-section of a piece as a band of sheet with its plugged counterpart
// beside it; below, the pieces in a row as overlapping quadrilaterals, each
// shaded from the colour of the piece before to that of the piece after, with
// a break when there are more than four. It takes no input and holds only
// geometry derived from the shared edit state, recomputed on the state's
// signals and on resize.
class PlugView : public TiledViewWidget
{
    Q_OBJECT

public:
    PlugView(const QSharedPointer<ProfileState> &state, QWidget *parent = nullptr);
    ~PlugView() override;

    const QPainterPath &profilePath() const { return _profilePath; }
    const QPainterPath &pluggedPath() const { return _pluggedPath; }
    const QPolygonF &piecesFrame() const { return _piecesFrame; }
    const QVector<QPolygonF> &piecePolygons() const { return _piecePolygons; }
    QRectF profileRect() const { return _profileRect; }
    QRectF piecesRect() const { return _piecesRect; }

public slots:
    void reset();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void resetProfile();
    void resetPieces();
    profile::ProfilePolygon pluggedProfile(profile::ProfilePolygon &profile, PlugSide side) const;
    QPainterPath asPainterPath(const QPolygonF &polyline) const;
    QPolygonF piecePolygon(int index) const;
    void drawProfiles(QPainter *painter) const;
    void drawPieces(QPainter *painter) const;
    void drawSplit(QPainter *painter) const;

    QSharedPointer<ProfileState> _state;
    QPainterPath _profilePath;
    QPainterPath _pluggedPath;
    QPolygonF _piecesFrame;
    QVector<QPolygonF> _piecePolygons;
    QRectF _profileRect;
    QRectF _piecesRect;
    // Drawn sizes in pixels: the sheet, the gap to its plugged counterpart,
    // and what a hem leg gets beyond the sheet.
    const double _sheetThickness = 8.0;
    const double _plugGap = 3.0;
    const double _hemAddition = 2.0;
};
