/*
 * Drives EasySideMenu with taps on its buttons, entries and digit pad, and checks what it shows
 * and requests. Jobs go in through the fixture's job node, and requests come out as signals that
 * recordRequests() turns into a list of strings, so a test compares content and order in one step.
 * Most tests put the menu into a Host window and wait until it is active, because typing needs a
 * focused field. The panel size is stored before a menu is built, as it decides between the
 * folding and the full layout. One test covers MaterialSideMenu.
 */
#include "navigation/easysidemenu.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "job/jobnode.h"
#include "keyboard/keyboard.h"
#include "navigation/easyactionbar.h"
#include "navigation/materialpage.h"
#include "navigation/materialsidemenu.h"
#include "navigation/sidemenustyle.h"
#include "process/processcontainer.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/quantityedit.h"
#include "widgets/statetoolbutton.h"

#include "sidemenutesting.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using navigation::EasySideMenu;
using sidemenutesting::tap;

namespace {

QuantityEdit *entry(QWidget *menu, const char *name)
{
    return menu->findChild<QuantityEdit *>(QString::fromLatin1(name));
}

QLineEdit *valueField(QWidget *menu, const char *name)
{
    return entry(menu, name)->findChild<QLineEdit *>(QStringLiteral("value"));
}

QAbstractButton *button(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// The tap gives the field the focus, which typeOnPad() relies on to find it. An empty `text`
// presses no digit key, just Enter, and so commits what is already shown.
void typeInto(EasySideMenu *menu, const char *name, const QString &text)
{
    tap(valueField(menu, name));
    sidemenutesting::typeOnPad(menu->findChild<keyboard::KeyBoard *>(), text);
}

// Records the menu's requests in order, with their arguments.
QStringList *recordRequests(EasySideMenu *menu)
{
    // On the heap because the connected lambdas use the list after this function returns. The
    // caller takes ownership.
    auto *log = new QStringList;
    // Works for signals with any number of arguments: each one becomes text through QVariant and
    // is joined to the name with a space. A precut of 254.0 is logged as "precut 254", and a
    // signal without arguments as its name alone.
    const auto record = [menu, log](auto signal, const QString &name) {
        QObject::connect(menu, signal, menu, [log, name](auto... arguments) {
            QStringList parts{name};
            ((parts << QVariant::fromValue(arguments).toString()), ...);
            *log << parts.join(QLatin1Char(' '));
        });
    };
    record(&EasySideMenu::createProfileRequested, QStringLiteral("new"));
    record(&EasySideMenu::deleteProfileRequested, QStringLiteral("delete"));
    record(&EasySideMenu::saveProfileRequested, QStringLiteral("save"));
    record(&EasySideMenu::saveProfileAsRequested, QStringLiteral("saveAs"));
    record(&EasySideMenu::precutChangeRequested, QStringLiteral("precut"));
    record(&EasySideMenu::lengthChangeRequested, QStringLiteral("length"));
    record(&EasySideMenu::correctionChangeRequested, QStringLiteral("correction"));
    // The coating is logged as the number of its enum value, so it has a handler of its own
    // instead of going through QVariant.
    QObject::connect(menu, &EasySideMenu::coatingChangeRequested, menu,
                     [log](Coating coating) { *log << QStringLiteral("coating %1").arg(int(coating)); });
    record(&EasySideMenu::profileModified, QStringLiteral("modified"));
    return log;
}

// Sets just the four values this menu shows; the rest of the container keeps its defaults. Lengths
// are in millimetres whatever the unit system.
process::ProcessContainer jobOf(double precut, double length, Coating coating, double correction)
{
    process::ProcessContainer container;
    container.setPrecut(precut);
    container.setLength(length);
    container.setCoating(coating);
    container.setCorrectionAngleProfile(correction);
    return container;
}

} // namespace

class tst_EasySideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void minimumScreenFoldsThePad();
    void largerScreensShowPadAndButtons();
    void entriesRequestInMillimetres_data();
    void entriesRequestInMillimetres();
    void jobIsShownWithoutRequests();
    void coatingPressAsksForTheOtherSide();
    void fileButtonsDoNotModify();
    void hidingTheAngleCorrectionKeepsTheRest();
    void materialSideMenuIsOnlyAPad();

private:
    // Asks the fixture at each call, so a test gets the node of its own fixture. Usable only
    // between init() and cleanup().
    job::JobNode *jobNode() const { return _fixture->jobNode(); }

    std::unique_ptr<testsupport::ScreenFixture> _fixture;
};

void tst_EasySideMenu::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_EasySideMenu::init()
{
    // The large panel is the starting point; minimumScreenFoldsThePad() replaces it before
    // building its menu.
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
    jobNode()->setMode(Globals::EM_BEND);
    // Starts from zeros, so the values typed by the entry tests are real changes. Committing an
    // unchanged value requests nothing.
    jobNode()->setJob(jobOf(0, 0, Coating::TOP, 0));
}

