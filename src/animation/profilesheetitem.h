#pragma once

#include "animation/allpieces.h"
#include "animation/profileidx.h"
#include "profile/profile_polygon.h"
#include "profile/profileenums.h"

#include <QGraphicsObject>

#include <memory>

class ProfileSheetItemImpl;

// The flat sheet (the blank) of one piece of a profile: both outlines
// developed side by side into a strip with its bend lines, points, dimension
// lines and labels, the blank to cut, the offsets of a tapered sheet and a
// break symbol where the picture is shortened. The operator selects bends,
// lines and arcs by touch; selections made elsewhere are shown through the
// slots, which never signal. Item coordinates are scene coordinates (mm):
// x along the part, y across the developed width.
class ProfileSheetItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 120 };

    explicit ProfileSheetItem(QGraphicsItem *parent = nullptr);
    ~ProfileSheetItem() override;

    int type() const override { return Type; }

    // Lines (and arcs) first, bends second; both are ignored in precut mode.
    void setSelectionEnabled(bool lines, bool bends);
    bool isLineSelected() const;
    bool isArcSelected() const;
    bool isBendSelected() const;
    bool isTapered() const;
    bool precutModeEnabled() const;
    bool upsideDown() const;
    // An offset of the tapered sheet, unrounded.
    double offset(TaperedPointSet pointSet, int index) const;
    // The private part, for the tests.
    ProfileSheetItemImpl *impl() const { return _impl.get(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

public slots:
    void setProfile(const profile::ProfilePolygon &ppMain, const profile::ProfilePolygon &ppTapered, double length,
                    double totalLength, bool tapered, int pieceNumber = allPieces,
                    PrecutType precutType = PrecutType::UNDEFINED, double precut = 0.0, bool precutFixed = false,
                    PrecutAlignment alignment = PrecutAlignment::CENTER);
    void relabel();
    void clearSelection();
    void setBendSelected(int bendIndex);
    void setLineSelected(TaperedPointSet pointSet, int profileIndex);
    void setArcSelected(TaperedPointSet pointSet, int arcStartIndex);
    void pinPoints(const ProfileIdx &indexes);
    void setPrecutModeEnabled(bool enabled);
    void setUpsideDown(bool upsideDown);

signals:
    void bendSelected(int bendIndex, double angle);
    void lineSelected(TaperedPointSet pointSet, int lineIndex, double length);
    void arcSelected(TaperedPointSet pointSet, int arcStartIndex, int segments, double angle, double radius,
                     double rise);
    void selectionCleared();
    void precutModeChanged(bool enabled);
    void upsideDownChanged(bool upsideDown);

protected:
    bool sceneEvent(QEvent *event) override;

private:
    friend class ProfileSheetItemImpl;
    std::unique_ptr<ProfileSheetItemImpl> _impl;
};
