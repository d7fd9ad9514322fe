/*
 * Shows five correction values in a two-by-two grid whose last cell is a stack of two entries.
 * Values and limits pushed in go straight to the matching QuantityField; a committed entry comes
 * back through take() and leaves as that entry's signal. The enabled state is built in two steps:
 * setEditsEnabled sets all entries alike, then setClosingHemBend shuts those that do not fit the
 * kind of bend.
 */
#include "navigation/correctionvaluewidget.h"

#include "navigation/sidemenustyle.h"
#include "widgets/quantityedit.h"

#include <QEvent>
#include <QGridLayout>
#include <QStackedWidget>

CorrectionValueWidget::CorrectionValueWidget(bool small, QWidget *parent)
    : QWidget(parent)
    , _angle(createEntry("bendingBeamCorrectionQE", small), navigation::QuantityField::Kind::Angle)
    , _backgauge(createEntry("backgaugeCorrectionQE", small), navigation::QuantityField::Kind::Length)
    , _clearance(createEntry("upperBeamClearanceQE", small), navigation::QuantityField::Kind::Length)
    , _hemGap(createEntry("hemGapQE", small), navigation::QuantityField::Kind::Length)
    , _upperBeamCorrection(createEntry("upperBeamCorrectionQE", small), navigation::QuantityField::Kind::Length)
    , _stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("CorrectionValueWidget"));
    const int rowHeight = navigation::c_largeButtonSize.height();
    // The hem gap is not in this list; it sits in the stack, which gets the same fixed height
    // below.
    for (QuantityEdit *edit : {_angle.edit(), _backgauge.edit(), _clearance.edit(), _upperBeamCorrection.edit()})
        edit->setFixedHeight(rowHeight);
    _stack->setContentsMargins(0, 0, 0, 0);
    _stack->setFixedHeight(rowHeight);
    _stack->addWidget(_hemGap.edit());
    _stack->addWidget(_upperBeamCorrection.edit());
    _stack->setCurrentWidget(_upperBeamCorrection.edit());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addWidget(_angle.edit(), 0, 0);
    grid->addWidget(_backgauge.edit(), 0, 1);
    grid->addWidget(_clearance.edit(), 1, 0);
    grid->addWidget(_stack, 1, 1);

    // Ties one entry to one signal. The captured field pointers refer to members of this widget,
    // and the connection ends with it, so they cannot outlive their target.
    const auto commit = [this](navigation::QuantityField *field, void (CorrectionValueWidget::*changed)(double)) {
        connect(field->edit(), &QuantityEdit::valueCommitted, this, [this, field, changed] {
            // An empty result means there is nothing to report, so no signal leaves.
            if (const std::optional<double> value = field->take())
                emit(this->*changed)(*value);
        });
    };
    commit(&_angle, &CorrectionValueWidget::bendingBeamCorrectionChanged);
    commit(&_backgauge, &CorrectionValueWidget::backgaugeCorrectionChanged);
    commit(&_clearance, &CorrectionValueWidget::upperBeamClearanceChanged);
    commit(&_hemGap, &CorrectionValueWidget::hemGapChanged);
    commit(&_upperBeamCorrection, &CorrectionValueWidget::upperBeamCorrectionChanged);

    // Starts with the clamping correction in the shared cell and the hem gap disabled. This call
    // also sets the entry names.
    setClosingHemBend(false);
    setUnitResources();
}

CorrectionValueWidget::~CorrectionValueWidget() = default;

std::array<navigation::QuantityField *, 5> CorrectionValueWidget::fields()
{
    return {&_angle, &_backgauge, &_clearance, &_hemGap, &_upperBeamCorrection};
}

