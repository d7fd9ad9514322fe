/*
 * Fills a plain widget with one digit pad, whose size class follows `small` and which sits at the
 * bottom edge.
 */
#include "navigation/materialsidemenu.h"

#include "keyboard/keyboard.h"
#include "navigation/sidemenustyle.h"

#include <QVBoxLayout>

MaterialSideMenu::MaterialSideMenu(bool small, QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(navigation::sideMenuStyleSheet(3));
    auto *pad = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, navigation::c_smallButtonSize,
                                       Style::FONTSIZE_35, small);
    pad->setMinimumSize(small ? navigation::c_sideMenuWidthEC : navigation::c_sideMenuWidth,
                        navigation::c_sideMenuKeypadHeightMax);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 0 with bottom alignment keeps the pad from being stretched over its cell, so spare
    // height gathers above the keys.
    layout->addWidget(pad, 0, Qt::AlignBottom);
}

MaterialSideMenu::~MaterialSideMenu() = default;

void MaterialSideMenu::setLanguageResources()
{
}
