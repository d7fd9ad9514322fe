/*
 * Arranges six buttons in a two by two grid and turns their clicks into signals for the owner.
 * Both cells of the right column hold two buttons, and the visibility setters show and hide these
 * independently of each other. Moving the profile is a toggle that also governs whether the snap
 * button can be seen. The signals carry the resulting state, and the bar itself changes nothing
 * but its own buttons.
 */
#include "navigation/measureactionbar.h"

#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

MeasureActionBar::MeasureActionBar(QWidget *parent)
    : QWidget(parent)
    , _alignButton(createPavrikToolButton(Icon::CommandRotateRight1, Qt::ToolButtonTextUnderIcon, this))
    , _precutButton(createPavrikToolButton(Icon::ModeShear, Qt::ToolButtonTextUnderIcon, this))
    , _moveProfileButton(createToggleButton(Icon::MoveProfile, Qt::ToolButtonTextUnderIcon, this))
    , _undoButton(createPavrikToolButton(Icon::CommandUndo, Qt::ToolButtonTextUnderIcon, this))
    , _snapButton(createStateToolButton(Icon::SnapToLineEnd, Icon::DontSnapToLineEnd, Qt::ToolButtonTextUnderIcon,
                                        this))
    , _precutAlignmentButton(createPavrikToolButton(Icon::PrecutAlignment, Qt::ToolButtonTextUnderIcon, this))
{
    _alignButton->setObjectName(QStringLiteral("alignButton"));
    _precutButton->setObjectName(QStringLiteral("setPrecutButton"));
    _moveProfileButton->setObjectName(QStringLiteral("moveProfileToggleButton"));
    _undoButton->setObjectName(QStringLiteral("undoButton"));
    _snapButton->setObjectName(QStringLiteral("snapToPointsButton"));
    // The name other code and style sheets look the button up by.
    _precutAlignmentButton->setObjectName(QStringLiteral("changePrecutAlignmentNutton"));

    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(_alignButton, 0, 0);
    grid->addWidget(_precutButton, 0, 1);
    // Shares its cell with the precut button. A hidden widget takes no room in a Qt layout, so the
    // cell looks normal as long as the owner shows one of the two at a time; the same holds for
    // the snap and precut alignment buttons.
    grid->addWidget(_moveProfileButton, 0, 1);
    grid->addWidget(_undoButton, 1, 0);
    grid->addWidget(_snapButton, 1, 1);
    grid->addWidget(_precutAlignmentButton, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Nothing in the bar enables this button again; that is left to whoever fetches it through
    // alignButton().
    _alignButton->setEnabled(false);
    _precutButton->hide();
    _moveProfileButton->hide();
    _snapButton->hide();
    _precutAlignmentButton->hide();

    connect(_alignButton, &QToolButton::clicked, this, &MeasureActionBar::alignToAxisRequested);
    connect(_precutButton, &QToolButton::clicked, this, &MeasureActionBar::setPrecutRequested);
    connect(_undoButton, &QToolButton::clicked, this, &MeasureActionBar::undoRequested);
    connect(_precutAlignmentButton, &QToolButton::clicked, this, &MeasureActionBar::changePrecutAlignmentRequested);
    // Uses toggled rather than clicked, so that unchecking the button from code also runs the
    // slot.
    connect(_moveProfileButton, &QToolButton::toggled, this, &MeasureActionBar::onMoveProfileToggled);
    // The button has switched its state by the time this runs.
    connect(_snapButton, &QToolButton::clicked, this, [this] { emit snapToPointsChanged(snapping()); });

    setLanguageResources();
}

MeasureActionBar::~MeasureActionBar() = default;

void MeasureActionBar::setPrecutVisible(bool visible)
{
    _precutButton->setVisible(visible);
}

void MeasureActionBar::setMoveProfileVisible(bool visible)
{
    // If the button was checked, this runs onMoveProfileToggled(false) at once, which hides the
    // snap button and may still report snapping as on. The two signals at the end come after that,
    // so the last word is false for both. If it was already unchecked, no toggle happens and those
    // two signals are the only ones sent.
    _moveProfileButton->setChecked(false);
    _moveProfileButton->setVisible(visible);
    if (!visible)
        _snapButton->hide();
    emit moveProfileChanged(false);
    emit snapToPointsChanged(false);
}

void MeasureActionBar::setPrecutAlignmentVisible(bool visible)
{
    _precutAlignmentButton->setVisible(visible);
}

PavrikToolButton *MeasureActionBar::undoButton() const
{
    return _undoButton;
}

PavrikToolButton *MeasureActionBar::alignButton() const
{
    return _alignButton;
}

void MeasureActionBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void MeasureActionBar::setLanguageResources()
{
    _alignButton->setText(tr("Align"));
    _precutButton->setText(tr("Change Precut"));
    _moveProfileButton->setText(tr("Move Profile"));
    _undoButton->setText(tr("Undo"));
    _precutAlignmentButton->setText(tr("Align Precut"));
    _snapButton->setLabel(tr("Snap to Points"), tr("No Snapping"));
    // Show the label of the current state now, not only after the next click.
    _snapButton->setState(_snapButton->getState());
}

// Runs for taps and for setChecked() alike, whenever the state really changes. The snap button's
// state is not reset here, so switching the move on again reports the snap choice made before.
void MeasureActionBar::onMoveProfileToggled(bool on)
{
    _snapButton->setVisible(on);
    emit moveProfileChanged(on);
    emit snapToPointsChanged(snapping());
}

// Reads the button's state and not its visibility, so it can be true while the snap button is
// hidden.
bool MeasureActionBar::snapping() const
{
    return _snapButton->getState() == StateToolButton::STATE_0;
}

} // namespace navigation
