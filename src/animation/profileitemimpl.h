#pragma once

#include "animation/tabooshape.h"
#include "profile/profile_polygon.h"
#include "widgets/style.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QPair>
#include <QPolygonF>
#include <QRectF>
#include <QVarLengthArray>
#include <QVector>

class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QPainter;

namespace animation {

class ProfileItem;

// The private part of a profile item: the shown outline, selection and pin,
// the colours it draws with, and the label items with the places they must
// keep clear of. Every item subclass brings its own subclass of this part and
// replaces the operations that differ. The fields are open to the item and
// its subclasses; nothing else sees this class.
class ProfileItemImpl
{
public:
    enum Direction { HORIZONTAL = 0, VERTICAL = 1 };

    static constexpr double _guideThickness = 2.0;
    static constexpr double _angleRadius = 6.0;
    static constexpr int c_pointLabelPixelSize = 18;

    ProfileItemImpl();
    virtual ~ProfileItemImpl();

    virtual void relabel(bool force);
    virtual void clearLabels();
    virtual void splitPolygonIntoLines();
    // What a subclass draws over the outline besides the labels, entered
    // into the taboo places before the labels are placed.
    virtual void addOverlayTabooPlaces() {}
    virtual QVector<QPair<QRectF, QLineF>> labelCandidatePlaces(QGraphicsItem *label, const QRectF &labelRect,
                                                                const QLineF &base, double distance) const;
    virtual bool intersectsWithTabooPlace(const QPolygonF &polygon) const;
    virtual bool intersectsWithGuideLine(const QLineF &line) const;
    virtual bool lineIntersectsWithProfile(const QLineF &line, QVector<int> excludedLines) const;
    virtual QRectF bestPlace(QGraphicsItem *label, const QLineF &base, QVector<int> excludedLines) const;
    virtual void createPointLabels();
    virtual void createPointLabel(int index);
    virtual QGraphicsSimpleTextItem *createPointLabelItem(int index) const;
    virtual void createLineLabels();
    virtual void createLineLabel(int index);
    virtual QGraphicsSimpleTextItem *createLineLabelItem(int index) const;
    virtual QGraphicsItem *asLabelItem(QGraphicsItem *item);
    virtual QGraphicsItem *labelItemAt(const QPointF &position);
    virtual QList<QGraphicsItem *> labels() const;
    virtual bool handlePointSelection(const QPointF &position);
    virtual bool handleLineSelection(const QPointF &position);
    virtual QRectF itemBoundingRect(QGraphicsItem *item) const;
    virtual bool isArcSelected() const;
    virtual bool isHemSelectd() const;
    virtual bool isLineSelected(int index) const;
    virtual bool isPointSelected(int index) const;
    virtual bool hasSelection() const;
    virtual QLineF lineLabelBaseVector(int lineIndex) const;
    virtual QLineF pointLabelBaseVector(int pointIndex) const;
    virtual QRectF movedRect(const QRectF &rect, const QLineF &guide) const;
    virtual QPolygonF lineToPolygon(const QLineF &line, int width) const;
    virtual QPolygonF approximatedAnglePolygon(int pointIndex) const;
    virtual void drawGrid(QPainter *painter);
    virtual void drawMeasureLines(QPainter *painter, QRectF gridRect, QRectF polygonRect);
    virtual void drawMeasureLine(QPainter *painter, Direction direction, QPointF start, QPointF end);
    virtual void drawMeasureLabel(Direction direction, double value, QPointF start, QPointF end);
    virtual void drawGridLines(QPainter *painter, QRectF gridRect, QPointF origin, double step);
    virtual void drawGridLabels(Direction direction, QVector<double> values, QVector<QPointF> positions);
    virtual double viewScaleFactor() const;
    virtual QRectF calculateGridRect(QRectF &polygonRect, QPointF &origin, double &step);
    virtual QRectF calculateGridRectAux(QRectF polygonRect, QPointF origin, double step);
    virtual int pinnedPoint() const { return _pinnedPoint; }
    virtual bool hasPinnedPoint() const { return _pinnedPoint >= 0; }
    virtual void pinPoint(int index);

    // Grid and dimension labels are items: they are rebuilt here, outside
    // paint, whenever the outline or the zoom changes. Reads the grid step.
    void rebuildGridLabels();
    void clearGridLabels();
    // A usable line: both ends free of NaN and distinct.
    static bool isUsable(const QLineF &line);
    static bool isUsable(const QPointF &point);

