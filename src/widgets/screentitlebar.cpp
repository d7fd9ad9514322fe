/*
 * Puts a home button and a title side by side in one row without margins. A click on the button
 * leaves the widget as homeRequested(), so the owner decides where it leads.
 */
#include "widgets/screentitlebar.h"

#include "widgets/icon.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QLabel>

ScreenTitleBar::ScreenTitleBar(QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(this))
    , _homeButton(new PavrikToolButton(Style::FONTSIZE_20, this))
{
    setObjectName(QStringLiteral("ScreenTitleBar"));
    _title->setObjectName(QStringLiteral("LB_ScreenTitle"));
    _title->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; }")
                              .arg(Style::WHITE.name())
                              .arg(Style::FONTSIZE_25));
    // Sheets such as Style::CSS_HANDMODE select the button by this name; renaming it drops their
    // rules.
    _homeButton->setObjectName(QStringLiteral("BTN_Home"));
    _homeButton->setIcon(IconProvider().icon(Icon::ModeHome, Style::WHITE, Style::ICON_SIZE_60));
    _homeButton->setIconSize(Style::ICON_SIZE_60);
    _homeButton->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_homeButton);
    // Stretch 1 gives the title all the width that the fixed-size button leaves.
    layout->addWidget(_title, 1);
    connect(_homeButton, &QToolButton::clicked, this, &ScreenTitleBar::homeRequested);
}

ScreenTitleBar::~ScreenTitleBar() = default;

void ScreenTitleBar::setTitle(const QString &title)
{
    _title->setText(title);
}
