#pragma once

#include "profile/dataproviders.h"
#include "widgets/tiledviewwidget.h"

#include <QSharedPointer>

#include <memory>

class Pipeline;
class ProfilePieceIndicator;
class ProfileState;
class ProgressState;
class QToolButton;

namespace animation {
class MachineView;
class SequenceView;
} // namespace animation

namespace graphics {
class GraphicView;
}

// The first tile of the sequence tab: the sequence view and the 2D machine
// view stacked in one tile, one filling it, the other as a thumbnail in its
// top-left corner; a tap on either view's flip button swaps them. It also
// carries the piece indicator of pluggable profiles and the tile's
// bend-table toggle.
class GraphicsViewContainer : public TiledViewWidget
{
    Q_OBJECT

public:
    // The thumbnail's share of the tile's width and height.
    static constexpr double c_smallViewFactor = 0.35;
    static constexpr int c_bigViewMargin = 20;
    static constexpr int c_smallViewMargin = 5;

    GraphicsViewContainer(const DataProviders &dataProviders, const std::shared_ptr<Pipeline> &pipeline,
                          const QSharedPointer<ProfileState> &profileState,
                          const QSharedPointer<ProgressState> &progressState, QWidget *parent = nullptr);
    ~GraphicsViewContainer() override;

    graphics::GraphicView *bigView() const;
    graphics::GraphicView *smallView() const;
    bool isMachineViewSmall() const { return _machineViewSmall; }
    QToolButton *bendTableToggle() const { return _bendTableToggle; }

    void flipSmallAndBigView();
    void bringMachineViewToFront();
    void bringSequenceViewToFront();

    // Read by the sequence tab.
    animation::SequenceView *sequenceView = nullptr;
    animation::MachineView *machineView = nullptr;
    ProfilePieceIndicator *pieceIndicator = nullptr;

public slots:
    void onFlipViewsTriggered();
    void setGridPosition(const TiledViewWidget::GridPosition &position) override;
    void setMaximized(bool maximized) override;
    virtual void updateBendTableToggleButton();
    virtual void updateMaximizeButton();
    void setBendTableToggled(bool toggled);

signals:
    void showBendTableToggled(bool shown);
    void viewFlipped(bool machineViewSmall);
    void zoomFitClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void resizeSmallAndBigView(int width, int height);
    void updatePieceIndicator();
    // Where the toggle stands while no button column holds it.
    void placeLooseToggle();

    DataProviders _dataProviders;
    QSharedPointer<ProfileState> _profileState;
    bool _machineViewSmall = true;
    QToolButton *_bendTableToggle = nullptr;
};
