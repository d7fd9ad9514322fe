#pragma once

#include <QSharedPointer>
#include <QWidget>

#include <array>
#include <memory>

class MouseWidget;
class PavrikToolButton;
class Pipeline;
class PlugView;
class ProfileMeasureView;
class ProfileSheetView;
class ProfileState;
class QButtonGroup;
class QVBoxLayout;
class TiledView;

namespace animation {
class MeasureProfileItem;
}

namespace navigation {
class MeasureSideMenu;
}

// The measure tab of the Graphic screen: the operator checks and corrects
// the profile's lengths, angles, arcs and, for tapered and pluggable
// profiles, the second outline, the plug split and the precut. Edits go into
// the tab's own undoable ProfileState. A value entered in the side menu, and
// its undo, reaches the Pipeline as it is committed, so that the sequence and
// a job started from it carry it at once; whatever else was changed reaches
// it when the tab is hidden. Showing the tab, or a new profile in the
// Pipeline, starts a fresh edit. A column of side tabs on the left chooses
// what the tiles and the side menu offer; a plain profile has no side tabs
// and opens straight on its measure view.
class GraphicMeasure : public QWidget
{
    Q_OBJECT

public:
    // The side tabs; PlainProfile has no button of its own.
    enum ViewId { EditProfile = 0, Measure, Tapered, PlugFlow, Pieces, Precut, PlainProfile, ViewCount };

    // On the small panel (1024 x 768) the tab has the compact side menu; its
    // dialogs fit the panel.
    GraphicMeasure(const std::shared_ptr<Pipeline> &pipeline, const QSize &panel, QWidget *parent = nullptr);
    ~GraphicMeasure() override;

    animation::MeasureProfileItem *profileItem() const;

    // The id of the active side tab, -1 before any.
    int activeView() const { return _activeView; }
    const QSharedPointer<ProfileState> &profileState() const { return _profileState; }

signals:
    void cutLengthChanged(double cutLength);

public slots:
    void setGridlinesEnabled(bool enabled);
    void resetProfile();
    void activateView(int id);
    void resizeSideTabs();
    void changePrecut();
    void updatePrecutTab();
    void handleUndo();
    // The views' lengths in the display unit anew, for a change of the unit
    // while the tab is on view; the side menu's pages take the unit at
    // their next show.
    void setUnitResources();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PavrikToolButton *createSideTabButton(int id, QWidget *parent);
    void updateLanguageResources();
    void resetSideTabs();
    void applyView(int id);
    void setPlugViewVisible(bool visible);
    void showPlugSideNotice();
    void updatePlugFlowButtons();
    void updatePiecesButtons();
    void updatePinPointButton();
    bool sideTabChecked(int id) const;

    // The tab's own edits into the Pipeline, without the fresh start that
    // the Pipeline's answer brings otherwise: the selection, the side tab
    // and the undo steps stay.
    void writeToPipeline();

    void connectPipeline();
    void connectSideTabs();
    void connectSideMenu();
    void connectProfileState();
    void connectProfileMeasureView();
    void connectSheetView();

    std::shared_ptr<Pipeline> _pipeline;
    const QSize _panel;
    navigation::MeasureSideMenu *_sideMenu = nullptr;
    ProfileMeasureView *_measureView = nullptr;
    ProfileSheetView *_sheetView = nullptr;
    TiledView *_tiledView = nullptr;
    PlugView *_plugView = nullptr;
    QSharedPointer<ProfileState> _profileState;
    QButtonGroup *_sideTabGroup = nullptr;
    QVBoxLayout *_sideTabColumn = nullptr;
    MouseWidget *_mouseWidget = nullptr;
    // Indexed by the ids EditProfile .. Precut.
    std::array<PavrikToolButton *, PlainProfile> _sideTabs{};
    bool _plugSideNoticePending = true;
    bool _wholeProfileSkipped = false;
    bool _writingToPipeline = false;
    int _activeView = -1;
};
