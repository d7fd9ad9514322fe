#pragma once

#include "profile/label.h"
#include "profile/measureresult.h"
#include "profile/pointinfo.h"
#include "profile/profileenums.h"

#include <QLineF>
#include <QMetaType>
#include <QPair>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

namespace profile {

QPolygonF asPolygon(const QVector<PointInfo> &points);

// The working geometry of one point set of one profile piece: the outline in
// millimetres (drawing plane, y axis down) with arcs as chains of chord points
// and hems as marked point pairs, plus what the screens show and test on every
// touch: point and segment labels, self-intersecting segments and the arc each
// point belongs to. A value type; copies are independent.
//
// Point indexes below 0 count from the end (-1 is the last point); segment
// indexes likewise (-1 is the last segment).
class ProfilePolygon
{
public:
    ProfilePolygon();
    explicit ProfilePolygon(const QVector<PointInfo> &points, bool computeIntersections = true,
                            const QVector<Label> &pointLabels = {}, bool labelUpkeep = true);

    // --- drawing parameters ---
    double snapLength() const { return _snapLength; }
    void setSnapLength(double length) { _snapLength = length; }
    double snapAngle() const { return _snapAngle; }
    void setSnapAngle(double angle) { _snapAngle = angle; }
    double hemSpacing() const { return _hemSpacing; }
    void setHemSpacing(double spacing) { _hemSpacing = spacing; }
    double thickness() const { return _thickness; }
    void setThickness(double thickness) { _thickness = thickness; }
    int arcSegments() const { return _arcSegments; }
    void setArcSegments(int count);
    QRectF maxSize() const { return _maxSize; }
    void setMaxSize(const QRectF &area) { _maxSize = area; }
    double scale() const { return _scale; }
    void setScale(double scale) { _scale = scale; }
    bool labelUpkeep() const { return _labelUpkeep; }

    // --- access ---
    const QVector<PointInfo> &pointInfos() const { return _points; }
    int size() const { return _points.size(); }
    bool isEmpty() const { return _points.isEmpty(); }
    PointInfo at(int index) const;
    QPointF point(int index) const;
    void setPoint(int index, const QPointF &position);
    QLineF lineSegment(int index) const;
    bool isValidPointIndex(int index) const;
    int asPositivePointIndex(int index) const;
    bool isValidLineIndex(int index) const;
    int asPositiveLineIndex(int index) const;
    QPolygonF asPolygon() const;
    static QVector<PointInfo> fromPolygon(const QPolygonF &polygon);
    void clear();

    const QVector<Label> &pointLabels() const { return _pointLabels; }
    const QVector<Label> &lineLabels() const { return _lineLabels; }
    QVector<Label> labels() const;
    void forceUpdateLabels();
    QVector<int> intersectingLineIndexes() const { return _intersectingLines; }

    double lineLength(int index) const;
    double segmentAngle(int index) const;
    double cutLength() const;

    // --- arcs and hems ---
    bool isArc(int index) const;
    bool isHem(int index) const;
    int arcStartPointIndex(int index) const;
    QVector<int> arcStartPointIndexes() const;
    bool membersOfSameArc(int first, int second) const;
    bool isArcComplete(int index) const;
    QLineF arcStartTangent(int index) const;
    static double arcStartAngle(const QLineF &chord, const QLineF &tangent);
    QPointF arcCenterPoint(int index) const;
    void calculateArcPoints(int arcStart);

    // --- derived data and transformations ---
    void updatePointLabels();
    void updateLineLabels();
    void updateArcStartPoints();
    void updateIntersectingLines();
    bool linesIntersect(const QLineF &a, const QLineF &b) const;
    static QPolygonF lineToPolygon(const QLineF &line, double width);
    void switchStartAndEnd();
    void rotate(double angle, const QPointF &centre = QPointF());
    double alignLineToAxis(int lineIndex);
    void translate(double dx, double dy);
    void scale(double factor);

    // --- drawing by touch ---
    bool addLineTo(const QPointF &position, bool snap);
    void addArcTo(const QPointF &position, bool snap);
    bool addHemTo(const QPointF &position, bool snap);
    bool updateLastPoint(const QPointF &position, bool snap);
    bool updateLastArc(const QPointF &position, bool snap, bool force);
    bool updateLastHem(const QPointF &position, bool snap);
    bool checkPointValidity(const QPointF &position);
    void removeLastPoint();
    void correctNoAnglePoint();
    void correctIdenticalLastPoint();
    bool snapToHem(const QPointF &position, const QLineF &line) const;
    QLineF arcRunOutLine() const;
    void mirror(bool verticalAxis);
    QPointF mirroringDirection(bool verticalAxis) const;

