#pragma once

#include "animation/allpieces.h"
#include "animation/profileidx.h"
#include "profile/profile_polygon.h"
#include "profile/profileenums.h"
#include "widgets/style.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QVector>

class ProfileSheetItem;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QPainter;

// The private part of the sheet item: the received outlines, the developed
// sheet built from them, the labels, the selection and the display modes.
// N entries make the sheet outline; entries 0 .. H-1 (H = N/2) run down the
// main edge, H .. N-1 up the tapered edge, and entry k and entry N-1-k belong
// to the same profile point. Edge k runs from vertex k to vertex k+1.
class ProfileSheetItemImpl
{
public:
    enum FeatureType { NONE = 0, LINE = 1, ARC = 2, OFFSET = 3, BEND = 4, PRECUT = 5 };
    enum LabelDirection { LEFT = 0, BELOW = 1, RIGHT = 2, ABOVE = 3 };

    // One sheet entry: a vertex of the sheet outline.
    struct PointData
    {
        int pointIndex = -1;
        QPointF position;
        bool isArc = false;
        int arcFirst = -1;
        double radius = 0.0;
        double angle = 0.0;
        int segments = 0;
        // The sheet edges of this entry's feature; empty for the last entry
        // of each edge.
        QVector<int> indexes;
        bool closingHem = false;
    };

    struct LabelData
    {
        QGraphicsItem *item = nullptr;
        QPointF guideStart;
        QPointF guideEnd;
        bool showGuide = false;
        FeatureType feature = NONE;
        int profileIndex = -1;
        QVector<int> indexes;
        TaperedPointSet pointSet = TaperedPointSet::BOTH;
    };

    static constexpr double _outlineWidth = 3.0;
    static constexpr double _bendLineWidth = 1.5;
    static constexpr double _mmLineWidth = 2.0;
    static constexpr double _offsetOutLineWidth = 1.0;
    static constexpr double _precutLineWidth = 1.0;
    static constexpr double _precutGuideLineWidth = 1.0;
    static constexpr double c_touchSize = 10.0;
    static constexpr int c_labelPixelSize = 18;

    explicit ProfileSheetItemImpl(ProfileSheetItem *item);
    virtual ~ProfileSheetItemImpl();
    virtual QGraphicsSimpleTextItem *asLabelItem(QGraphicsItem *item) const;
    virtual QGraphicsItem *labelItemAt(const QRectF &area) const;

    // --- layout and drawing ---
    void createSheetPolygon();
    double offset(TaperedPointSet pointSet, int index, bool rounded) const;
    void drawPrecut(QPainter *painter) const;
    void drawOffsetOutLines(QPainter *painter) const;
    void drawBackgrounds(QPainter *painter) const;
    void drawBends(QPainter *painter) const;
    void drawOutline(QPainter *painter) const;
    void drawPoints(QPainter *painter) const;
    void drawSplit(QPainter *painter) const;
    QRegion precutSplitClipRegion(double start, double end) const;
    void drawPinnedPoint(QPainter *painter) const;
    double viewScaleFactor() const;

    // --- dimensions and labels ---
    void relabel();
    void clearLabels();
    void addPrecutLabels();
    void addSegmentLabels();
    void addLengthLabels();
    void addOffsetLabels();
    void addLabel(const QString &text, const QPointF &anchor, const QVector<int> &indexes, LabelDirection direction,
                  int profileIndex, TaperedPointSet pointSet, FeatureType feature);
    void drawMeasurementLines(QPainter *painter) const;
    void drawMeasurementLine(QPainter *painter, const QRectF &rect, bool horizontal, const QColor &color,
                             double width) const;
    void drawOffsetMeasurementLines(QPainter *painter) const;

    // --- selection ---
    bool handleSelection(const QPointF &position);
    QRectF selectedArea(const QPointF &position) const;
    bool handleBendSelection(const QRectF &area);
    bool handleLineSelection(const QRectF &area);
    void emitSelectionSignal(TaperedPointSet pointSet, FeatureType feature, int index);
    profile::ProfilePolygon profilePolygon(TaperedPointSet pointSet) const;
    void deselect();
    void setBendSelected(int bendIndex);
    void setLineSelected(TaperedPointSet pointSet, int profileIndex);
    void setArcSelected(TaperedPointSet pointSet, int arcStartIndex);
    void pinPoints(const ProfileIdx &indexes);
    bool isLineSelected() const;
    bool isBendSelected() const;
    bool isArcSelected() const;

    // --- helpers ---
    int entryCount() const { return _points.size(); }
    bool isDrawable() const;
    bool isSelected(int edge) const { return _selection.contains(edge); }
    bool isPinned() const { return _pinned.isValid(); }
    bool isRectangleMode() const { return _precutMode && _precutType == PrecutType::RECTANGULAR; }
    bool isLabelSelected(const LabelData &label) const;
    QPointF vertex(int k) const { return _sheet.at(k); }
    // The reference rectangle of the overall length and of the break.
    QRectF lengthReferenceRect() const;
    // Top-left, top-right, bottom-left and bottom-right corner of the sheet,
    // or of the blank.
    QVector<QPointF> offsetCorners(bool fromBlank) const;
    // The outlines have the structure the sheet is built from: the same
    // number of points with hems and arcs at the same places.
    bool outlinesMatch() const;
    void repaint();
    QRectF labelRect(const QGraphicsItem *item) const;

    ProfileSheetItem *_item = nullptr;
    profile::ProfilePolygon _ppMain;
    profile::ProfilePolygon _ppMainReceived;
    profile::ProfilePolygon _ppTapered;
    profile::ProfilePolygon _ppTaperedReceived;
    bool _tapered = false;
    QVector<PointData> _points;
    QPolygonF _sheet;
    QRectF _precutRect;
    double _length = 0.0;
    double _totalLength = 0.0;
    QVector<LabelData> _labels;
    bool _lineSelectionEnabled = false;
    bool _bendSelectionEnabled = false;
    QVector<int> _selection;
    int _selectedBend = -1;
    int _pieceNumber = allPieces;
    ProfileIdx _pinned;
    bool _precutMode = false;
    PrecutType _precutType = PrecutType::UNDEFINED;
    double _precut = 0.0;
    bool _precutFixed = false;
    bool _upsideDown = false;
    PrecutAlignment _alignment = PrecutAlignment::CENTER;

    QColor _lineColor = Style::COLOR_LINE;
    QColor _selectedColor = Style::COLOR_SELECTION;
    QColor _bendColor = Style::COLOR_BEND;
    QColor _hemBendColor = Style::COLOR_HEM_BEND;
    QColor _mmColor = Style::COLOR_LINE_LABEL;
    QColor _mmAuxColor = Style::COLOR_LINE_AUX;
    QColor _mmColorArc = Style::COLOR_ARC_LABEL;
    QColor _mmAuxColorArc = Style::COLOR_ARC_AUX;
    QColor _pointColor = Style::COLOR_POINT;
    QColor _pinnedPointColor = Style::COLOR_POINT_PINNED;
    QColor _arcBendColor = Style::COLOR_ARC_BEND;
    QColor _arcBackgroundColor = Style::COLOR_ARC_BACKGROUND;
    QColor _backgroundColorSelected = Style::COLOR_SELECTION_BACKGROUND;
    QColor _offsetColor = Style::COLOR_OFFSET;
    QColor _precutColor = Style::COLOR_PRECUT;
    QColor _discoloredColor = Style::COLOR_DISCOLORED;
    QColor _discoloredBgColor = Style::COLOR_DISCOLORED_BACKGROUND;
};
