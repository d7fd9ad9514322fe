/*
 * Exercises ParameterSideMenu, a column of checkable page buttons with a digit pad below. Clicking
 * a button has to emit the request signal of its page and leave just that button checked. The
 * panel size is written to PavrikSettings before a menu is built and decides its form: on the
 * small panel the menu is narrow and the pad folds, on the large one the pad stays open. cleanup
 * writes the large size back.
 */
#include "navigation/parametersidemenu.h"

#include "core/pavriksettings.h"
#include "keyboard/keyboard.h"
#include "screens/screencontext.h"
#include "testsupport/digitpad.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QSignalSpy>
#include <QtTest>

using navigation::ParameterSideMenu;

class tst_ParameterSideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pageButtonsRequestTheirPage_data();
    void pageButtonsRequestTheirPage();
    void smallPanelFoldsTheDigitPad();
    void largePanelAlwaysShowsTheDigitPad();
    void updateButtonStaysDisabled();
};

namespace {

// Being checkable is what marks a page button here; other tool buttons of the same class are left
// out. Hidden buttons are found as well, since findChildren ignores visibility.
QList<PavrikToolButton *> pageButtons(const ParameterSideMenu &menu)
{
    QList<PavrikToolButton *> buttons;
    for (PavrikToolButton *button : menu.findChildren<PavrikToolButton *>()) {
        if (button->isCheckable())
            buttons << button;
    }
    return buttons;
}

// Compares fullText, which also identifies the buttons on the small panel, where they show only
// icons. Returns null when nothing matches.
PavrikToolButton *pageButton(const ParameterSideMenu &menu, const QString &text)
{
    for (PavrikToolButton *button : pageButtons(menu)) {
        if (button->fullText() == text)
            return button;
    }
    return nullptr;
}

// The size goes into the settings and stays there after the temporary object is gone, so it
// affects every menu built later.
void setPanel(const QSize &size)
{
    PavrikSettings().setFullScreenSize(size);
}

} // namespace

void tst_ParameterSideMenu::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ParameterSideMenu::cleanup()
{
    setPanel(QSize(1920, 1080));
}

void tst_ParameterSideMenu::pageButtonsRequestTheirPage_data()
{
    QTest::addColumn<QString>("text");
    // The signatures are wrapped in QByteArray because a bare string literal would be stored as
    // QString and not fit this column. "Update" has no row, as its button stays disabled and is
    // covered by updateButtonStaysDisabled.
    QTest::addColumn<QByteArray>("signal");
    QTest::addRow("program") << "Program" << QByteArray(SIGNAL(Param_Program_Request()));
    QTest::addRow("general") << "General" << QByteArray(SIGNAL(Param_General_Request()));
    QTest::addRow("machine") << "Machine" << QByteArray(SIGNAL(Param_Machine_Request()));
    QTest::addRow("tools") << "Tools" << QByteArray(SIGNAL(Param_Tools_Request()));
    QTest::addRow("export") << "Export/Import" << QByteArray(SIGNAL(Param_Export_Request()));
    QTest::addRow("diagnostics") << "Diagnostics" << QByteArray(SIGNAL(Param_Diagnostics_Request()));
    QTest::addRow("statistics") << "Statistics" << QByteArray(SIGNAL(Param_Statistics_Request()));
    QTest::addRow("upgrade") << "Upgrade" << QByteArray(SIGNAL(Param_Upgradekits_Request()));
}

void tst_ParameterSideMenu::pageButtonsRequestTheirPage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, signal);

    // Declared before the menu, so the context handed to the menu outlives it.
    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParameterSideMenu menu(fixture.context());
    // Without this the "upgrade" row would have no visible button to click.
    menu.enableButtonParamUpgradekits(true);
    menu.show();
    QCOMPARE(menu.width(), 372);
    QCOMPARE(pageButtons(menu).size(), 9);
    QVERIFY(pageButton(menu, "Program")->isChecked());

    // One spy for each of the nine requests, so a click that also emits a wrong signal is noticed.
    // They are held by pointer because a QSignalSpy can't be copied into a list.
    QList<QSignalSpy *> spies;
    for (const char *each :
         {SIGNAL(Param_Program_Request()), SIGNAL(Param_General_Request()), SIGNAL(Param_Machine_Request()),
          SIGNAL(Param_Tools_Request()), SIGNAL(Param_Update_Request()), SIGNAL(Param_Export_Request()),
          SIGNAL(Param_Diagnostics_Request()), SIGNAL(Param_Statistics_Request()),
          SIGNAL(Param_Upgradekits_Request())})
        spies << new QSignalSpy(&menu, each);

    PavrikToolButton *button = pageButton(menu, text);
    QVERIFY(button);
    // In the "program" row the button is already checked, and the click still has to send the
    // request and leave it checked.
    QTest::mouseClick(button, Qt::LeftButton);
    // SIGNAL() puts a digit in front of the signature, while spy->signal() returns it without one;
    // mid(1) removes the digit so that the two can be compared.
    for (QSignalSpy *spy : qAsConst(spies))
        QCOMPARE(spy->count(), spy->signal() == signal.mid(1) ? 1 : 0);
    qDeleteAll(spies);

    // Exactly one page button is checked.
    int checked = 0;
    for (PavrikToolButton *each : pageButtons(menu))
        checked += each->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(button->isChecked());
}

