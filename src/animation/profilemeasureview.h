#pragma once

#include "animation/measureprofileitem.h"
#include "animation/measureselection.h"
#include "animation/profileidx.h"
#include "profile/profileenums.h"
#include "widgets/tiledviewwidget.h"

#include <QMargins>
#include <QMetaObject>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>

class PointSetIndicator;
class ProfilePiece;
class ProfileState;
class QGraphicsScene;
class QToolButton;

namespace graphics {
class GraphicView;
}

// The measure editor's tile of the current piece: one measure item per point
// set of a tapered profile, only the displayed one visible, with the
// neighbouring piece's plugged end behind it and the point-set indicator over
// the top edge. A tap on the indicator switches the point set; with the move
// button checked drags move the profile instead of the view. The view keeps
// no profile of its own: it reads everything from the shared state and
// writes every edit and selection back into it.
class ProfileMeasureView : public TiledViewWidget
{
    Q_OBJECT

public:
    ProfileMeasureView(const QSharedPointer<ProfileState> &state, QWidget *parent = nullptr);
    ~ProfileMeasureView() override;

    animation::MeasureProfileItem *profileItem() const;
    bool isProfileMoveActive() const;
    QRect itemsBoundingRect() const;
    void setEditPointSetButtonVisible(bool visible);
    void setBacksideSettingVisible(bool visible);
    void setPluggedPieceSettingVisible(bool visible);
    void fitProfileInView();
    void setLabelingEnabled(bool enabled);
    void setMaxViewButtonVisible(bool visible);
    void setGridlinesButtonVisible(bool visible);
    void setMeasuringEnabled(bool enabled);
    void setSchematicModeEnabled(bool enabled);
    void setSchematicColorsEnabled(bool enabled);
    QMargins viewportMargins() const;
    void setViewportMargins(const QMargins &margins);

    // What the item of a point set is given for the current piece: its own
    // outline, the other point set's as backside and, where the piece plugs
    // into a neighbour, the neighbour's cross-section at this end.
    animation::MeasureProfileItem::ProfileData profileData(TaperedPointSet pointSet) const;
    // The cross-section of a piece at a fraction of its length, 0 at its main
    // and 1 at its tapered outline.
    static profile::ProfilePolygon calculateProfileAtStop(const ProfilePiece &piece, double fraction);

    graphics::GraphicView *graphicView() const { return _view; }
    PointSetIndicator *pointSetIndicator() const { return _pointSetIndicator; }

public slots:
    void setPointSetVisible(bool visible);
    void setProfileMoveButtonVisible(bool visible);
    void setProfileMoveEnabled(bool enabled);
    void translateAlongLine(int lineIndex, double offset);
    void setGridlinesEnabled(bool enabled);
    void setSnapToPoints(bool enabled);
    void setBacksideProfileVisible(bool visible);
    void setPluggedPieceProfileVisible(bool visible);
    void deselectMeasure();
    // The labels laid out anew in the display unit of the moment, at the
    // present scale: for a change of the unit on view.
    void relabel();

signals:
    void profileMoveEnabledChanged(bool enabled);
    void enableMeasureMenu(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void resetProfiles();
    void setCurrentPointSet();
    void updatePointSetIndicator();
    void updateEditPointSetButton();
    void setEditPointSet(bool btnChecked);
    void translateDisplayItem(double dx, double dy);
    void updateCurrentPiece();
    void handleSelection();
    void setBendSelected(int bendIndex);
    void setLineSelected(TaperedPointSet pointSet, int lineIndex);
    void setArcSelected(TaperedPointSet pointSet, int arcStartIndex);
    void setMeasureSelected(TaperedPointSet pointSet, const MeasureSelection &selection);
    void deselect();
    void pinPoints(const ProfileIdx &pinned);
    void updateViewFromSettings();

private:
    animation::MeasureProfileItem *item(TaperedPointSet pointSet) const;
    void connectProfileItem();
    void disconnectProfileItem();
    void updateMoveButton();
    void updateBacksideSetting();
    void updatePluggedPieceSetting();
    void updateViewportMargins();
    bool indicatorShown() const;
    QPointF indicatorPosition(const QPointF &scenePosition) const;

    QGraphicsScene *_scene = nullptr;
    graphics::GraphicView *_view = nullptr;
    animation::MeasureProfileItem *_mainItem = nullptr;
    animation::MeasureProfileItem *_taperedItem = nullptr;
    PointSetIndicator *_pointSetIndicator = nullptr;
    QToolButton *_moveProfileButton = nullptr;
    QToolButton *_snapButton = nullptr;
    QToolButton *_editPointSetButton = nullptr;
    QSharedPointer<ProfileState> _state;
    QPointF _pressPosition;
    bool _pointSetVisible = true;
    bool _profileMoveButtonVisible = true;
    bool _editPointSetButtonVisible = true;
    bool _backsideSettingVisible = true;
    bool _pluggedPieceSettingVisible = true;
    bool _measuringEnabled = false;
    bool _schematicMode = false;
    bool _schematicColors = false;
    // The connections of the item that is current, cut when another one
    // takes over.
    QVector<QMetaObject::Connection> _itemConnections;
};
