#pragma once

#include "profile/profileenums.h"

#include <QWidget>

class QStackedWidget;

namespace keyboard {
class KeyBoard;
} // namespace keyboard

namespace navigation {

class AngleMeasurePage;
class ArcMeasurePage;
class DistanceMeasurePage;
class LineMeasurePage;
class MainMeasurePage;
class MeasureActionBar;
class MultiAngleMeasurePage;

// The touch menu of the measure tab: one page at a time (the main page while
// nothing is selected, else the value page of the selected line, distance,
// angle, angles or arc), the action bar below it and the digit pad. It holds
// no profile data: the tab pushes the selected item's values in and every
// committed entry or pressed button leaves as a signal. Lengths cross it in
// millimetres, angles in degrees.
class MeasureSideMenu : public QWidget
{
    Q_OBJECT

public:
    // A `small` menu has the compact keys and gaps of the small panel.
    explicit MeasureSideMenu(bool small, QWidget *parent = nullptr);
    ~MeasureSideMenu() override;

    // Write the field's text and commit it as the operator would.
    void setLineLengthText(const QString &text);
    QString lineLengthText() const;
    void setSegmentAngleText(const QString &text);
    QString segmentAngleText() const;
    void setBendingAngleText(const QString &text);
    QString bendingAngleText() const;

public slots:
    void onArcChangeRequested(int arcStartIndex, int segments, double angle, double radius, double rise,
                              TaperedPointSet pointSet);
    void onSegmentAngleChangeRequested(int pointIndex, double angle, bool enable = true);
    void onMultiAngleChangeRequested(double angle);
    void onDistanceChangeRequested(double distance);
    void onLineLengthChangeRequested(int lineIndex, double length, bool enable = true);
    void onTranslateAlongLineRequested(int lineIndex);
    void onNoMeasureItemSelected();
    void setUndoEnabled(bool enabled);
    void setMeasurePageEnabled(bool enabled);
    void setPlugFlowButtonsVisible(bool visible);
    void setPlugSideButtonVisible(bool visible);
    void setFlowButtonVisible(bool visible);
    void setPiecesButtonsVisible(bool visible);
    void setMoveEditorVisible(bool visible);
    void setPinPointVisible(bool visible);
    void setPrecutVisible(bool visible);
    void setPrecutAlignmentVisible(bool visible);
    void setMoveProfileVisible(bool visible);
    void setToggleUpsideVisible(bool visible);

signals:
    void lineLengthChanged(int lineIndex, double length);
    void moveOffsetChanged(int lineIndex, double offset);
    void segmentAngleChanged(int pointIndex, double angle);
    void multiAngleChanged(double angle);
    void distanceChanged(double distance);
    void arcSegmentCountChanged(int arcStartIndex, int segments);
    void arcRadiusChanged(int arcStartIndex, double radius);
    void arcAngleChanged(int arcStartIndex, double length);
    void arcRiseChanged(int arcStartIndex, double height);
    void undoRequested();
    void alignToAxisRequested();
    void setPrecutRequested();
    void changePrecutAlignmentRequested();
    void moveProfileChanged(bool enabled);
    void snapToPointsChanged(bool enabled);
    void switchPlugSide();
    void switchPlugFlow();
    void switchPlugUpside();
    void previousPieceRequested();
    void nextPieceRequested();
    void togglePinnedPoint();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The first steps of showing a value page: no focus left in an old
    // field, the page current and the menu's focus proxy.
    void enterPage(QWidget *page);
    void setLanguageResources();

    QStackedWidget *_stack;
    LineMeasurePage *_linePage;
    DistanceMeasurePage *_distancePage;
    AngleMeasurePage *_anglePage;
    MultiAngleMeasurePage *_multiAnglePage;
    ArcMeasurePage *_arcPage;
    MainMeasurePage *_mainPage;
    MeasureActionBar *_actionBar;
    keyboard::KeyBoard *_keyBoard;
};

} // namespace navigation
