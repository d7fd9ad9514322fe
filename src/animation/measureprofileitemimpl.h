/*
 * Holds the state of one measurement on a profile and declares the operations on it. Selection
 * calls take a position, while the anchors are kept as point and line indexes that start at -1,
 * next to the measure kind, its points and its values. Labels, lines and update labels each have
 * their own container. Every member is public, so other code can change this state without going
 * through a method.
 */
#pragma once

#include "animation/profileitemimpl.h"
#include "profile/profileenums.h"

#include <QPair>

namespace animation {

// Unscoped, so the three names are visible throughout namespace animation without a prefix and
// convert to int implicitly; a new name must not clash with another one there.
enum ColorScheme : int { STANDARD = 0, MEASURE = 1, MEASURE_SELECTED = 2 };

// The measure item's private part: the two anchors of a measurement, its
// kind, points and values, the value labels and tick boxes, the colour
// scheme, and the outlines drawn behind (the other point set and the
// neighbouring piece's end).
class MeasureProfileItemImpl : public ProfileItemImpl
{
public:
    void relabel(bool force) override;
    void addOverlayTabooPlaces() override;
    QGraphicsItem *asLabelItem(QGraphicsItem *item) override;
    bool handlePointSelection(const QPointF &position) override;
    // The three flags have no defaults, so a call with only a position picks the overriding form
    // above.
    bool handlePointSelection(const QPointF &position, bool withLast, bool withFirst, bool withHems);
    bool handleLineSelection(const QPointF &position) override;
    bool isArcSelected() const override;
    bool isLineSelected(int index) const override;
    bool isPointSelected(int index) const override;
    void pinPoint(int index) override;

    bool handleMeasureLabelSelection(const QPointF &position);
    void setFirstMeasureIndex();
    QPair<int, int> measureRange() const;
    void handleMeasurement(const QPointF &position);
    void calculateMeasure();
    void setMeasureType(MeasureType type);
    double measureValue() const;
    QPair<int, int> measureSelection() const;
    // MeasureSelection yields the same four parts. There an angle pairs two lines and its
    // updatable indexes are points, while the other kinds update lines, so type must agree with
    // both index arguments.
    void setMeasureSelected(MeasureType type, QPair<int, int> selection, int selectedMeasure,
                            QVector<int> updatableIndexes);
    void deselect();
    void deselectMeasure();
    void resetMeasureValues();

    void createMeasureLines();
    void createMeasureLabels();
    void clearMeasureLabels();
    void clearUpdateLabels();
    void createLineSelectionLabels();
    void createPointSelectionLabels();
    QRectF calculateArcSymbolSpace() const;
    bool setMeasureColorScheme(ColorScheme scheme);
    void drawMeasure(QPainter *painter);
    double scale() const;
    QLineF createOffsetLine(const QLineF &line);
    int checkForIntersection(const QLineF &line, int limit) const;
    void drawMeasureAngle(QPainter *painter);
    // Dividing by the scale cancels the zoom: at a scale of 2 the distance is 25 units, at 0.5 it
    // is 100. Needs a non-zero scale().
    double labelDistance() const { return 50.0 / scale(); }
    void bestAnglePlace(QGraphicsItem *label, double angle) const;
    void bestLengthPlace(QGraphicsItem *label, const QLineF &line, const QLineF &direction);
    QGraphicsItem *createMeasureLabelItem(double value, bool isAngle);
    void createGuideLines();
    QGraphicsItem *createUpdateLabelItem(int index, bool isLine) const;
    QSizeF labelSize(QGraphicsItem *label) const;

    void translate(double dx, double dy, bool snap);
    void translateAlongLine(int lineIndex, double offset, bool snap);
    void snapToNearestPoint(bool snap);
    int snappedPointIndex() const;

    bool _profileUpdated = false;
    int _firstPoint = -1;
    int _firstLine = -1;
    int _secondPoint = -1;
    int _secondLine = -1;
    QPointF _measurePointA;
    QPointF _measurePointB;
    QPointF _measurePointC;
    MeasureType _measureType = MeasureType::NONE;
    double _angle = 0.0;
    double _distance = 0.0;
    QPair<double, double> _orthogonalDistances{0.0, 0.0};
    // Bare pointers: clearing or destroying the vector deletes no item.
    QVector<QGraphicsItem *> _measureLabels;
    QVector<QLineF> _measureLines;
    QVector<QLineF> _measureGuideLines;
    QLineF _offsetLineInput;
    QLineF _offsetLineOutput;
    int _selectedMeasureIndex = -1;
    QVector<int> _updatableIndexes;
    ColorScheme _colorScheme = STANDARD;
    // Holds one label per key; inserting under a key in use replaces the pointer without deleting
    // the old item.
    QMap<int, QGraphicsItem *> _updateLabels;
    QPolygonF _backsideOutline;
    QPolygonF _otherPieceOutline;
    double _snapDistance = 3.0;
    double _plugSpacing = 0.1;
    QPointF _snapOffset;
    bool _backsideVisible = false;
    bool _otherPieceVisible = false;
    int _schematicPointSet = -1;
};

} // namespace animation
