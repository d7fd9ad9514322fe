#pragma once

#include "view3d/view3d.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector3D>

#include <memory>

class Pipeline;
class Profile3D;
class ProfileState;
class QPolygonF;

/**
 * The finished part, all bends done, as a solid: the final outlines of the
 * current piece (or of the whole profile) extruded over its length, centred
 * in the view. Follows the profile, the material and the shown piece while
 * visible.
 */
class ProfileView3D : public View3D
{
    Q_OBJECT

public:
    // The part's bounds with a margin; z runs from front (0) to back (-length).
    struct BoundingCuboid
    {
        double left = 0.0;
        double right = 0.0;
        double bottom = 0.0;
        double top = 0.0;
        double front = 0.0;
        double back = 0.0;
        double width = 0.0;
        double height = 0.0;
        QVector3D center;
    };

    ProfileView3D(const std::shared_ptr<Pipeline> &pipeline, const QSharedPointer<ProfileState> &profileState,
                  QWidget *parent = nullptr);
    ~ProfileView3D() override;

    Profile3D *profileSolid() const;
    const BoundingCuboid &cuboid() const { return _cuboid; }
    static BoundingCuboid boundingCuboid(const QPolygonF &outline, double length, double margin);

public slots:
    void resetCamera() override;

protected:
    void createItems() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createProfile(const QPolygonF &first, const QPolygonF &second, double length, double thickness);
    void connectSignals();
    void disconnectSignals();

    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _profileState;
    QPointer<Profile3D> _profileSolid;
    BoundingCuboid _cuboid;
};