QuantityEdit *CorrectionValueWidget::createEntry(const char *name, bool small)
{
    auto *edit = new QuantityEdit(small, this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

void CorrectionValueWidget::setBendingBeamCorrection(double angle)
{
    _angle.setValue(angle);
}

void CorrectionValueWidget::setBackgaugeCorrection(double value)
{
    _backgauge.setValue(value);
}

void CorrectionValueWidget::setUpperBeamClearance(double value)
{
    _clearance.setValue(value);
}

void CorrectionValueWidget::setHemGap(double value)
{
    _hemGap.setValue(value);
}

void CorrectionValueWidget::setUpperBeamCorrection(double value)
{
    _upperBeamCorrection.setValue(value);
}

void CorrectionValueWidget::updateBendingBeamCorrectionLimits(double lower, double upper)
{
    _angle.setLimits(lower, upper);
}

void CorrectionValueWidget::updateBackgaugeCorrectionLimits(double lower, double upper)
{
    _backgauge.setLimits(lower, upper);
}

void CorrectionValueWidget::updateClampingLimits(double lower, double upper)
{
    _clearance.setLimits(lower, upper);
}

void CorrectionValueWidget::updateUpperBeamCorrectionLimits(double lower, double upper)
{
    _upperBeamCorrection.setLimits(lower, upper);
}

void CorrectionValueWidget::updateHemgapLimits(double lower, double upper)
{
    _hemGap.setLimits(lower, upper);
}

void CorrectionValueWidget::updateHemgapLimitMin(double lower)
{
    // The field takes both limits at once, so the present upper one is read back and passed again.
    _hemGap.setLimits(lower, _hemGap.upper());
}

// Each flag is combined with the entry's present one, so this call can disable but never enable.
// After a call with true, a call with false leaves the clamping correction and the angle disabled,
// as false && true is false; setEditsEnabled has to open them again.
void CorrectionValueWidget::setClosingHemBend(bool closing)
{
    QuantityEdit *hemGap = _hemGap.edit();
    QuantityEdit *upperBeamCorrection = _upperBeamCorrection.edit();
    QuantityEdit *angle = _angle.edit();
    // isEnabledTo(this) leaves out whether this widget or its parents are disabled. With
    // isEnabled(), a call made while the whole menu is disabled would shut the entries for good.
    hemGap->setEnabled(hemGap->isEnabledTo(this) && closing);
    upperBeamCorrection->setEnabled(upperBeamCorrection->isEnabledTo(this) && !closing);
    _stack->setCurrentWidget(closing ? hemGap : upperBeamCorrection);
    setLanguageResources();
    angle->setEnabled(angle->isEnabledTo(this) && !closing);
}

// The order matters: all entries get the flag first, then the kind of bend narrows it. With
// enabled and closingHem both true, back gauge, lift-up and hem gap stay open while angle and
// clamping correction are shut.
void CorrectionValueWidget::setEditsEnabled(bool enabled, bool closingHem)
{
    for (navigation::QuantityField *field : fields())
        field->edit()->setEnabled(enabled);
    setClosingHemBend(closingHem);
}

void CorrectionValueWidget::resetValues()
{
    // Includes the entry hidden in the shared cell, so no old value appears when the stack
    // switches.
    for (navigation::QuantityField *field : fields())
        field->setValue(0.0);
}

void CorrectionValueWidget::setUnitResources()
{
    for (navigation::QuantityField *field : fields())
        field->applyUnit();
}

void CorrectionValueWidget::setLanguageResources()
{
    _angle.edit()->setName(tr("Angle correction"));
    _backgauge.edit()->setName(tr("Backgauge correction"));
    _clearance.edit()->setName(tr("Clamping beam lift-up"));
    _upperBeamCorrection.edit()->setName(tr("Clamping correction"));
    _hemGap.edit()->setName(tr("Hem gap"));
}

void CorrectionValueWidget::showEvent(QShowEvent *event)
{
    // Nothing in this class listens for a change of the unit system, so each show catches up with
    // one made while the widget was hidden.
    setUnitResources();
    setLanguageResources();
    // Every show starts the operator at the angle entry.
    _angle.edit()->selectEditField();
    QWidget::showEvent(event);
}

void CorrectionValueWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}
