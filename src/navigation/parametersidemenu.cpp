/*
 * Builds a column of mutually exclusive page buttons above a digit pad and forwards a click on one
 * as its request signal, leaving the page change to whoever is connected. On the small panel the
 * pad and the lower buttons share the same room: the state of the toggle decides which of them
 * shows, and showDigitPad and resizeEvent derive the visibilities from it. The panel size is asked
 * of the context again on each resize, which refits the width and the button style. Texts are set
 * apart from the layout, so a language change can repeat that step alone.
 */
#include "navigation/parametersidemenu.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "keyboard/keyboard.h"
#include "navigation/sidemenustyle.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace navigation {

namespace {

Qt::ToolButtonStyle buttonStyle(bool small)
{
    return small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
}

} // namespace

ParameterSideMenu::ParameterSideMenu(const ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _context(context)
{
    setupUi();
    // Needs the buttons that setupUi creates, since it writes straight to their pointers.
    setLanguageResources();
}

ParameterSideMenu::~ParameterSideMenu() = default;

void ParameterSideMenu::enableButtonParamMachine(bool enable)
{
    _machineButton->setEnabled(enable);
}

void ParameterSideMenu::enableButtonParamUpgradekits(bool enable)
{
    // Remembered besides the visibility, because showLowerButtons hides this button too and must
    // bring it back only where it is allowed.
    _upgradeKitsAllowed = enable;
    _upgradeButton->setVisible(enable);
}

void ParameterSideMenu::userRoleChanged()
{
    _updateButton->setEnabled(false);
}

// Goes through the toggle, so that its state and the pad agree. On the large panel the toggle is
// hidden and the call does nothing. isHidden, unlike !isVisible, does not count a toggle whose
// menu has merely not been shown yet, so the pad can be unfolded beforehand.
void ParameterSideMenu::expandDigitPad(bool expand)
{
    if (!_digitPadToggle->isHidden()
        && _digitPadToggle->changeState(expand ? StateToolButton::STATE_1 : StateToolButton::STATE_0))
        showDigitPad();
}

void ParameterSideMenu::resizeEvent(QResizeEvent *event)
{
    const bool small = _context.isSmallPanel();
    // Setting the same width again causes no further resize, so calling this from the resize
    // handler settles.
    setFixedWidth(small ? c_sideMenuWidthEC : c_sideMenuWidth);
    _digitPadToggle->setVisible(small);
    // The buttons and the pad follow the toggle, so that a resize while the
    // pad is folded out leaves neither the pad nor the buttons hidden.
    const bool expanded = _digitPadToggle->getState() == StateToolButton::STATE_1;
    if (small) {
        _digitPad->setVisible(expanded);
    } else {
        // On the large panel there is nothing to fold: the toggle goes back to STATE_0 and the
        // lower buttons return, so that a later change to the small panel starts with the pad
        // closed.
        if (expanded) {
            _digitPadToggle->setState(StateToolButton::STATE_0);
            showLowerButtons(true);
        }
        _digitPad->show();
    }
    for (PavrikToolButton *button : pageButtons()) {
        updateToggleButton(button, buttonStyle(small));
        // The button paints its label itself; the square look shows none.
        if (small)
            button->centerIcon(true);
    }
    QWidget::resizeEvent(event);
}

void ParameterSideMenu::showEvent(QShowEvent *event)
{
    userRoleChanged();
    QWidget::showEvent(event);
}

void ParameterSideMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void ParameterSideMenu::setupUi()
{
    const bool small = _context.isSmallPanel();
    setFixedWidth(small ? c_sideMenuWidthEC : c_sideMenuWidth);

    auto *buttons = new QWidget(this);
    auto *grid = new QGridLayout(buttons);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(sideMenuStyleSheet(1));
    // Comes before the grid is filled, because it creates the buttons placed there.
    createPageButtonGroup(buttons, buttonStyle(small));
    grid->addWidget(_programButton, 0, 0);
    grid->addWidget(_generalButton, 0, 1);
    grid->addWidget(_machineButton, 1, 0);
    grid->addWidget(_toolsButton, 1, 1);
    grid->addWidget(_updateButton, 2, 0);
    grid->addWidget(_exportButton, 2, 1);
    grid->addWidget(_diagnosticsButton, 3, 0);
    grid->addWidget(_statisticsButton, 3, 1);
    grid->addWidget(_upgradeButton, 4, 0);

    _digitPad = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35, small);
    _digitPad->setMaximumHeight(c_sideMenuKeypadHeightMax);
    _digitPad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Enter folds the pad away on the small panel; on the large one expandDigitPad stops at the
    // hidden toggle and the pad stays.
    connect(_digitPad, &keyboard::KeyBoard::signalEnterClicked, this, [this] { expandDigitPad(false); });

    _digitPadToggle = createStateToolButton(Icon::NavigateUp, Icon::NavigateDown, Qt::ToolButtonIconOnly, this);
    _digitPadToggle->setToolButtonStyle(Qt::ToolButtonIconOnly);
    _digitPadToggle->setFixedHeight(70);
    // The button has switched its state by the time this runs.
    connect(_digitPadToggle, &QToolButton::clicked, this, [this] { showDigitPad(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    layout->addWidget(_digitPad);
    layout->addWidget(_digitPadToggle, 0, Qt::AlignBottom);

    if (small)
        _digitPad->hide();
    else
        _digitPadToggle->hide();
    // setChecked does not emit clicked, so the program page is marked without a
    // Param_Program_Request going out.
    _programButton->setChecked(true);
}

void ParameterSideMenu::createPageButtonGroup(QWidget *buttons, Qt::ToolButtonStyle style)
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const auto make = [&](Icon::Name icon, void (ParameterSideMenu::*request)()) {
        PavrikToolButton *button = createToggleButton(icon, style, buttons);
        if (style == Qt::ToolButtonIconOnly)
            button->centerIcon(true);
        // Connects signal to signal: the click is re-emitted as the request, without its checked
        // argument.
        connect(button, &QToolButton::clicked, this, request);
        group->addButton(button);
        return button;
    };
    _programButton = make(Icon::Info, &ParameterSideMenu::Param_Program_Request);
    _generalButton = make(Icon::General, &ParameterSideMenu::Param_General_Request);
    _machineButton = make(Icon::MachineUpperBeam, &ParameterSideMenu::Param_Machine_Request);
    _toolsButton = make(Icon::ToolsAdjustment, &ParameterSideMenu::Param_Tools_Request);
    _updateButton = make(Icon::Update, &ParameterSideMenu::Param_Update_Request);
    _updateButton->setEnabled(false);
    _exportButton = make(Icon::ImportExportUser, &ParameterSideMenu::Param_Export_Request);
    _diagnosticsButton = make(Icon::Diagnose, &ParameterSideMenu::Param_Diagnostics_Request);
    _statisticsButton = make(Icon::Table, &ParameterSideMenu::Param_Statistics_Request);
    _upgradeButton = make(Icon::Safety, &ParameterSideMenu::Param_Upgradekits_Request);
}

void ParameterSideMenu::setLanguageResources()
{
    _diagnosticsButton->setText(tr("Diagnostics"));
    _exportButton->setText(tr("Export/Import"));
    _generalButton->setText(tr("General"));
    _machineButton->setText(tr("Machine"));
    _programButton->setText(tr("Program"));
    _statisticsButton->setText(tr("Statistics"));
    _toolsButton->setText(tr("Tools"));
    _updateButton->setText(tr("Update"));
    _upgradeButton->setText(tr("Upgrade"));
}

void ParameterSideMenu::showDigitPad()
{
    const bool expanded = _digitPadToggle->getState() == StateToolButton::STATE_1;
    showLowerButtons(!expanded);
    _digitPad->setVisible(expanded);
}

// Covers rows 2 to 4 of the button grid; the four buttons above them stay reachable beside an open
// pad.
void ParameterSideMenu::showLowerButtons(bool visible)
{
    for (PavrikToolButton *button : {_updateButton, _exportButton, _statisticsButton, _diagnosticsButton})
        button->setVisible(visible);
    _upgradeButton->setVisible(visible && _upgradeKitsAllowed);
}

// Lists the buttons that resizeEvent restyles. A button added in createPageButtonGroup must be
// added here too, or it keeps its first style when the panel changes.
QList<PavrikToolButton *> ParameterSideMenu::pageButtons() const
{
    return {_programButton, _generalButton, _machineButton, _toolsButton,     _updateButton,
            _exportButton,  _diagnosticsButton, _statisticsButton, _upgradeButton};
}

} // namespace navigation
