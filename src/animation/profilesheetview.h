#pragma once

#include "profile/profileenums.h"
#include "widgets/tiledviewwidget.h"

#include <QMargins>
#include <QSharedPointer>

class ProfilePieceIndicator;
class ProfileSheetItem;
class ProfileState;
class QGraphicsScene;
class QLabel;
class QToolButton;

namespace graphics {
class GraphicView;
}

// The tile that shows the flat sheet of the current piece of a profile state:
// taps on lines, bends and arcs become selections of the state, the state's
// selections show on the sheet. It offers the precut mode (with the coated
// side), an edit-point-set button for tapered profiles, a bend-table toggle
// and the piece indicator of pluggable profiles. Every refresh reads the
// state again; the view keeps only display flags.
class ProfileSheetView : public TiledViewWidget
{
    Q_OBJECT

public:
    static constexpr int c_margin = 40;
    // Free room between the fitted sheet and the buttons at the right edge.
    static constexpr int c_stripGap = 10;

    ProfileSheetView(const QSharedPointer<ProfileState> &state, QWidget *parent = nullptr);
    ~ProfileSheetView() override;

    void setSelectionEnabled(bool lines, bool bends);
    void setSymmetricSelectionOnly(bool symmetric);
    void setBendTableButtonVisible(bool visible);
    void setEditPointSetButtonVisible(bool visible);
    void setPieceIndicatorVisible(bool visible);
    void setPieceIndicatorTextOnly(bool textOnly);
    void setPrecutButtonVisible(bool visible);
    void setDisplayPrecut(bool display);
    void setMaxViewButtonVisible(bool visible);
    void setRotateSettingVisible(bool visible);
    QMargins viewportMargins() const;
    void setViewportMargins(const QMargins &margins);

    graphics::GraphicView *graphicView() const { return _view; }
    ProfileSheetItem *sheetItem() const { return _item; }
    ProfilePieceIndicator *pieceIndicator() const { return _indicator; }

public slots:
    void setGridPosition(const TiledViewWidget::GridPosition &position) override;
    void setMaximized(bool maximized = true) override;
    virtual void updateBendTableToggleButton();
    virtual void updateMaximizeButton();
    void setBendTableToggled(bool toggled);
    void fitProfileInView();
    // The labels laid out anew in the display unit of the moment, at the
    // present scale: for a change of the unit on view.
    void relabel();

signals:
    void showBendTableToggled(bool toggled);
    void zoomFitClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void resetProfile();
    void setEditPointSet(bool both);
    void updateEditPointSetButton();
    void updateCoating();

private:
    void updateViewportMargins();
    void repaintScene();
    TaperedPointSet editedPointSet(TaperedPointSet pointSet) const;

    QGraphicsScene *_scene = nullptr;
    graphics::GraphicView *_view = nullptr;
    ProfileSheetItem *_item = nullptr;
    QToolButton *_bendTableToggle = nullptr;
    QToolButton *_editPointSetButton = nullptr;
    QToolButton *_precutButton = nullptr;
    ProfilePieceIndicator *_indicator = nullptr;
    QSharedPointer<ProfileState> _state;
    QLabel *_coatingLabel = nullptr;
    bool _lineSelectionEnabled = false;
    bool _bendSelectionEnabled = false;
    bool _bendTableButtonWanted = true;
    bool _editPointSetButtonWanted = false;
    bool _symmetricSelectionOnly = false;
};