void tst_EasySideMenu::cleanup()
{
    _fixture.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_EasySideMenu::minimumScreenFoldsThePad()
{
    // Has to be stored before the menu is constructed, which then comes up 260 wide, with
    // icon-only buttons and a folded pad.
    PavrikSettings().setFullScreenSize(Globals::SIZE_MIN);
    // An entry that takes the focus asks for the pad: at first the rest of
    // the screen holds the focus.
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu, QSize(700, 700));
    QVERIFY(host.showActive());
    QCOMPARE(QApplication::focusWidget(), host.elsewhere);
    QCOMPARE(menu.width(), 260);
    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    auto *toggle = menu.findChild<StateToolButton *>(QStringLiteral("digitPadToggle"));
    QVERIFY(!pad->isVisible());
    QVERIFY(toggle->isVisible());
    QCOMPARE(toggle->getState(), StateToolButton::STATE_0);
    for (const char *name : {"createNewBtn", "deleteBtn", "saveBtn", "saveAsBtn"}) {
        QCOMPARE(button(&menu, name)->minimumSize(), QSize(100, 100));
        QCOMPARE(static_cast<QToolButton *>(button(&menu, name))->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }

    // On the small panel the pad and the action bar take turns: unfolding one hides the other.
    // STATE_1 of the toggle means unfolded, STATE_0 folded.
    tap(toggle);
    QVERIFY(pad->isVisible());
    QVERIFY(!menu.actionBar()->isVisible());
    QCOMPARE(toggle->getState(), StateToolButton::STATE_1);
    // A new size keeps it unfolded.
    host.resize(700, 740);
    // Lets the resize and the layout work it causes run before the check.
    QApplication::processEvents();
    QVERIFY(pad->isVisible());
    tap(toggle);
    QVERIFY(!pad->isVisible());
    QVERIFY(menu.actionBar()->isVisible());

    // Touching an entry unfolds the pad; touching another leaves it so.
    tap(valueField(&menu, "precutQE"));
    QVERIFY(pad->isVisible());
    tap(valueField(&menu, "lengthQE"));
    QVERIFY(pad->isVisible());
    QCOMPARE(toggle->getState(), StateToolButton::STATE_1);
}

// The counterpart of the small panel: pad and action bar are visible together, the toggle is
// hidden, and the buttons are wider and carry text. With nothing to unfold, expandDigitPad() must
// not hide the action bar.
void tst_EasySideMenu::largerScreensShowPadAndButtons()
{
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    QCOMPARE(menu.width(), 372);
    QCOMPARE(menu.styleSheet(), navigation::sideMenuStyleSheet(1));
    QVERIFY(menu.findChild<keyboard::KeyBoard *>()->isVisible());
    QVERIFY(menu.actionBar()->isVisible());
    QVERIFY(!button(&menu, "digitPadToggle")->isVisible());
    QCOMPARE(button(&menu, "saveBtn")->minimumSize(), QSize(185, 90));
    QCOMPARE(static_cast<PavrikToolButton *>(button(&menu, "saveBtn"))->fullText(), QStringLiteral("Save"));
    menu.expandDigitPad();
    QVERIFY(menu.actionBar()->isVisible());
}

// Typed lengths are in the current unit and requests in millimetres: 10 inches become 10 x 25.4 =
// 254, and 2.5 become 63.5. The correction is an angle, so -1.5 stays -1.5 under the imperial
// system too. Values beyond the limits are cut, 5000 to 4000 and 20 to 15.
void tst_EasySideMenu::entriesRequestInMillimetres_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("request");
    QTest::addRow("metric precut") << int(UnitTransformer::METRIC) << QByteArray("precutQE") << "10"
                                   << "precut 10";
    QTest::addRow("imperial precut") << int(UnitTransformer::IMPERIAL) << QByteArray("precutQE") << "10"
                                     << "precut 254";
    QTest::addRow("imperial length") << int(UnitTransformer::IMPERIAL) << QByteArray("lengthQE") << "2.5"
                                     << "length 63.5";
    QTest::addRow("length beyond") << int(UnitTransformer::METRIC) << QByteArray("lengthQE") << "5000"
                                   << "length 4000";
    QTest::addRow("correction") << int(UnitTransformer::IMPERIAL) << QByteArray("correctionQE") << "-1.5"
                                << "correction -1.5";
    QTest::addRow("correction beyond") << int(UnitTransformer::METRIC) << QByteArray("correctionQE") << "20"
                                       << "correction 15";
}

void tst_EasySideMenu::entriesRequestInMillimetres()
{
    QFETCH(int, system);
    QFETCH(QByteArray, entry);
    QFETCH(QString, typed);
    QFETCH(QString, request);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(system));
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    std::unique_ptr<QStringList> log(recordRequests(&menu));
    // typeOnPad() compares the field with the typed text before it taps Enter, so "5000" must
    // still stand there and the limit applies on commit.
    typeInto(&menu, entry.constData(), typed);
    // The change request comes first and "modified" follows it, once each.
    QCOMPARE(*log, QStringList({request, QStringLiteral("modified")}));

    // Enter again on what is shown asks for nothing.
    typeInto(&menu, entry.constData(), QString());
    QCOMPARE(log->size(), 2);
}

