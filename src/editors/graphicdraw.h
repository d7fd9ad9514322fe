#pragma once

#include "profile/profile_polygon.h"

#include <QRect>
#include <QWidget>

#include <memory>

class Pipeline;
class ScreenContext;

namespace animation {
class ProfileItem;
} // namespace animation

// The drawing tab of the Graphic screen: the operator draws the profile's
// cross-section by finger in a view beside the draw side menu. The drawing
// is a working copy: it is rebuilt from the Pipeline whenever the tab shows
// and whenever the Pipeline reports a new or re-sequenced profile, and it is
// pushed back into the Pipeline when the tab hides, only when it differs from
// what the Pipeline holds (or the material changed meanwhile). Deleting all,
// removing the last point and switching start and end reach the Pipeline at
// once, because they change its steps.
class GraphicDraw : public QWidget
{
    Q_OBJECT

public:
    GraphicDraw(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~GraphicDraw() override;

    // Millimetres.
    double cutLength() const;
    profile::ProfilePolygon profilePolygon() const;
    animation::ProfileItem *profileItem() const;
    // The scene's items in this widget's coordinates.
    QRect itemsBoundingRect() const;
    void setImmediateMode(bool immediate);

signals:
    // Never raised here; the screen connects it to the sheet length of its base.
    void lengthSet(double length);
    void createProfileRequested();
    void editProfileBaseDataRequested();
    void cutLengthChanged(double cutLength);
    void profileModified();

public slots:
    void resetProfile(bool mustFit);
    void mirrorProfile(bool horizontal);
    void switchStartAndEnd();
    void removeLastPoint();
    void setGridlinesEnabled(bool enabled);
    void changeFocus(bool sideMenuNeedsFocus);
    void setProfileViewSize();
    void setViewSize();
    void deleteAll();
    void gridLinesRequested(bool enabled);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    class Impl;
    std::unique_ptr<Impl> _d;
};
