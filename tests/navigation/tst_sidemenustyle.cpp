/*
 * Checks the look of the side menu's controls: the tab width rules, the size and style of tool
 * buttons, and the icon colours for different modes and states. Tests get a control, icon or sheet
 * from the navigation functions and compare its properties with fixed pixel sizes and Style
 * constants. Colours are read back through iconColour, and clicks are simulated with tap. The
 * tests share no members, so they don't depend on one another's results.
 */
#include "navigation/sidemenustyle.h"

#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include "sidemenutesting.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using sidemenutesting::iconColour;

// Qt Test finds the tests through the meta-object, so a new test must be a private slot. A slot
// ending in _data supplies the rows for the slot of the same name without that suffix, which then
// runs once per row.
class tst_SideMenuStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tabWidthsShareTheMenu_data();
    void tabWidthsShareTheMenu();
    void onlyIconOnlyIsSquare_data();
    void onlyIconOnlyIsSquare();
    void toolButtonIsWhiteAndBlue3WhenDisabled();
    void stateButtonKeepsLabelUnderIconAndGreenWhenDisabled();
    void toggleButtonFollowsItsCheckedState();
    void toggleButtonSwitchesBetweenSquareAndWide();
    void tabIconColoursTheCurrentTab();
};

// Qt Test runs this once, ahead of the first test and its data, so the call is already in effect
// when widgets are built.
void tst_SideMenuStyle::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SideMenuStyle::tabWidthsShareTheMenu_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("others");
    // In these rows the first width is 372 divided by the tab count, and the others are one pixel
    // narrower. For three tabs that is 372 / 3 = 124, then 123 and 123, 370 in total.
    QTest::addRow("one tab") << 1 << 372 << 371;
    QTest::addRow("two tabs") << 2 << 186 << 185;
    QTest::addRow("three tabs") << 3 << 124 << 123;
}

void tst_SideMenuStyle::tabWidthsShareTheMenu()
{
    QFETCH(int, tabs);
    QFETCH(int, first);
    QFETCH(int, others);
    // The first arg() fills %1 and the second fills both %2 places, so middle and last tabs share
    // a width. The comparison is on exact text: a changed space or rule order in the sheet fails
    // here even if it would render the same.
    const QString tabRules = QStringLiteral("QTabBar::tab:first { width: %1px; } QTabBar::tab:middle { width: "
                                            "%2px; } QTabBar::tab:last { width: %2px; }")
                                 .arg(first)
                                 .arg(others);
    // The common sheet follows the last rule without a separator.
    QCOMPARE(navigation::sideMenuStyleSheet(tabs), tabRules + Style::CSS_PARAMETER_SIDEMENU);
}

void tst_SideMenuStyle::onlyIconOnlyIsSquare_data()
{
    QTest::addColumn<Qt::ToolButtonStyle>("style");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<Qt::ToolButtonStyle>("shown");
    QTest::addRow("icon only") << Qt::ToolButtonIconOnly << QSize(100, 100) << QSize(65, 65)
                               << Qt::ToolButtonIconOnly;
    // A text-only button takes the icon-only look with its icon, until it
    // gets a label.
    QTest::addRow("text only") << Qt::ToolButtonTextOnly << QSize(185, 90) << QSize(50, 50)
                               << Qt::ToolButtonIconOnly;
    QTest::addRow("text beside icon") << Qt::ToolButtonTextBesideIcon << QSize(185, 90) << QSize(50, 50)
                                      << Qt::ToolButtonTextBesideIcon;
    QTest::addRow("text under icon") << Qt::ToolButtonTextUnderIcon << QSize(185, 90) << QSize(50, 50)
                                     << Qt::ToolButtonTextUnderIcon;
    QTest::addRow("follow style") << Qt::ToolButtonFollowStyle << QSize(185, 90) << QSize(50, 50)
                                  << Qt::ToolButtonFollowStyle;
}

