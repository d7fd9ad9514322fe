/*
 * Builds four buttons and arranges them by panel size: two by two normally, in a single row on the
 * small panel. The bar reacts to no press itself; it hands the buttons out through getters so that
 * its owner can connect them. Labels are set once at the end of construction and again on every
 * language change.
 */
#include "navigation/drawactionbar.h"

#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

namespace {

// On the small panel the four buttons stand in one row, so that the digit
// pad below keeps room for its keys. A quarter of the menu is too narrow for
// their labels: they show their pictures only, as the parameter menu's
// buttons do there.
constexpr int c_compactButtonWidth = (c_sideMenuWidth - 3) / 4;

} // namespace

DrawActionBar::DrawActionBar(bool small, QWidget *parent)
    : QWidget(parent)
    , _newButton(createPavrikToolButton(Icon::FileNew, Qt::ToolButtonTextUnderIcon, this))
    , _deleteButton(createPavrikToolButton(Icon::Trash, Qt::ToolButtonTextUnderIcon, this))
    , _undoButton(createPavrikToolButton(Icon::CommandUndo, Qt::ToolButtonTextUnderIcon, this))
    , _editButton(createPavrikToolButton(Icon::FileEdit, Qt::ToolButtonTextUnderIcon, this))
{
    _newButton->setObjectName(QStringLiteral("createNewProfileBtn"));
    _deleteButton->setObjectName(QStringLiteral("deleteProfileBtn"));
    _undoButton->setObjectName(QStringLiteral("undoLastActionBtn"));
    _editButton->setObjectName(QStringLiteral("editProfileBaseData"));

    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    if (small) {
        int column = 0;
        for (PavrikToolButton *button : {_newButton, _deleteButton, _undoButton, _editButton}) {
            // The width is a quarter of the menu after taking off the three one-pixel gaps,
            // rounded down. A menu 403 wide would give (403 - 3) / 4 = 100 for each button, and 4
            // * 100 + 3 fills it exactly.
            button->setMinimumWidth(c_compactButtonWidth);
            button->setFixedHeight(c_verySmallButtonSize.height());
            button->setIconSize(c_verySmallButtonIconSize);
            button->centerIcon(true);
            grid->addWidget(button, 0, column++);
        }
    } else {
        grid->addWidget(_newButton, 0, 0);
        grid->addWidget(_deleteButton, 0, 1);
        grid->addWidget(_undoButton, 1, 0);
        grid->addWidget(_editButton, 1, 1);
    }
    // Needed in both layouts, since the buttons are created without a text.
    setLanguageResources();
}

DrawActionBar::~DrawActionBar() = default;

// The bar stays the parent of the buttons it returns; callers connect to them but must not delete
// them.
PavrikToolButton *DrawActionBar::createNewProfileButton() const
{
    return _newButton;
}

PavrikToolButton *DrawActionBar::deleteProfileButton() const
{
    return _deleteButton;
}

PavrikToolButton *DrawActionBar::undoLastActionButton() const
{
    return _undoButton;
}

PavrikToolButton *DrawActionBar::editProfileBaseDataButton() const
{
    return _editButton;
}

void DrawActionBar::changeEvent(QEvent *event)
{
    // A language change is used up here; other events go on to the base class.
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void DrawActionBar::setLanguageResources()
{
    _newButton->setText(tr("New profile"));
    _deleteButton->setText(tr("Delete All"));
    _undoButton->setText(tr("Undo"));
    _editButton->setText(tr("Edit"));
}

} // namespace navigation
