/*
 * Builds the style sheets, icons and buttons that give the side menus their common look. Each
 * button factory takes its sizes from buttonSize() and iconSize(), so one Qt::ToolButtonStyle
 * argument decides between the square and the wide measures. The plain and the toggle button start
 * from createBlueButton(), the two-state button from StateToolButton; each then gets its own icon
 * colours. The two sheet functions only return text, which the caller has to set on its widget,
 * and no state is kept between calls.
 */
#include "navigation/sidemenustyle.h"

#include "widgets/guiutilities.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace navigation {

namespace {

// The toggle buttons draw their picture at this size, whatever the icon size
// of the button.
constexpr QSize c_toggleIconSize{60, 60};
// A tab caption's font and its smallest step, still read at arm's length,
// and the room a tab keeps free beside its caption.
constexpr int c_tabFontSize = Style::FONTSIZE_16;
constexpr int c_smallestTabFontSize = 12;
constexpr int c_tabCaptionMargin = 8;

PavrikToolButton *createBlueButton(QWidget *parent)
{
    auto *button = new PavrikToolButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                        QMargins(0, 0, 0, 0), Style::GREEN.name(), Style::BLUE_3.name());
    // The menu's columns are fixed: a long caption ("Отразить по
    // горизонтали") takes a smaller step of the font rather than an ellipsis.
    button->setSmallestFontSize(PavrikToolButton::c_smallestCaptionFontSize);
    return button;
}

// The horizontal policy lets a button grow with its column, while the fixed vertical one keeps it
// from taking spare height.
void applySizes(QToolButton *button, Qt::ToolButtonStyle style)
{
    button->setMinimumSize(buttonSize(style));
    button->setIconSize(iconSize(style));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

QSize buttonSize(Qt::ToolButtonStyle style)
{
    return style == Qt::ToolButtonIconOnly ? c_smallButtonSize : c_largeButtonSize;
}

QSize iconSize(Qt::ToolButtonStyle style)
{
    return style == Qt::ToolButtonIconOnly ? c_smallButtonIconSize : c_largeButtonIconSize;
}

QString sideMenuStyleSheet(int tabCount)
{
    // qMax keeps a count of 0 from dividing by zero. Three tabs give 372 / 3 = 124 pixels: the
    // first tab gets 124 and the other two 123 each, 370 in all, so the row stays within the menu.
    const int width = c_sideMenuWidth / qMax(1, tabCount);
    // The common sheet is added after the arg() calls, so nothing in it can be taken for a
    // placeholder.
    return QStringLiteral("QTabBar::tab:first { width: %1px; } QTabBar::tab:middle { width: %2px; } "
                          "QTabBar::tab:last { width: %2px; }")
               .arg(width)
               .arg(width - 1)
           + Style::CSS_PARAMETER_SIDEMENU;
}

// Measures the captions and the tab bar's font as they are now, so it has to run again after the
// captions change, for instance with a new language.
QString tabCaptionSheet(const QTabWidget &tabs, int tabWidth)
{
    QStringList captions;
    for (int index = 0; index < tabs.count(); ++index)
        captions << tabs.tabText(index);
    // A tab of 124 pixels leaves 124 - 8 = 116 for its caption. One size serves all the tabs, so
    // the widest caption decides it.
    const int size = GuiUtilities::fittingPixelSize(tabs.tabBar()->font(), captions, tabWidth - c_tabCaptionMargin,
                                                    c_tabFontSize, c_smallestTabFontSize);
    if (size == c_tabFontSize)
        return QString();
    // The leading space lets this rule be appended directly to another sheet.
    return QStringLiteral(" QTabBar::tab { font-size: %1px; }").arg(size);
}

QIcon createToolIcon(Icon::Name name, const QColor &color, const QColor &disabledColor, const QSize &size)
{
    return IconProvider().icon(name, color, disabledColor, size);
}

QIcon createTabIcon(Icon::Name name, const QColor &color, const QColor &currentColor, const QSize &size)
{
    // A default QColor is invalid; it fills the colour arguments for which this icon makes no
    // choice.
    const QColor unset;
    return IconProvider().icon(name, unset, unset, unset, unset, currentColor, color, unset, currentColor, size);
}

PavrikToolButton *createPavrikToolButton(Icon::Name name, Qt::ToolButtonStyle style, QWidget *parent)
{
    PavrikToolButton *button = createBlueButton(parent);
    button->setMinimumSize(buttonSize(style));
    button->setToolButtonStyle(style);
    button->setIconSize(iconSize(style));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIcon(createToolIcon(name, Style::WHITE, Style::BLUE_3, iconSize(style)));
    return button;
}

StateToolButton *createStateToolButton(Icon::Name state0, Icon::Name state1, Qt::ToolButtonStyle style,
                                       QWidget *parent)
{
    auto *button = new StateToolButton(parent, StateToolButton::STATE_0);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    applySizes(button, style);
    // Green, not BLUE_3, while disabled: a disabled two-state button still
    // tells which state it is in.
    button->setIcon(createToolIcon(state0, Style::WHITE, Style::GREEN, iconSize(style)),
                    createToolIcon(state1, Style::WHITE, Style::GREEN, iconSize(style)));
    button->setState(StateToolButton::STATE_0);
    return button;
}

PavrikToolButton *createToggleButton(Icon::Name name, Qt::ToolButtonStyle style, QWidget *parent)
{
    PavrikToolButton *button = createBlueButton(parent);
    button->setMinimumSize(buttonSize(style));
    button->setCheckable(true);
    button->setToolButtonStyle(style);
    button->setIconSize(iconSize(style));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIcon(
        IconProvider().icon(name, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::BLUE_3, c_toggleIconSize));
    // The checked and the disabled rule weigh the same, so the later one wins: a button that is
    // both checked and disabled has a BLUE_3 label.
    button->setStyleSheet(QStringLiteral("QToolButton {color: %1;}QToolButton:checked {color: %2;}"
                                         "QToolButton:disabled {color: %3;}")
                              .arg(Style::WHITE.name(), Style::GREEN.name(), Style::BLUE_3.name()));
    return button;
}

// Leaves the icon, the checked state and the size policy alone. A picture from
// createToggleButton() can stay, since it is drawn at 60 x 60 for either look.
void updateToggleButton(QToolButton *button, Qt::ToolButtonStyle style)
{
    button->setMinimumSize(buttonSize(style));
    button->setToolButtonStyle(style);
    button->setIconSize(iconSize(style));
}

} // namespace navigation