void tst_SideMenuStyle::onlyIconOnlyIsSquare()
{
    QFETCH(Qt::ToolButtonStyle, style);
    QFETCH(QSize, button);
    QFETCH(QSize, icon);
    // Differs from the requested style in the text-only row alone. That row still expects the wide
    // 185 by 90 size, because size follows the requested style and not the one shown.
    QFETCH(Qt::ToolButtonStyle, shown);
    QCOMPARE(navigation::buttonSize(style), button);
    QCOMPARE(navigation::iconSize(style), icon);

    QWidget parent;
    PavrikToolButton *tool = navigation::createPavrikToolButton(Icon::Save, style, &parent);
    // Ownership matters here: the parent on the stack deletes the button, also when a failed
    // QCOMPARE returns early.
    QCOMPARE(tool->parent(), &parent);
    QCOMPARE(tool->minimumSize(), button);
    QCOMPARE(tool->iconSize(), icon);
    QCOMPARE(tool->toolButtonStyle(), shown);
    // The minimum width is a floor that a layout may stretch, while the height is not meant to
    // grow.
    QCOMPARE(tool->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(tool->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void tst_SideMenuStyle::toolButtonIsWhiteAndBlue3WhenDisabled()
{
    QWidget parent;
    PavrikToolButton *button =
        navigation::createPavrikToolButton(Icon::Trash, Qt::ToolButtonTextUnderIcon, &parent);
    QVERIFY(!button->isCheckable());
    QCOMPARE(iconColour(button->icon()), Style::WHITE);
    QCOMPARE(iconColour(button->icon(), QIcon::Disabled), Style::BLUE_3);
}

void tst_SideMenuStyle::stateButtonKeepsLabelUnderIconAndGreenWhenDisabled()
{
    QWidget parent;
    StateToolButton *button =
        navigation::createStateToolButton(Icon::NavigateUp, Icon::NavigateDown, Qt::ToolButtonIconOnly, &parent);
    parent.show();
    QCOMPARE(button->getState(), StateToolButton::STATE_0);
    // Icon-only was requested, yet the style is text under icon. The request still decides the
    // dimensions, hence the square 100 by 100 below.
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->minimumSize(), QSize(100, 100));
    QCOMPARE(button->iconSize(), QSize(65, 65));
    QCOMPARE(iconColour(button->icon()), Style::WHITE);
    QCOMPARE(iconColour(button->icon(), QIcon::Disabled), Style::GREEN);

    // Each tap shows the other picture: NavigateUp and NavigateDown are
    // mirror images, so their top rows differ.
    const QImage up = button->icon().pixmap(65, 65).toImage();
    sidemenutesting::tap(button);
    QCOMPARE(button->getState(), StateToolButton::STATE_1);
    QVERIFY(button->icon().pixmap(65, 65).toImage() != up);
    // The second tap must lead back to the first picture, so the image saved before any tap serves
    // both comparisons.
    sidemenutesting::tap(button);
    QCOMPARE(button->icon().pixmap(65, 65).toImage(), up);
}

void tst_SideMenuStyle::toggleButtonFollowsItsCheckedState()
{
    QWidget parent;
    PavrikToolButton *button = navigation::createToggleButton(Icon::CommandPowerMode, Qt::ToolButtonIconOnly, &parent);
    // Showing the parent also shows the button, since the button was created before this call. A
    // child added afterwards would stay hidden.
    parent.show();
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->minimumSize(), QSize(100, 100));
    QCOMPARE(button->iconSize(), QSize(65, 65));

    const QIcon icon = button->icon();
    QCOMPARE(iconColour(icon, QIcon::Normal, QIcon::Off), Style::WHITE);
    QCOMPARE(iconColour(icon, QIcon::Normal, QIcon::On), Style::GREEN);
    // Disabled overrides checked: both states give the same colour, unlike the enabled white and
    // green pair.
    QCOMPARE(iconColour(icon, QIcon::Disabled, QIcon::Off), Style::BLUE_3);
    QCOMPARE(iconColour(icon, QIcon::Disabled, QIcon::On), Style::BLUE_3);

    // The spy records from its construction onwards, so it has to exist before the tap. A count of
    // 1 also rules out a double toggle, which would give 2 and leave the button unchecked.
    QSignalSpy toggled(button, &QAbstractButton::toggled);
    sidemenutesting::tap(button);
    QVERIFY(button->isChecked());
    QCOMPARE(toggled.count(), 1);

}

void tst_SideMenuStyle::toggleButtonSwitchesBetweenSquareAndWide()
{
    QWidget parent;
    PavrikToolButton *button = navigation::createToggleButton(Icon::Pin, Qt::ToolButtonIconOnly, &parent);
    navigation::updateToggleButton(button, Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->minimumSize(), QSize(185, 90));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->iconSize(), QSize(50, 50));
    // Going back to icon-only proves that an update replaces the earlier values in both
    // directions: the minimum width drops from 185 to 100 while the height rises from 90 to 100.
    navigation::updateToggleButton(button, Qt::ToolButtonIconOnly);
    QCOMPARE(button->minimumSize(), QSize(100, 100));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button->iconSize(), QSize(65, 65));
}

void tst_SideMenuStyle::tabIconColoursTheCurrentTab()
{
    const QIcon icon = navigation::createTabIcon(Icon::Save, Style::WHITE, Style::GREEN, QSize(40, 40));
    QCOMPARE(iconColour(icon, QIcon::Active, QIcon::Off), Style::WHITE);
    QCOMPARE(iconColour(icon, QIcon::Active, QIcon::On), Style::GREEN);
    // Selected mode gives the second colour even with the state Off, whereas Active needs On to
    // get it.
    QCOMPARE(iconColour(icon, QIcon::Selected, QIcon::Off), Style::GREEN);
}

// Supplies main() with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_SideMenuStyle)
#include "tst_sidemenustyle.moc"
