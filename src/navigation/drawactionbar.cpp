#include "navigation/drawactionbar.h"

#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

DrawActionBar::DrawActionBar(QWidget *parent)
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
    grid->addWidget(_newButton, 0, 0);
    grid->addWidget(_deleteButton, 0, 1);
    grid->addWidget(_undoButton, 1, 0);
    grid->addWidget(_editButton, 1, 1);
    setLanguageResources();
}

DrawActionBar::~DrawActionBar() = default;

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