    // The snapping steps.
    QPointF nearestSnapPoint(const QPointF &position) const;
    QPointF nearestArcSnapPoint(const QLineF &tangent, const QPointF &position) const;
    QPointF nearestHemSnapPoint(const QPointF &closingPoint, const QPointF &end) const;
    QLineF snapPointLine(const QPointF &position) const;
    QPolygonF suffixPolygon(const QLineF &line) const;
    double snapLength(const QLineF &line, bool doubled) const;
    double snapAngle(const QPolygonF &polygon, bool half) const;
    static double snapToValue(double value, double step);

    // --- measuring ---
    MeasureResult multiSegmentAngle(int first, int second) const;
    MeasureResult distance(MeasureType type, int first, int second) const;
    MeasureResult distancePointToPoint(int first, int second) const;
    MeasureResult distancePointToArc(int first, int second) const;
    MeasureResult distancePointToLineOrthogonal(int pointIndex, int lineIndex) const;
    QLineF measureLine(const MeasureResult &result, int k) const;

    // --- editing; a refused edit leaves the outline unchanged ---
    void updateSegmentAngle(int pointIndex, double angle);
    void updateMultiSegmentAngle(const QPair<int, int> &lines, const QVector<int> &points, double angle);
    void updateLineLength(int lineIndex, double length, int pinnedPoint);
    [[nodiscard]] bool updateMultiSegmentDistance(MeasureType type, int k, const QPair<int, int> &indexes,
                                                  const QVector<int> &lines, double distance);
    void changeArcSegmentCount(int arcStart, int count);
    void changeArcRadius(int arcStart, double radius, bool keepCentre);
    void changeArcAngle(int arcStart, double angle);
    double changeArcRise(int arcStart, double rise);
    static void pluggedProfile(ProfilePolygon &polygon, PlugSide side, double thickness, double spacing,
                               bool fullOffset, double gap);
    // Sets the leg of every opening hem: `towardsPlug` where the hem opens
    // toward the plug side, `other` elsewhere.
    void setPlugHemLegs(PlugSide side, double towardsPlug, double other);
    // Where two consecutive lines are parallel, which moved line's end the
    // point between them takes.
    enum class ParallelJoint { AtFirstEnd, AtSecondStart };
    // Moves every line by `distance` along its normal (the opposite one on
    // the second side) and widens or narrows the arcs with it: the outline
    // of the counterpart that plugs onto this one.
    void offsetForPlug(PlugSide side, double distance, ParallelJoint joint);

    // --- touch selection ---
    int selectedPointIndexAt(const QPointF &position, bool withLast, bool withFirst, bool withHems) const;
    int selectedLineIndexAt(const QPointF &position) const;
    QPolygonF selectionPolygonAt(const QPointF &position) const;
    QRectF selectionAreaAt(const QPointF &position) const;

private:
    enum class MoveResult { Moved, SameAsPrevious, Refused };

    MoveResult moveLastPoint(const QPointF &position, bool snap);
    bool isInsideArea(const QPointF &position) const;
    void refreshAfterGeometryChange();
    void refreshAll();
    double relativeSegmentLength(int lineIndex, const QLineF &measure) const;
    double calculateUpdatedLineLength(int lineIndex, double error, const QLineF &measure) const;
    bool setHemSpacingSegment(int openingHem, double length);

    double _snapLength = 10.0;
    double _snapAngle = 30.0;
    double _hemSpacing = 2.0;
    double _thickness = 0.5;
    int _arcSegments = 10;
    QVector<PointInfo> _points;
    QVector<Label> _pointLabels;
    QVector<Label> _lineLabels;
    QVector<int> _intersectingLines;
    QVector<int> _arcStarts;
    QRectF _maxSize{-2000.0, -2000.0, 4000.0, 4000.0};
    double _scale = 1.0;
    bool _labelUpkeep = true;
};

} // namespace profile

Q_DECLARE_METATYPE(profile::ProfilePolygon)