void tst_EasySideMenu::jobIsShownWithoutRequests()
{
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    // Recording starts before the job is set, so a request caused by merely loading it would show
    // up in the final comparison.
    std::unique_ptr<QStringList> log(recordRequests(&menu));
    jobNode()->setJob(jobOf(254, 1000, Coating::BOTTOM, 0.25));
    // 254 / 25.4 = 10.000 and 1000 / 25.4 = 39.370. The correction 0.25 has one decimal on display
    // and reads 0.3.
    QCOMPARE(valueField(&menu, "precutQE")->text(), QStringLiteral("10.000"));
    QCOMPARE(valueField(&menu, "lengthQE")->text(), QStringLiteral("39.370"));
    QCOMPARE(valueField(&menu, "correctionQE")->text(), QStringLiteral("0.3"));
    QCOMPARE(menu.findChild<StateToolButton *>(QStringLiteral("flipCoatingBtn"))->getState(),
             StateToolButton::STATE_1);

    // Enter on the rounded texts sends nothing back: no 1000.00 mm becomes
    // 999.998, no 0.25 becomes 0.3.
    typeInto(&menu, "lengthQE", QString());
    typeInto(&menu, "correctionQE", QString());
    QCOMPARE(*log, QStringList());

    // Each show reloads precut and length from the job node.
    menu.hide();
    // Changed while the menu is hidden, so the new text proves the reload on show: 500 / 25.4 =
    // 19.685.
    jobNode()->setJobLength(500);
    menu.show();
    QApplication::processEvents();
    QCOMPARE(valueField(&menu, "lengthQE")->text(), QStringLiteral("19.685"));
}

void tst_EasySideMenu::coatingPressAsksForTheOtherSide()
{
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    // Set before recording starts. From BOTTOM the first press asks for 1 and the second for 2,
    // although the test sets no job in between: the menu must go on from its own last request.
    jobNode()->setJob(jobOf(0, 1000, Coating::BOTTOM, 0));
    std::unique_ptr<QStringList> log(recordRequests(&menu));
    tap(button(&menu, "flipCoatingBtn"));
    tap(button(&menu, "flipCoatingBtn"));
    QCOMPARE(*log, QStringList({"coating 1", "modified", "coating 2", "modified"}));
}

void tst_EasySideMenu::fileButtonsDoNotModify()
{
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    std::unique_ptr<QStringList> log(recordRequests(&menu));
    for (const char *name : {"createNewBtn", "deleteBtn", "saveBtn", "saveAsBtn"})
        tap(button(&menu, name));
    // The exact list also shows that no "modified" follows a file button, unlike an edit of an
    // entry or the coating.
    QCOMPARE(*log, QStringList({"new", "delete", "save", "saveAs"}));
    // The first argument is for save, the second for save as; each button follows its own.
    menu.setSaveButtonsEnabled(false, true);
    QVERIFY(!button(&menu, "saveBtn")->isEnabled());
    QVERIFY(button(&menu, "saveAsBtn")->isEnabled());
}

void tst_EasySideMenu::hidingTheAngleCorrectionKeepsTheRest()
{
    sidemenutesting::Host host;
    EasySideMenu menu(_fixture->context());
    host.hold(&menu);
    QVERIFY(host.showActive());
    // Positions are taken before the entry is hidden, as the reference for the comparison below.
    const QRect coating = button(&menu, "flipCoatingBtn")->geometry();
    const QRect precut = entry(&menu, "precutQE")->geometry();
    menu.setAngleCorrectionVisible(false);
    // Pending layout work has to run first. Without it the old geometry could still be in place
    // and the comparison would pass even if the other controls were about to move.
    QApplication::processEvents();
    QVERIFY(!entry(&menu, "correctionQE")->isVisible());
    QCOMPARE(button(&menu, "flipCoatingBtn")->geometry(), coating);
    QCOMPARE(entry(&menu, "precutQE")->geometry(), precut);
    QVERIFY(entry(&menu, "lengthQE")->isVisible());
}

// MaterialSideMenu takes no screen context and shows its pad without any toggle tap. The pad's
// minimum width of 372 equals the full width of EasySideMenu on large panels, while the style
// sheet is the one for 3 instead of 1.
void tst_EasySideMenu::materialSideMenuIsOnlyAPad()
{
    sidemenutesting::Host host;
    MaterialSideMenu menu(false);
    host.hold(&menu);
    QVERIFY(host.showActive());
    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    QVERIFY(pad->isVisible());
    QCOMPARE(pad->minimumSize(), QSize(372, 362));
    QCOMPARE(menu.styleSheet(), navigation::sideMenuStyleSheet(3));
}

// Supplies main() with the QApplication the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_EasySideMenu)
#include "tst_easysidemenu.moc"
