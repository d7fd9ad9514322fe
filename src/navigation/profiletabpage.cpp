/*
 * Places three buttons with the picture above the text on a page grid and exposes them through
 * getters; its own code only keeps their texts in the current language.
 */
#include "navigation/profiletabpage.h"

#include "navigation/pagegrid.h"
#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

ProfileTabPage::ProfileTabPage(QWidget *parent)
    : QWidget(parent)
    , _mirrorHorizontalButton(
          createPavrikToolButton(Icon::CommandMirrorHorizontal, Qt::ToolButtonTextUnderIcon, this))
    , _mirrorVerticalButton(createPavrikToolButton(Icon::CommandMirrorVertical, Qt::ToolButtonTextUnderIcon, this))
    , _switchStartButton(createPavrikToolButton(Icon::CommandSwitchStart, Qt::ToolButtonTextUnderIcon, this))
{
    _mirrorHorizontalButton->setObjectName(QStringLiteral("mirrorHorizontalBtn"));
    _mirrorVerticalButton->setObjectName(QStringLiteral("mirrorVerticalBtn"));
    _switchStartButton->setObjectName(QStringLiteral("switchStartBtn"));
    // Holds for the page itself; child widgets keep their own focus policy.
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);

    // Left alignment keeps the grid at its own width in the corner instead of spreading the
    // columns over the page; the 3 is the margin above it.
    QGridLayout *grid = createPageGrid(this, Qt::AlignTop | Qt::AlignLeft, 3);
    grid->addWidget(_mirrorHorizontalButton, 0, 0);
    grid->addWidget(_mirrorVerticalButton, 0, 1);
    grid->addWidget(_switchStartButton, 1, 0);
    setLanguageResources();
}

ProfileTabPage::~ProfileTabPage() = default;

// The page stays the owner, so the pointer is good only as long as the page lives.
PavrikToolButton *ProfileTabPage::mirrorHorizontalButton() const
{
    return _mirrorHorizontalButton;
}

PavrikToolButton *ProfileTabPage::mirrorVerticalButton() const
{
    return _mirrorVerticalButton;
}

PavrikToolButton *ProfileTabPage::switchStartButton() const
{
    return _switchStartButton;
}

void ProfileTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void ProfileTabPage::setLanguageResources()
{
    _mirrorHorizontalButton->setText(tr("Mirror Horizontally"));
    _mirrorVerticalButton->setText(tr("Mirror Vertically"));
    _switchStartButton->setText(tr("Start"));
}

} // namespace navigation
