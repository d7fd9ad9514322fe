#pragma once

#include "profile/profileenums.h"
#include "widgets/icon.h"

#include <QSharedPointer>
#include <QWidget>

class Material;
class PavrikToolButton;
class QTabWidget;
class StateToolButton;
class StepActionsWidget;

namespace keyboard {
class KeyBoard;
}

namespace navigation {

// The right-hand column of the sequence tab: "Step" (the bend buttons and
// corrections of the selected bend), "Sequence" (clear the sequence or its
// last step, undo the machine view's last action) and "Save", above a digit
// pad. It keeps only the number of the bend it shows; the sequence tab pushes
// the bend in and turns the request signals into Pipeline operations.
//
// On the small panel the pad, with smaller keys, folds out behind a
// toggle in place of the bend buttons: by the toggle, or by itself when the
// operator taps a correction entry; Enter folds it back.
class SequenceSideMenu : public QWidget
{
    Q_OBJECT

public:
    // A `small` menu has the compact keys and gaps of the small panel.
    explicit SequenceSideMenu(bool small, QWidget *parent = nullptr);
    ~SequenceSideMenu() override;

    // The bend shown, from 1; -1 while none is.
    int bendNumber() const { return _bendNumber; }
    StepActionsWidget *stepActions() const { return _stepActions; }

    // Shows one bend: its number, buttons and corrections (mm, degrees). The
    // controls are enabled only for a bend number above 0.
    void configureMenu(int bendNumber, bool closingHem, Stamping stamping, PowerMode powerMode,
                       BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                       double angleCorrection, double backgaugeCorrection, double hemGap, double clampingCorrection,
                       double clampingLiftUp, SideStop sideStop, Coating coating);
    // No bend: zeros, every control of the "Step" tab disabled.
    void setSequenceNone();
    void updateBendNumber(int bendNumber);
    // A bend number of 1 or less shows no bend.
    void deleteBend(int bendNumber);
    void updateClampingLimits(double lower, double upper);
    void updateUpperBeamCorrectionLimits(double lower, double upper);
    void updateBendingBeamCorrectionLimits(double lower, double upper);
    void updateBackgaugeCorrectionLimits(double lower, double upper);
    void updateHemgapLimits(double lower, double upper);
    // The hem gap may close down to minus twice the sheet: a null material
    // allows no negative gap.
    void updateMaterialThickness(const QSharedPointer<Material> &material);
    void setSaveButtonsEnabled(bool save, bool saveAs);
    void setSideStop(SideStop sideStop);

public slots:
    void setLanguageResources();
    // Values of another bend than the one shown are dropped.
    void updateBackgaugeCorrection(int bendno, double correction);
    void updateUpperBeam(int bendnr, double clearance);
    void updateBendingBeamCorrection(int bendnr, double correction);
    void updateHemGap(int bendnr, double hemgap);
    void updateUpperBeamCorrection(int bendnr, double correction);
    // With the small machine view "Clear last step", with the large one
    // "Undo" in its place and "Clear sequence" disabled.
    void viewFlipped(bool machineViewSmall);
    void setUndoEnabled(bool enabled);
    void setBendButtonsEnabled(bool enabled);
    void setChangePlaneIsDifferentPerPiece(bool on = true);
    // Only on the small panel; elsewhere the pad is always shown.
    void expandDigitPad(bool expand = true);

signals:
    void changePlaneRequested();
    void changeDirectionRequested();
    void changeStampModeRequested(bool checked);
    void changePowerModeRequested(bool checked);
    void changeBackgaugeUnderTableRequested(bool on);
    void changeSideStopRequested();
    void changeCoatingRequested();
    void bendingBeamCorrectionChanged(int bendNr, double angle);
    void hemGapChanged(int bendNr, double value, bool keepHemWhenZero);
    void upperBeamCorrectionChanged(int bendNr, double value);
    void backgaugeCorrectionChanged(int bendNr, double value);
    void upperBeamClearanceChanged(int bendNr, double value);
    void allSequencedBendsUndone();
    void lastSequencedBendUndone();
    void undoRequested();
    void saveProfileRequested();
    void saveProfileAsRequested();
    void focusChangeRequested(bool needFocus);
    void profileModified();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void requestFocusChange();

private:
    void enableSequenceEdit(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                            BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                            SideStop sideStop, Coating coating);
    QWidget *createPage(PavrikToolButton *left, PavrikToolButton *right);
    PavrikToolButton *createButton(Icon::Name icon, const char *name);
    void forwardStepActions();
    void applyTabSheet();
    void showDigitPad();

    int _bendNumber = -1;
    QTabWidget *_tabs;
    StepActionsWidget *_stepActions;
    PavrikToolButton *_clearSequenceButton;
    PavrikToolButton *_clearLastStepButton;
    PavrikToolButton *_undoButton;
    PavrikToolButton *_saveButton;
    PavrikToolButton *_saveAsButton;
    QWidget *_sequencePage;
    QWidget *_savePage;
    keyboard::KeyBoard *_digitPad;
    StateToolButton *_digitPadToggle;
};

} // namespace navigation
