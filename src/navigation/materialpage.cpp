/*
 * Keeps three number entries and a two-sided coating button in step with the current job and
 * reports the user's edits as signals. Values come in by two ways: slot_JobChanged fills
 * everything from the announced job, while setUnitResources fetches just precut and length from
 * the job node. Edits go out through take, whose empty result means no signal. Nothing is written
 * to the job here; storing an edit is left to the receivers of the signals.
 */
#include "navigation/materialpage.h"

#include "job/jobnode.h"
#include "navigation/sidemenustyle.h"
#include "process/processcontainer.h"
#include "widgets/quantityedit.h"
#include "widgets/statetoolbutton.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace navigation {

namespace {

constexpr double c_longest = 4000.0;
constexpr double c_largestCorrection = 15.0;

Qt::ToolButtonStyle buttonStyle(bool small)
{
    return small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
}

} // namespace

// createEntry runs inside the initialiser list and reads _small, which works because _small is
// declared before the three fields. The job node is kept by reference and has to outlive the page.
MaterialPage::MaterialPage(const job::JobNode &jobNode, bool small, QWidget *parent)
    : QWidget(parent)
    , _jobNode(jobNode)
    , _small(small)
    , _precut(createEntry("precutQE"), QuantityField::Kind::Length)
    , _length(createEntry("lengthQE"), QuantityField::Kind::Length)
    , _correction(createEntry("correctionQE"), QuantityField::Kind::Angle)
    , _coatingButton(createStateToolButton(Icon::CommandCoatingTop, Icon::CommandCoatingBottom, buttonStyle(small), this))
{
    _coatingButton->setObjectName(QStringLiteral("flipCoatingBtn"));
    _coatingButton->setFixedHeight(c_largeButtonSize.height());
    _precut.setLimits(0.0, c_longest);
    _length.setLimits(0.0, c_longest);
    _correction.setLimits(-c_largestCorrection, c_largestCorrection);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addWidget(_precut.edit(), 0, 0);
    grid->addWidget(_length.edit(), 0, 1);
    grid->addWidget(_coatingButton, 1, 0, Qt::AlignTop);
    grid->addWidget(_correction.edit(), 1, 1, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(_precut.edit(), &QuantityEdit::valueCommitted, this, &MaterialPage::on_LE_NB_Precut_returnPressed);
    connect(_length.edit(), &QuantityEdit::valueCommitted, this, &MaterialPage::on_LE_NB_Length_returnPressed);
    connect(_correction.edit(), &QuantityEdit::valueCommitted, this,
            &MaterialPage::on_LE_NB_Correction_returnPressed);
    connect(_coatingButton, &QAbstractButton::clicked, this, &MaterialPage::on_BTN_Coating_pressed);
    // The three entries ask for the pad through one signal, which does not tell which entry asked.
    for (QuantityField *field : {&_precut, &_length, &_correction})
        connect(field->edit(), &QuantityEdit::digitPadRequested, this, &MaterialPage::digitPadRequested);
    setUnitResources();
}

MaterialPage::~MaterialPage() = default;

QuantityEdit *MaterialPage::createEntry(const char *name)
{
    auto *edit = new QuantityEdit(_small, this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Runs at construction and on each show, and can be connected to a change of the unit system.
// Precut and length are read afresh from the job node; the correction is not, and just has its
// unit applied.
void MaterialPage::setUnitResources()
{
    _precut.setValue(_jobNode.getJobPrecut());
    _length.setValue(_jobNode.getJobLength());
    for (QuantityField *field : {&_precut, &_length, &_correction})
        field->applyUnit();
}

void MaterialPage::setLanguageResources()
{
    _precut.edit()->setName(tr("Precut"));
    _length.edit()->setName(tr("Length"));
    _correction.edit()->setName(tr("Correction"));
    _coatingButton->setLabel(tr("Coating"), tr("Coating"));
    _coatingButton->setState(_coatingButton->getState());
}

void MaterialPage::setAngleCorrectionVisible(bool visible)
{
    _correction.edit()->setVisible(visible);
}

// The test is on the optional, not on the number, so a precut of 0.0 is still reported. The length
// and correction handlers work the same way.
void MaterialPage::on_LE_NB_Precut_returnPressed()
{
    if (const std::optional<double> precut = _precut.take())
        emit precutChanged(*precut);
}

void MaterialPage::on_LE_NB_Length_returnPressed()
{
    if (const std::optional<double> length = _length.take())
        emit lengthChanged(*length);
}

void MaterialPage::on_LE_NB_Correction_returnPressed()
{
    if (const std::optional<double> correction = _correction.take())
        emit correctionChanged(*correction);
}

// With the button in STATE_0, a click leaves it in STATE_1 and BOTTOM is emitted; the next click
// gives TOP. NO_COATING is never sent from here.
void MaterialPage::on_BTN_Coating_pressed()
{
    // The click has turned the button already: it shows the side chosen.
    emit coatingChanged(_coatingButton->getState() == StateToolButton::STATE_1 ? Coating::BOTTOM : Coating::TOP);
}

void MaterialPage::slot_JobChanged(const process::ProcessContainer &job)
{
    _precut.setValue(job.getPrecut());
    _length.setValue(job.getLength());
    // Any coating other than BOTTOM, NO_COATING included, shows as STATE_0, the same side as TOP.
    _coatingButton->setState(job.getCoating() == Coating::BOTTOM ? StateToolButton::STATE_1
                                                                 : StateToolButton::STATE_0);
    _correction.setValue(job.getCorrectionAngleProfile());
}

void MaterialPage::showEvent(QShowEvent *event)
{
    setUnitResources();
    setLanguageResources();
    QWidget::showEvent(event);
}

void MaterialPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

// Only the minimum width follows the style; the height was fixed in the constructor.
void MaterialPage::resizeEvent(QResizeEvent *event)
{
    const Qt::ToolButtonStyle style = buttonStyle(_small);
    _coatingButton->setToolButtonStyle(style);
    _coatingButton->setMinimumWidth(buttonSize(style).width());
    QWidget::resizeEvent(event);
}

} // namespace navigation
