#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QSharedPointer>

class QLineF;

// The side-view transforms of one bending step. The outline is a QPolygonF in
// mm; after alignment the bending line is the origin, x runs along the table
// towards the back gauge and y downwards (points above the table have negative
// y). Rotations and angles follow QTransform and QLineF exactly, so the
// results match what the views draw with the same classes.
//
// The align operation turns the part as the step's instruction demands, puts
// the bending point on the bending line and lays the clamped side flat; the
// bend operation swings the free side about the bending line. Closing hems
// have their own pair. Every operation measures, on the moved outline, the
// back-gauge distance and the clamping-beam clearance; the align and bend
// operations do so when a measurement is first read (or before the outline
// moves again), as a calculation reads the bend operations' never.

// (x factor, y factor) of an instruction: 0 none (1, 1), 1 turn (1, -1),
// 2 rotate (-1, 1), 3 flip (-1, -1); any other value (1, 1).
QPoint mirrorFactor(int instruction);

class AbstractBendingOperation
{
public:
    // The values of the step an operation is made from; the operation copies
    // them and keeps no reference to the step.
    struct StepValues
    {
        double bendingAngle = 0.0;
        int pointIndexDirection = 1;
        int pointIndex = -1;
        int hemPointIndex = -1;
        int stepNr = 0;
        int stampIndex = 0;
        int instruction = 0;
        bool hemOpeningOutsideMachine = false;
        double hemGap = 0.0;
    };

    AbstractBendingOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition);
    virtual ~AbstractBendingOperation();

    AbstractBendingOperation(const AbstractBendingOperation &) = delete;
    AbstractBendingOperation &operator=(const AbstractBendingOperation &) = delete;

    // Moves the input and leaves the measurements in the operation; an empty
    // input gives an empty result and keeps the previous measurements.
    virtual QPolygonF transform(const QPolygonF &input) = 0;
    // Takes the result of a twin (an operation of the same kind, made from
    // the same values and given the same point orders) that transformed the
    // same input: what this operation's own transform would have given.
    void adoptResult(const AbstractBendingOperation &twin);
    virtual int stepNr() const;
    virtual double backgaugeDistance() const;
    // Measured clearance plus the addition; 0 when nothing was measured.
    virtual double upperBeamClearance() const;
    virtual double upperBeamClearanceBetween() const;
    virtual double bendingAngle() const;
    virtual int segmentCount() const;
    virtual bool isClosingHemBend() const;
    virtual void mirror();
    virtual void setOriginPoint(int index);
    virtual void adjustClampedPlane();
    virtual double levellingAngle() const;
    virtual void alignToOrigin();
    virtual void bendPointsAroundOrigin();

    int taskIndex() const { return stepNr() - 1; }
    int stampIndex() const { return _stampIndex; }
    int accumulatedPointOrder() const { return _accumulatedPointOrder; }
    void setAccumulatedPointOrder(int order) { _accumulatedPointOrder = order; }
    void setPreviousBendingPointIndex(int index) { _previousBendingPoint = index; }
    QPolygonF profile() const { return _outline; }
    void setProfile(const QPolygonF &outline)
    {
        aboutToChange();
        _outline = outline;
    }
    bool isEndPointOnRightSide() const { return _accumulatedPointOrder > 0; }

    // Indices of the profile's own point order translated into the current
    // outline, which runs backwards while the accumulated order is negative.
    int bendingPointIndex() const;
    int otherHemPointIndex() const;
    int previousBendingPointIndex() const;
    int levellingNeighbourPointIndex() const;
    int bendingNeighbourPointIndex() const;

    void moveAllPoints(const QPointF &offset);
    void movePointsBefore(int n, const QPointF &offset);
    void movePointsAfter(int n, const QPointF &offset);
    void bendPointsBefore(int n, double angle);
    void bendPointsAfter(int n, double angle);

protected:
    double levellingAngleTo(const QLineF &reference) const;
    // The measurements of the outline as it now lies, taken when first read:
    // the back gauge from point backgaugeFrom on, the clearance over
    // [clearanceFrom, clearanceLast] and, when asked, the clearance between
    // over [betweenFrom, betweenLast].
    struct PendingMeasurements
    {
        bool pending = false;
        int backgaugeFrom = 0;
        int clearanceFrom = 0;
        int clearanceLast = 0;
        bool between = false;
        int betweenFrom = 0;
        int betweenLast = 0;
    };
    void measureWhenRead(const PendingMeasurements &measurements);
    // Takes the measurements left pending, before anything reads them.
    void settle() const;
    // Before the outline or the measurements change: takes what is pending
    // on the outline as it lies.
    void aboutToChange();
    void calculateBackgaugeDistance();
    void calculateUpperBeamClearance(int first, int last);
    void calculateUpperBeamClearanceIntermediate(int first, int last);
    // The outline's point, or (0, 0) for an index outside it.
    QPointF pointAt(int index) const;
    int translatedIndex(int index) const;
    void rotateAll(double angle);
    // Rotates the points from index from up to (not including) to about the
    // origin.
    void rotatePoints(int from, int to, double angle);

    QPolygonF _outline;
    double _bendingAngle = 0.0;
    int _pointIndexDirection = 1;
    int _accumulatedPointOrder = 1;
    mutable PendingMeasurements _pending;
    mutable double _backgaugeDistance = 0.0;
    mutable double _clearance = 0.0;
    mutable double _clearanceBetween = 0.0;
    int _bendingPoint = -1;
    int _hemPoint = -1;
    int _previousBendingPoint = 0;
    int _stepNr = 0;
    int _stampIndex = 0;
    QPoint _mirrorFactor;
    double _backgaugeHeight = 0.0;
    double _clearanceAddition = 0.0;

private:
    // Where the outline at point p (q the point before it) meets the
    // finger's top or lies on or below it.
    bool intersectsWithXAxis(const QPointF &p, const QPointF &q, double &x) const;
    // The back-gauge distance measured from point first on; with the
    // pointer also the clearance over the same points to the end.
    double backgaugeDistanceFrom(int first, double *clearance = nullptr) const;
    double calculateUpperBeamClearanceInternal(int first, int last) const;
};

class AlignOperation : public AbstractBendingOperation
{
public:
    AlignOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition);
    QPolygonF transform(const QPolygonF &input) override;

private:
    // What setting the input and alignToOrigin give, in one pass over the
    // outline.
    void alignFrom(const QPolygonF &input);
};

class BendOperation : public AbstractBendingOperation
{
public:
    BendOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition);
    QPolygonF transform(const QPolygonF &input) override;
};

class BaseCloseHemOperation : public AbstractBendingOperation
{
public:
    BaseCloseHemOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition);
    bool isClosingHemBend() const override;
    // Against the negative x axis when the hem opens outside the machine.
    double levellingAngle() const override;

protected:
    void calculateMachineProperties();

    int _openingSide = 1;
    double _hemGap = 0.0;
};

class CloseHemAlignOperation : public BaseCloseHemOperation
{
public:
    CloseHemAlignOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition);
    QPolygonF transform(const QPolygonF &input) override;
    void adjustClampedPlane() override;
};

class CloseHemBendOperation : public BaseCloseHemOperation
{
public:
    CloseHemBendOperation(const StepValues &step, double maximumBendingAngle, double backgaugeHeight,
                          double clearanceAddition, double materialThickness);
    QPolygonF transform(const QPolygonF &input) override;

private:
    void createHemGap();

    double _closingAngle = 0.0;
    double _materialThickness = 0.0;
};

using BendingOperationPtr = QSharedPointer<AbstractBendingOperation>;
