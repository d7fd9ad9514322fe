/*
 * Builds a two-by-two grid of tool buttons that share one look, fixed at construction by the small
 * flag. The bar handles no clicks itself: its owner reaches the buttons through the getters and
 * connects them. Texts are set in the constructor and again on a language change, while size, icon
 * position and style are applied on every resize.
 */
#include "navigation/easyactionbar.h"

#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

namespace {

Qt::ToolButtonStyle buttonStyle(bool small)
{
    return small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
}

PavrikToolButton *createButton(Icon::Name icon, const char *name, bool small, QWidget *parent)
{
    PavrikToolButton *button = createPavrikToolButton(icon, buttonStyle(small), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// The buttons can be created in the initialiser list with this as their parent because the QWidget
// base is built first.
EasyActionBar::EasyActionBar(bool small, QWidget *parent)
    : QWidget(parent)
    , _small(small)
    , _newButton(createButton(Icon::FileNew, "createNewBtn", small, this))
    , _deleteButton(createButton(Icon::Trash, "deleteBtn", small, this))
    , _saveButton(createButton(Icon::Save, "saveBtn", small, this))
    , _saveAsButton(createButton(Icon::SaveAs, "saveAsBtn", small, this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addWidget(_newButton, 0, 0);
    grid->addWidget(_deleteButton, 0, 1);
    grid->addWidget(_saveButton, 1, 0);
    grid->addWidget(_saveAsButton, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setLanguageResources();
}

EasyActionBar::~EasyActionBar() = default;

void EasyActionBar::setLanguageResources()
{
    _newButton->setText(tr("New"));
    _deleteButton->setText(tr("Delete"));
    _saveButton->setText(tr("Save"));
    _saveAsButton->setText(tr("Save as"));
}

void EasyActionBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

// Qt delivers a resize before a widget is first shown, so the buttons have their minimum size by
// then. As _small never changes, later calls apply the same style again.
void EasyActionBar::resizeEvent(QResizeEvent *event)
{
    const Qt::ToolButtonStyle style = buttonStyle(_small);
    for (PavrikToolButton *button : {_newButton, _deleteButton, _saveButton, _saveAsButton}) {
        button->setMinimumSize(buttonSize(style));
        // A square button shows its picture alone; its label would cover it.
        button->centerIcon(style == Qt::ToolButtonIconOnly);
        button->setToolButtonStyle(style);
    }
    QWidget::resizeEvent(event);
}

} // namespace navigation