    profile::ProfilePolygon _polygon;
    double _displayThickness = 2.0;
    double _thickness = 0.0;
    double _hemSpacing = 0.0;
    bool _labellingEnabled = true;
    int _selectedPoint = -1;
    int _selectedLine = -1;
    int _pinnedPoint = -1;
    QColor _selectedLineColor = Style::COLOR_SELECTION;
    QColor _selectedPointColor = Style::COLOR_SELECTION;
    QColor _selectedGuideColor = Style::COLOR_SELECTION;
    QColor _selectedLabelColor = Style::COLOR_SELECTION;
    QColor _pointColor = Style::COLOR_POINT;
    QColor _selectedArcPointColor = Style::COLOR_ARC_POINT_SELECTED;
    QColor _lineColor = Style::COLOR_LINE;
    QColor _lineLabelColor = Style::COLOR_LINE_LABEL;
    QColor _intersectingLineColor = Style::ORANGE;
    QColor _lineGuideColor = Style::COLOR_LINE_AUX;
    QColor _guidePointColor = Style::COLOR_LINE_AUX;
    QColor _arcGuideColor = Style::COLOR_ARC_AUX;
    QColor _bendGuideColor = Style::COLOR_BEND_AUX;
    QColor _previewLineColor = Style::GREEN_4;
    QColor _previewPointColor = Style::GREEN_5;
    QColor _arcLabelColor = Style::COLOR_ARC_LABEL;
    QColor _bendLabelColor = Style::COLOR_BEND_LABEL;
    ProfileItem *_item = nullptr;
    QMap<int, QGraphicsItem *> _lineLabels;
    QMap<int, QGraphicsItem *> _pointLabels;
    QVector<QPolygonF> _tabooPlaces;
    QVector<QLineF> _guideLines;
    bool _gridRequested = false;
    QRectF _gridRect;
    QVector<QGraphicsItem *> _gridLabels;
    // Label items of the last relabelling, by text, while the next one runs.
    mutable QMultiHash<QString, QGraphicsSimpleTextItem *> _spareLabels;
    double _margin = 20.0;
    double _gridLineWidth = 0.2;
    double _measureLineWidth = 0.8;
    // The grid step of the last rebuild, so that paint never reads the
    // settings.
    double _gridStep = 10.0;

protected:
    // Boxes of taboo places, guide lines or outline lines in a uniform grid,
    // so that a candidate place is tested only against what lies near it
    // and placing n labels costs about n, not n squared. Kept in step with
    // the append-only lists it mirrors.
    struct BoxGrid
    {
        void clear(double cellSize);
        void add(const QRectF &box, int id);
        // Ids of the boxes that may meet the rectangle, each at least once.
        template<typename Visit>
        bool anyNear(const QRectF &box, Visit visit) const;

        double cell = 10.0;
        int count = 0;
        // The ids of a cell are a chain through entries, from the cell's
        // slot in an open-addressed table: nothing is allocated per cell,
        // and clearing keeps the memory for the next relabelling.
        struct Slot
        {
            quint64 cell;
            int first;
        };
        struct Entry
        {
            int id;
            int next;
        };
        QVector<Slot> table;
        int usedSlots = 0;
        QVector<Entry> entries;
        QVector<int> everywhere;

    private:
        int slotOf(quint64 key) const;
    };
    void syncTabooGrid() const;
    void syncGuideGrid() const;
    double gridCellSize() const;

    // Puts a new label at its best place and makes it taboo for later ones;
    // a null base deletes it.
    void placeLabel(QGraphicsItem *item, const QLineF &base, const QVector<int> &excludedLines,
                    QMap<int, QGraphicsItem *> &labels, int key);
    QGraphicsSimpleTextItem *createTextItem(const QString &text, int pixelSize, const QColor &color) const;
    // The first view of the owner's scene, or null.
    class QGraphicsView *firstView() const;
    // Old label items kept through one relabelling for reuse by text.
    void keepAsSpares(const QList<QGraphicsItem *> &items);
    void deleteSpares();

    mutable BoxGrid _tabooGrid;
    mutable BoxGrid _guideGrid;
    mutable BoxGrid _segmentGrid;
    mutable int _segmentGridSize = -1;
    // Every taboo place in _tabooGrid prepared for the candidates tested
    // against it: a failing label tests up to 144 against the same places.
    mutable QVector<TabooShape> _tabooShapes;
    // Per taboo place, the number of the label search that last took it as
    // a possible cover of its candidates; the searches are counted on.
    mutable QVector<int> _suspectMarks;
    mutable int _searches = 0;
    // The taboo places that covered candidates of the label placed last.
    mutable QVarLengthArray<int, 64> _coverers;

public:
    // Places every label by the plain search: every candidate built on its
    // own and tested through the grids. The quick search gives the same
    // places (the tests compare the two); this one is the reference.
    bool _referencePlacement = false;
    // What the label searches since the last relabelling cost: the labels
    // placed, the candidate places tried, those of them built and tested
    // one by one (the rest were proved covered with others), and the exact
    // overlap tests of a candidate with a taboo place that its box could
    // not settle.
    mutable int _placedLabels = 0;
    mutable int _triedCandidates = 0;
    mutable int _builtCandidates = 0;
    mutable int _overlapTests = 0;

protected:
    // movedRect with the guide's length known.
    static QRectF slidOff(const QRectF &rect, const QLineF &guide, double length);
    QRectF bestPlaceByCandidates(QGraphicsItem *label, const QLineF &base, const QVector<int> &excludedLines) const;
    // Whether a candidate place (a rectangle as a closed polygon, its box
    // and that box shrunk by a margin given) meets taboo place i; the
    // answer of the exact test intersectsWithTabooPlace makes of the pair.
    // The candidate's convexity is found once, in convex (-1 until then).
    bool meetsTabooPlace(int i, const QPolygonF &place, const QRectF &box, const QRectF &inner, int &convex) const;
};

} // namespace animation
