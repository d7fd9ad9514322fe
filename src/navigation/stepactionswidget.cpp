/*
 * Joins the bend buttons and the correction entries of one bend into a single column and stands
 * between them and the owner. Calls go down: each setter hands its arguments unchanged to one of
 * the two children. Signals go up: the constructor connects the children's signals straight to
 * signals of this widget. No bend number, value or mode is stored here, so the owner has to know
 * which bend a signal belongs to.
 */
#include "navigation/stepactionswidget.h"

#include "navigation/bendbuttonwidget.h"
#include "navigation/correctionvaluewidget.h"
#include "navigation/sidemenustyle.h"

#include <QVBoxLayout>

StepActionsWidget::StepActionsWidget(bool small, QWidget *parent)
    : QWidget(parent)
    , _bendButtons(new BendButtonWidget(this))
    , _correctionValues(new CorrectionValueWidget(small, this))
{
    setObjectName(QStringLiteral("StepActionsWidget"));
    // The column paints its own background, so what lies behind it does not show through the gaps.
    setAutoFillBackground(true);
    // The width is the same for either value of `small`, which goes to the correction entries
    // alone.
    setFixedWidth(navigation::c_sideMenuWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    _bendButtons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _correctionValues->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setSpacing(8);
    // The buttons, the entries and the gap after each have the same stretch factor, so spare
    // height is spread over all four.
    layout->addWidget(_bendButtons, 1);
    layout->addStretch(1);
    layout->addWidget(_correctionValues, 1);
    layout->addStretch(1);

    // Signal to signal, with no slot between. A signal added to a child stays unheard outside
    // until it is connected here as well.
    connect(_bendButtons, &BendButtonWidget::changePlaneClicked, this, &StepActionsWidget::changePlaneClicked);
    connect(_bendButtons, &BendButtonWidget::enablePowerModeToggled, this,
            &StepActionsWidget::enablePowerModeToggled);
    connect(_bendButtons, &BendButtonWidget::changeDirectionClicked, this,
            &StepActionsWidget::changeDirectionClicked);
    connect(_bendButtons, &BendButtonWidget::enableStampingToggled, this, &StepActionsWidget::enableStampingToggled);
    connect(_bendButtons, &BendButtonWidget::backgaugeUnderTableToggled, this,
            &StepActionsWidget::backgaugeUnderTableToggled);
    connect(_bendButtons, &BendButtonWidget::changeSideStopClicked, this, &StepActionsWidget::changeSideStopClicked);
    connect(_bendButtons, &BendButtonWidget::changeCoatingClicked, this, &StepActionsWidget::changeCoatingClicked);
    connect(_correctionValues, &CorrectionValueWidget::bendingBeamCorrectionChanged, this,
            &StepActionsWidget::bendingBeamCorrectionChanged);
    connect(_correctionValues, &CorrectionValueWidget::hemGapChanged, this, &StepActionsWidget::hemGapChanged);
    connect(_correctionValues, &CorrectionValueWidget::upperBeamCorrectionChanged, this,
            &StepActionsWidget::upperBeamCorrectionChanged);
    connect(_correctionValues, &CorrectionValueWidget::backgaugeCorrectionChanged, this,
            &StepActionsWidget::backgaugeCorrectionChanged);
    connect(_correctionValues, &CorrectionValueWidget::upperBeamClearanceChanged, this,
            &StepActionsWidget::upperBeamClearanceChanged);
}

StepActionsWidget::~StepActionsWidget() = default;

// Reaches the buttons alone. The entries are enabled by setEditsEnabled() and filled by their own
// setters, so showing another bend takes calls to both halves.
void StepActionsWidget::setUpButtons(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                                     BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                                     SideStop sideStop, Coating coating)
{
    _bendButtons->setUpButtons(enabled, closingHem, stamping, powerMode, backgaugeUnderTable,
                               backgaugeUnderTablePossible, sideStop, coating);
}

// The correction entries keep their state; setEditsEnabled() is the counterpart for them.
void StepActionsWidget::setButtonsEnabled(bool enabled)
{
    _bendButtons->setButtonsEnabled(enabled);
}

void StepActionsWidget::setPowerMode(bool enabled, PowerMode powerMode, bool closingHem)
{
    _bendButtons->setPowerMode(enabled, powerMode, closingHem);
}

void StepActionsWidget::setDirectionChanged(bool enabled, bool closingHem)
{
    _bendButtons->setDirectionChanged(enabled, closingHem);
}

void StepActionsWidget::setStampingMode(bool enabled, Stamping stamping)
{
    _bendButtons->setStampingMode(enabled, stamping);
}

void StepActionsWidget::setBackgaugeUnderTable(bool enabled, BackgaugeUnderTable value)
{
    _bendButtons->setBackgaugeUnderTable(enabled, value);
}

// Carries the checked state alone; setStampingMode() is the call that also says whether the button
// is enabled.
void StepActionsWidget::toggleStampingMode(bool checked)
{
    _bendButtons->toggleStampingMode(checked);
}

void StepActionsWidget::setChangePlaneIsDifferentPerPiece(bool different)
{
    _bendButtons->setChangePlaneIsDifferentPerPiece(different);
}

void StepActionsWidget::setSideStop(SideStop sideStop)
{
    _bendButtons->setSideStop(sideStop);
}

void StepActionsWidget::setCoating(bool enabled, Coating coating)
{
    _bendButtons->setCoating(enabled, coating);
}

// Leaves the bend buttons as they are; those change through setUpButtons() or their single
// setters.
void StepActionsWidget::resetValues()
{
    _correctionValues->resetValues();
}

void StepActionsWidget::setUnitResources()
{
    _correctionValues->setUnitResources();
}

// Tells the entries alone. The buttons get the same fact as the `closingHem` argument of
// setUpButtons(), setPowerMode() and setDirectionChanged(), so a bend that becomes a closing hem
// has to be reported to both halves.
void StepActionsWidget::setClosingHemBend(bool closing)
{
    _correctionValues->setClosingHemBend(closing);
}

void StepActionsWidget::setEditsEnabled(bool enabled, bool closingHem)
{
    _correctionValues->setEditsEnabled(enabled, closingHem);
}

// Like the other value setters it takes no bend number, so a value of another bend has to be
// dropped before it gets here.
void StepActionsWidget::setBendingBeamCorrection(double angle)
{
    _correctionValues->setBendingBeamCorrection(angle);
}

void StepActionsWidget::setBackgaugeCorrection(double value)
{
    _correctionValues->setBackgaugeCorrection(value);
}

void StepActionsWidget::setUpperBeamClearance(double value)
{
    _correctionValues->setUpperBeamClearance(value);
}

void StepActionsWidget::setHemGap(double value)
{
    _correctionValues->setHemGap(value);
}

void StepActionsWidget::setUpperBeamCorrection(double value)
{
    _correctionValues->setUpperBeamCorrection(value);
}

// This and the other limit pairs go on in the order lower, upper; each correction has its own
// range.
void StepActionsWidget::updateClampingLimits(double lower, double upper)
{
    _correctionValues->updateClampingLimits(lower, upper);
}

void StepActionsWidget::updateUpperBeamCorrectionLimits(double lower, double upper)
{
    _correctionValues->updateUpperBeamCorrectionLimits(lower, upper);
}

void StepActionsWidget::updateBendingBeamCorrectionLimits(double lower, double upper)
{
    _correctionValues->updateBendingBeamCorrectionLimits(lower, upper);
}

void StepActionsWidget::updateBackgaugeCorrectionLimits(double lower, double upper)
{
    _correctionValues->updateBackgaugeCorrectionLimits(lower, upper);
}

void StepActionsWidget::updateHemgapLimits(double lower, double upper)
{
    _correctionValues->updateHemgapLimits(lower, upper);
}

// Moves the lower limit alone, for a caller that has no upper one at hand, as when the sheet's
// thickness decides how far the gap may go below zero.
void StepActionsWidget::updateHemgapLimitMin(double lower)
{
    _correctionValues->updateHemgapLimitMin(lower);
}
