#pragma once

#include "widgets/icon.h"
#include "widgets/style.h"

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <Qt>

class PavrikToolButton;
class QTabWidget;
class QToolButton;
class QWidget;
class StateToolButton;

// The one look of the side menus (the right-hand touch column of the
// drawing, measuring, sequencing, easy, parameter and progress screens): their
// widths, the two button sizes, the tab sheet and the factories of their
// buttons. Nothing here keeps state.
namespace navigation {

// Sizes are width x height in pixels.
constexpr QSize c_verySmallButtonSize{56, 56};
constexpr QSize c_verySmallButtonIconSize{40, 40};
// A square icon-only button.
constexpr QSize c_smallButtonSize{100, 100};
constexpr QSize c_smallButtonIconSize{65, 65};
// A button with its label under the icon; its height is also the row height
// of the quantity edits and of the coating button.
constexpr QSize c_largeButtonSize = Style::BUTTON_SIZE_SIDEMENU_LARGE;
constexpr QSize c_largeButtonIconSize{50, 50};
constexpr int c_tabBarHeight = 60;
constexpr int c_sideMenuWidth = 372;
// The width on the minimum screen (1024 x 768).
constexpr int c_sideMenuWidthEC = 260;
constexpr int c_sideMenuKeypadHeightMin = 352;
constexpr int c_sideMenuKeypadHeightMax = 362;

// Square sizes for the icon-only style, the wide ones for every other style.
QSize buttonSize(Qt::ToolButtonStyle style);
QSize iconSize(Qt::ToolButtonStyle style);

// Tabs of equal width across the menu, followed by the common side-menu
// sheet. `tabCount` is at least 1.
QString sideMenuStyleSheet(int tabCount);

// The sheet that sets the tabs' captions in the largest step of their
// 16 px font, down to 12 px, at which every caption fits a tab of
// `tabWidth`; empty where they fit at 16 px. A tab's width is fixed, so a
// long translation ("Последовательность") gets a smaller font, not a cut.
QString tabCaptionSheet(const QTabWidget &tabs, int tabWidth);

// The picture in `color`, and in `disabledColor` while its widget is
// disabled. An invalid size renders the picture at its own size.
QIcon createToolIcon(Icon::Name name, const QColor &color, const QColor &disabledColor, const QSize &size);
// The picture in `color` on tabs that are not current, in `currentColor` on
// the current one.
QIcon createTabIcon(Icon::Name name, const QColor &color, const QColor &currentColor, const QSize &size);

// White on blue, the icon-set picture white and BLUE_3 while disabled.
PavrikToolButton *createPavrikToolButton(Icon::Name name, Qt::ToolButtonStyle style, QWidget *parent);
// In state 0. The label always sits under the icon; `style` only chooses the
// sizes, a caller that wants the icon-only look sets it afterwards.
StateToolButton *createStateToolButton(Icon::Name state0, Icon::Name state1, Qt::ToolButtonStyle style,
                                       QWidget *parent);
// Checkable: icon and label green while checked, white while unchecked,
// BLUE_3 while disabled.
PavrikToolButton *createToggleButton(Icon::Name name, Qt::ToolButtonStyle style, QWidget *parent);
// Switches an existing button between the square and the wide look.
void updateToggleButton(QToolButton *button, Qt::ToolButtonStyle style);

} // namespace navigation
