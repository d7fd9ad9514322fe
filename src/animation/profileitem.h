#pragma once

#include "profile/profile_polygon.h"

#include <QGraphicsObject>
#include <QList>
#include <QVector>

#include <memory>

namespace animation {

class ProfileItemImpl;

// The graphics item that shows one profile outline: bend-angle pies, guide
// lines, lines and points, text labels placed clear of the outline and of
// each other, an optional dimensioned grid, a point or line selection and a
// pinned point. The shown outline widens hem gaps to stay visible next to the
// thick lines; profile() gives the real profile back. Each subclass passes its
// own private part, whose virtual operations it replaces.
class ProfileItem : public QGraphicsObject
{
    Q_OBJECT

public:
    ProfileItem(ProfileItemImpl *impl, QGraphicsItem *parent = nullptr);
    ~ProfileItem() override;

    enum { Type = UserType + 101 };
    int type() const override { return Type; }

    virtual profile::ProfilePolygon profile() const;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    virtual profile::ProfilePolygon convertFromProfileItem() const;
    virtual profile::ProfilePolygon convertToProfileItem(const profile::ProfilePolygon &polygon,
                                                         int originIndex) const;
    virtual QColor pointColor(int index) const;
    virtual QColor lineColor(int index) const;
    virtual QColor guideLineColor(int index, bool isLine) const;
    virtual QColor guidePointColor(int index) const;
    virtual QColor angleColor(int index) const;
    virtual void drawGuideLines(QPainter *painter);
    virtual void drawAngles(QPainter *painter);
    virtual void drawProfileLines(QPainter *painter);
    virtual void drawProfilePoints(QPainter *painter);

    void deleteProfile();
    // Line width = thickness when shown, else 2; hem gap on screen = line
    // width + 0.1.
    void setThickness(double thickness, bool showThickness);
    void setProfile(const profile::ProfilePolygon &polygon, int originIndex);
    int size() const;
    double hemSpacing() const;
    // The view scale, which sizes the touch hit areas (hides the item scale
    // of QGraphicsItem on purpose: profile items never scale themselves).
    void setScale(double scale);
    void removeLastPoint();
    void switchStartAndEnd();
    bool isLabellingEnabled() const;
    void setLabelingEnabled(bool enabled);
    QVector<QRectF> labelPlaces() const;
    QVector<QRectF> pointLabelPlaces() const;
    QVector<QRectF> lineLabelPlaces() const;
    QVector<QRectF> boundingRectsCollection(const QList<QGraphicsItem *> &items) const;
    int selectedPointIndexAt(const QPointF &position) const;
    int selectedLineIndexAt(const QPointF &position) const;
    int selectedPointIndex() const;
    int selectedLineIndex() const;
    bool isArcSelected() const;
    void correctOriginShift(int index, const profile::ProfilePolygon &reference,
                            profile::ProfilePolygon &converted) const;
    // Grid and dimension label items of the last rebuild.
    QList<QGraphicsItem *> gridLabelItems() const;

    // Announces a change of the bounding rectangle; the private part calls
    // it before labels or the grid move.
    using QGraphicsObject::prepareGeometryChange;

public slots:
    void mirror(bool horizontally);
    void rotate(double angle);
    void translate(double x, double y);
    double alignSelectedLineToAxis();
    double alignLineToAxis(int lineIndex);
    void relabel();
    void setPointSelected(int pointIndex);
    void setLineSelected(int lineIndex);

signals:
    void selectedPointChanged(int index);
    void fitProfileInViewRequested();
    void cutLengthChanged(double cutLength);
    void arcStateChanged(int state);
    void selectionChanged();

protected:
    ProfileItemImpl *d() const { return _impl.get(); }

private:
    std::unique_ptr<ProfileItemImpl> _impl;
};

} // namespace animation
