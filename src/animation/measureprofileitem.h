#pragma once

#include "animation/profileitem.h"
#include "profile/profileenums.h"

#include <QPair>
#include <QVector>

namespace animation {

class MeasureProfileItemImpl;

// The profile item of the measure view: shows one point set of the current
// piece; a tap selects a point or a line, a drag from one element to another
// measures between them (angle over several segments, point to point, point
// to line, point to arc) with measure lines and value labels, and a tap on a
// value label selects the measurement for editing with tick boxes at the
// segments an edit may change. Draws the other point set and the neighbouring
// piece's end behind, moves the outline with snapping onto the other point
// set, and marks a pinned point.
class MeasureProfileItem : public ProfileItem
{
    Q_OBJECT

public:
    struct ProfilePartData
    {
        profile::ProfilePolygon polygon;
        PlugSide plugSide = PlugSide::NONE;
        bool plugged = false;
    };
    struct ProfileData
    {
        ProfilePartData ownPart;
        ProfilePartData backsidePart;
        ProfilePartData otherPiecePart;
        int schematicPointSet = -1;
    };

    // Presses within this time of the last one are swallowed: a double tap
    // acts as one tap.
    static constexpr qint64 c_repeatedPressTime = 300;
    static constexpr double c_dragThreshold = 5.0;

    explicit MeasureProfileItem(QGraphicsItem *parent = nullptr);
    ~MeasureProfileItem() override;

    enum { Type = UserType + 111 };
    int type() const override { return Type; }

    MeasureProfileItemImpl *impl() const;
    void setProfile(const ProfileData &data, int originIndex);
    void setProfile(const profile::ProfilePolygon &polygon);
    profile::ProfilePolygon profile() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    profile::ProfilePolygon convertFromProfileItem() const override;
    using ProfileItem::convertToProfileItem;
    profile::ProfilePolygon convertToProfileItem(const ProfilePartData &part, int originIndex) const;
    QColor lineColor(int index) const override;
    void drawGuideLines(QPainter *painter) override;

    bool measureVisible() const;
    double measureValue() const;
    MeasureType measureType() const;
    int measureSelectedIndex() const;
    QVector<int> measureUpdatableIndexes() const;
    QPair<int, int> measureSelection() const;
    double segmentAngle(int pointIndex) const;
    bool gridLinesEnabled() const;
    QVector<QRectF> updateLabelPlaces() const;
    // Value label items in creation order.
    QList<QGraphicsItem *> measureLabelItems() const;
    QStringList measureTexts() const;
    void setMeasuringEnabled(bool enabled) { _measuringEnabled = enabled; }
    virtual void updateAndNotify();

public slots:
    void translate(double x, double y, bool snapToPoints);
    void translateAlongLine(int lineIndex, double offset, bool snapToPoints);
    void deselect();
    void deselectMeasure();
    void setMeasureSelected(MeasureType type, QPair<int, int> selection, int selectedMeasure,
                            QVector<int> updatableIndexes);
    void pinPoint(int pointIndex);
    void setBacksideProfileVisible(bool visible);
    void setOtherPieceProfileVisible(bool visible);
    void setPlugSpacing(double spacing);
    void setGridLinesRequested(bool gridRequested);

signals:
    void noMeasureItemSelected();
    void polygonBoundingRectChanged(const QRectF &rect);
    void enableMeasureMenu(bool enable);

protected:
    bool sceneEvent(QEvent *event) override;

private:
    bool _released = false;
    QPointF _pressPosition{99999.0, 99999.0};
    qint64 _lastPressTime = 0;
    bool _measuringEnabled = false;
};

} // namespace animation