// Follows the pad through folding out and in by code, by Enter and by the toggle. The pad takes
// the place of the lower buttons, so the two must not be visible together.
void tst_ParameterSideMenu::smallPanelFoldsTheDigitPad()
{
    setPanel(QSize(1024, 768));
    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParameterSideMenu menu(fixture.context());
    // Hides the Upgrade button for the whole test. Bringing the lower buttons back after a fold
    // must not bring this one back with them.
    menu.enableButtonParamUpgradekits(false);
    menu.resize(menu.width(), 700);
    QVERIFY(testsupport::showActive(&menu));

    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    QCOMPARE(menu.width(), 260);
    QVERIFY(!pad->isVisible());
    for (PavrikToolButton *button : pageButtons(menu))
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    PavrikToolButton *upgrade = pageButton(menu, "Upgrade");
    QVERIFY(!upgrade->isVisible());

    // A page asks for the pad: it folds out over the lower buttons.
    menu.expandDigitPad(true);
    QVERIFY(pad->isVisible());
    for (const QString &text : QStringList{"Update", "Export/Import", "Diagnostics", "Statistics"})
        QVERIFY2(!pageButton(menu, text)->isVisible(), qPrintable(text));
    for (const QString &text : QStringList{"Program", "General", "Machine", "Tools"})
        QVERIFY2(pageButton(menu, text)->isVisible(), qPrintable(text));

    // Enter on the pad folds it back; the Upgrade button stays hidden.
    QVERIFY(testsupport::tapDigitPad(&menu, QStringLiteral("\n")));
    QVERIFY(!pad->isVisible());
    QVERIFY(pageButton(menu, "Statistics")->isVisible());
    QVERIFY(!upgrade->isVisible());

    // The toggle does the same by touch.
    auto *toggle = menu.findChild<StateToolButton *>();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(pad->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!pad->isVisible());

    // A resize while the pad is folded out keeps the pad, not a blank menu.
    menu.expandDigitPad(true);
    menu.resize(menu.width(), 650);
    // Lets the work posted by the resize run before the pad is checked.
    QCoreApplication::processEvents();
    QVERIFY(pad->isVisible());
}

void tst_ParameterSideMenu::largePanelAlwaysShowsTheDigitPad()
{
    // No panel size is set here; after another test this runs on the 1920 x 1080 that cleanup
    // wrote.
    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParameterSideMenu menu(fixture.context());
    menu.resize(menu.width(), 900);
    QVERIFY(testsupport::showActive(&menu));
    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    QVERIFY(pad->isVisible());
    QVERIFY(!menu.findChild<StateToolButton *>()->isVisible());
    QCOMPARE(pageButton(menu, "Program")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    // On the large panel neither a request to fold nor Enter may close the pad, and the lower
    // buttons stay visible beside it. The toggle would have no use, so it is hidden.
    menu.expandDigitPad(false);
    QVERIFY(testsupport::tapDigitPad(&menu, QStringLiteral("\n")));
    QVERIFY(pad->isVisible());
    QVERIFY(pageButton(menu, "Statistics")->isVisible());

    menu.enableButtonParamMachine(false);
    QVERIFY(!pageButton(menu, "Machine")->isEnabled());
}

// The Update button is enabled by force twice, and each time the menu has to disable it again:
// once when the user role changes and once when it is shown. A disabled button ignores the click,
// so the request isn't sent.
void tst_ParameterSideMenu::updateButtonStaysDisabled()
{
    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParameterSideMenu menu(fixture.context());
    QSignalSpy update(&menu, &ParameterSideMenu::Param_Update_Request);
    PavrikToolButton *button = pageButton(menu, "Update");
    QVERIFY(!button->isEnabled());
    button->setEnabled(true);
    menu.userRoleChanged();
    QVERIFY(!button->isEnabled());
    button->setEnabled(true);
    menu.show();
    QVERIFY(!button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(update.count(), 0);
}

QTEST_MAIN(tst_ParameterSideMenu)
#include "tst_parametersidemenu.moc"
