/*
 * Drives the Status header strip from outside: the tests call its slots and setters, then look up
 * child widgets by object name and compare text, style sheet, page, font and geometry. init()
 * builds the surroundings in a fixed order, from case directory and cleared settings to
 * SettingsService and a shown Status, and cleanup() takes them down in reverse. cleanup() also
 * resets the process-wide unit system, while scope guards take back the translator and PATH. Two
 * tests make a further Status of their own, because clock setting or language must be in place
 * before the strip is built.
 */
#include "screens/status.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "material/material.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"
#include "widgets/unknownvalue.h"

#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// An error word (emergency stop) and an info word of the controller's
// message set, both of the machine as a whole.
const int errorWord = int((1u << 23) | machine::MachineGlobal::GENERAL);
// Both words go in through slot_jobMessage(true, ...); the header has to tell them apart by the
// word itself. errorWord brings up the LB_Messages page, infoWord leaves the job page up and
// changes TL_JobMessage.
const int infoWord = int((1u << 16) | machine::MachineGlobal::GENERAL);

process::ProcessContainer jobWithMaterial(double thickness)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(QStringLiteral("Stahl verzinkt"));
    material->setThickness(thickness);
    process::ProcessContainer job;
    job.setProcessHeader(QStringLiteral("Attika"), QStringLiteral("Auftrag 118"), material, 120.0, 2500.0,
                         Coating::TOP, 0.0, QStringLiteral("4.3"));
    return job;
}

} // namespace

class tst_Status : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controllerState_data();
    void controllerState();
    void controllerReportsFollowTheLanguage();
    void errorPageReturnsToTheRememberedPage();
    void infoMessagesGoBeforeInstructions();
    void thicknessInDisplayUnits_data();
    void thicknessInDisplayUnits();
    void thicknessFollowsTheUnitOfItsSettings();
    void clockIsReadWhenShown();
    void profileTypeIsNotCut_data();
    void profileTypeIsNotCut();
    void profileTypeStandsWholeInEveryLanguage_data();
    void profileTypeStandsWholeInEveryLanguage();

private:
    template<typename T>
    T *part(const QString &name) const
    {
        // findChild() searches the whole tree below the strip and matches both name and class, so
        // asking for QWidget finds a page of whatever widget type. A name that is not there gives
        // null, and the warning names it before the caller uses the pointer.
        T *widget = _status->findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    QWidget *currentPage() const { return part<QStackedWidget>(QStringLiteral("SW_Pages"))->currentWidget(); }

    // Status is built on a reference to the SettingsService, and the settings belong to the case's
    // directory. Declared in this order the members are destroyed last to first, the same order
    // cleanup() uses.
    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<SettingsService> _settings;
    std::unique_ptr<Status> _status;
};

void tst_Status::initTestCase()
{
    // Runs once, ahead of the first PavrikSettings, which init() creates.
    testsupport::isolateStandardPaths();
}

void tst_Status::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    // Clearing starts the case without stored values, whatever an earlier one set, such as the
    // German locale or the clock switched on. The values are written and synced before
    // SettingsService and Status are constructed, so that both start from them.
    settings.clear();
    settings.setControlType(0);
    settings.setClock(false);
    settings.sync();
    // The unit system is static state, not part of the service or the strip, so new objects alone
    // would not reset it after an imperial case.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _settings = std::make_unique<SettingsService>();
    _status = std::make_unique<Status>(*_settings, true, true);
    _status->resize(1900, 110);
    _status->show();
    // isVisible() on a child is true only while its window is shown too, so the visibility checks
    // in the tests depend on the strip being up here.
    QVERIFY(QTest::qWaitForWindowExposed(_status.get()));
}

void tst_Status::cleanup()
{
    // The strip goes before the service it refers to, and the directory goes last.
    _status.reset();
    _settings.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    // After a failed case the directory stays on disk, so its files can be looked at.
    _dir->setAutoRemove(!QTest::currentTestFailed());
    _dir.reset();
}

void tst_Status::controllerState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("online") << 1 << QStringLiteral("Online") << Style::GREEN;
    QTest::addRow("offline") << 2 << QStringLiteral("Offline") << Style::RED;
    QTest::addRow("error") << 4 << QStringLiteral("Error") << Style::WHITE;
    QTest::addRow("unknown") << 0 << QStringLiteral("Unknown") << Style::WHITE;
    // 3 has no text of its own, so it checks the fallback: it must read like 0, Unknown in white,
    // and not keep what the label showed before.
    QTest::addRow("outside the table") << 3 << QStringLiteral("Unknown") << Style::WHITE;
}

void tst_Status::controllerState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // First the opposite colour, so a label that keeps its old sheet fails.
    _status->setMachineOnlineStatus(state == 1 ? machine::MachineNodeBase::OFFLINE : machine::MachineNodeBase::ONLINE);
    _status->setMachineOnlineStatus(machine::MachineNodeBase::MACHINE_STATUS(state));
    auto *label = part<QLabel>(QStringLiteral("TL_Controller_Fill"));
    QCOMPARE(label->text(), text);
    // The whole sheet is compared as a string, with the colour in Qt's #rrggbb form. A change of
    // spacing in the sheet that Status builds fails here even if the colour is right.
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
}

// A new language words what the controller reported anew, not only the
// captions beside it.
void tst_Status::controllerReportsFollowTheLanguage()
{
    _status->setMachineOnlineStatus(machine::MachineNodeBase::UNKNOWN);
    // State and error are reported once, in the source language, and not again after the switch.
    // The German texts below can therefore come only from what the header kept.
    _status->slot_jobMessage(true, {errorWord});
    auto *state = part<QLabel>(QStringLiteral("TL_Controller_Fill"));
    auto *messages = part<QLabel>(QStringLiteral("LB_Messages"));
    QCOMPARE(state->text(), QStringLiteral("Unknown"));
    QVERIFY2(messages->text().contains(QStringLiteral("Emergency stop is activated!")), qPrintable(messages->text()));

    // The locale has to be stored first, as changeTranslation() takes no argument naming the
    // language.
    PavrikSettings().setLocale(QLocale(QLocale::German, QLocale::Germany));
    language::changeTranslation();
    // A failing QCOMPARE returns from the function at once; the guard still removes the
    // translator, so later cases find the English source texts they compare with.
    const auto sourceTexts = qScopeGuard([] { QCoreApplication::removeTranslator(&language::translator()); });
    // Qt posts the language change to top-level widgets instead of delivering it inside
    // installTranslator(). Sending the posted events here lets the labels be compared without
    // running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Controller"))->text(), QStringLiteral("Steuerung:"));
    QCOMPARE(state->text(), QStringLiteral("Unbekannt"));
    QVERIFY2(messages->text().contains(QStringLiteral("Not-Aus ist betätigt!")), qPrintable(messages->text()));
    // Rewording the message must not leave the error page. The label is itself a page of the
    // stack, and the cast gives QCOMPARE two pointers of the same type.
    QCOMPARE(currentPage(), static_cast<QWidget *>(messages));
}

void tst_Status::errorPageReturnsToTheRememberedPage()
{
    auto *info = part<QToolButton>(QStringLiteral("TB_Info"));
    auto *logo = part<QLabel>(QStringLiteral("TL_Logo"));
    QWidget *profilePage = part<QWidget>(QStringLiteral("W_ProfilePage"));
    QWidget *jobPage = part<QWidget>(QStringLiteral("W_JobPage"));
    QWidget *errorPage = part<QWidget>(QStringLiteral("LB_Messages"));
    QCOMPARE(currentPage(), profilePage);

    // The info button toggles profile and job page.
    QTest::mouseClick(info, Qt::LeftButton);
    QCOMPARE(currentPage(), jobPage);
    QTest::mouseClick(info, Qt::LeftButton);
    QCOMPARE(currentPage(), profilePage);

    // Starting a job switches to the job page without a click, and that page is up when the error
    // arrives.
    _status->setJobRunning(true);
    QCOMPARE(currentPage(), jobPage);
    _status->slot_jobMessage(true, {errorWord});
    QCOMPARE(currentPage(), errorPage);
    QVERIFY(!part<QLabel>(QStringLiteral("LB_Messages"))->text().isEmpty());
    // Button and logo give way while the error page is up, so the pages cannot be toggled from
    // there.
    QVERIFY(!info->isVisible());
    QVERIFY(!logo->isVisible());

    // A second error keeps the remembered page; a job end while the error is
    // shown becomes the page to return to, behind the error page.
    _status->slot_jobMessage(true, {errorWord});
    _status->setJobRunning(false);
    QCOMPARE(currentPage(), errorPage);

    // The job page was up when the error came, yet the profile page returns: setJobRunning(false)
    // was taken in behind the error page and replaced the page to go back to.
    _status->slot_jobMessage(false, {});
    QCOMPARE(currentPage(), profilePage);
    QVERIFY(info->isVisible());
    QVERIFY(logo->isVisible());
}

void tst_Status::infoMessagesGoBeforeInstructions()
{
    auto *jobMessage = part<QLabel>(QStringLiteral("TL_JobMessage"));
    _status->setJobRunning(true);
    // Instructions and info messages share the label TL_JobMessage, so the header has to keep the
    // instruction while an info text covers it.
    _status->onInstructionUpdated(Instruction::TURN);
    QCOMPARE(jobMessage->text(), QStringLiteral("Turn"));

    _status->slot_jobMessage(true, {infoWord});
    const QString infoText = jobMessage->text();
    // The info text is checked only for being there and differing from the instruction, which
    // leaves its wording free to change.
    QVERIFY(!infoText.isEmpty());
    QVERIFY(infoText != QStringLiteral("Turn"));
    QCOMPARE(currentPage(), part<QWidget>(QStringLiteral("W_JobPage")));

    // No new instruction is sent before this point; "Turn" must come back from what the header
    // remembered.
    _status->slot_jobMessage(false, {});
    QCOMPARE(jobMessage->text(), QStringLiteral("Turn"));
    _status->onCoatingUpdated(Coating::NO_COATING);
    // A null QString equals an empty one, so this asks for a blank label after NO_COATING.
    QCOMPARE(jobMessage->text(), QString());
}

void tst_Status::thicknessInDisplayUnits_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("unit");
    QTest::addRow("metric") << int(UnitTransformer::METRIC) << QStringLiteral("1.5") << QStringLiteral("mm");
    // 1.5 mm / 25.4 = 0.05906, shown with three decimals as 0.059. The inch sign is two
    // apostrophes, not one double quote character.
    QTest::addRow("imperial") << int(UnitTransformer::IMPERIAL) << QStringLiteral("0.059") << QStringLiteral("''");
}

void tst_Status::thicknessInDisplayUnits()
{
    QFETCH(int, system);
    QFETCH(QString, thickness);
    QFETCH(QString, unit);
    // The unit is set directly on UnitTransformer and before the job arrives, so this covers
    // writing the label, not switching it. Switching through the service has its own test below.
    UnitTransformer::setUnitSystem(UnitTransformer::UNIT_SYSTEM(system));
    _status->slot_jobChanged(jobWithMaterial(1.5));
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill"))->text(), thickness);
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill_Unit"))->text(), unit);
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Material_Fill"))->text(), QStringLiteral("Stahl verzinkt"));

    // A preview without material leaves the material labels as they were.
    _status->slot_jobPreview(process::ProcessContainer());
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill"))->text(), thickness);
}

// A header made on its own, outside a screen (as the gallery makes them),
// hears its settings' unit itself: the job's thickness stands in the new
// unit at once.
void tst_Status::thicknessFollowsTheUnitOfItsSettings()
{
    _status->slot_jobChanged(jobWithMaterial(1.5));
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill"))->text(), QStringLiteral("1.5"));
    // No event loop runs between the setter and the comparison, so the label has to be rewritten
    // within this call.
    _settings->setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill"))->text(), QStringLiteral("0.059"));
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill_Unit"))->text(), QStringLiteral("''"));
    _settings->setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill"))->text(), QStringLiteral("1.5"));
    QCOMPARE(part<QLabel>(QStringLiteral("TL_Thickness_Fill_Unit"))->text(), QStringLiteral("mm"));
}

// Every screen makes a strip at start-up; the system command that reads
// the clock runs once a strip is shown, not for each one made.
void tst_Status::clockIsReadWhenShown()
{
    // Stands in for the system's timedatectl: a run appends a line to runs.txt, which proves that
    // it ran, and prints a fixed local time, which makes the clock's text predictable.
    QFile command(_dir->filePath(QStringLiteral("timedatectl")));
    QVERIFY(command.open(QIODevice::WriteOnly));
    command.write(QStringLiteral("#!/bin/sh\necho run >> '%1'\necho '  Local time: Fri 2026-12-18 13:04:00 UTC'\n")
                      .arg(_dir->filePath(QStringLiteral("runs.txt")))
                      .toUtf8());
    // Closing writes out the script and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    command.close();
    QVERIFY(command.setPermissions(command.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The case directory goes in front, so a lookup by name finds the script before the system's
    // command, while the rest of PATH stays reachable.
    qputenv("PATH", QFile::encodeName(_dir->path()) + ':' + path);
    const auto restorePath = qScopeGuard([&path]() { qputenv("PATH", path); });
    // The strip from init() was made with the clock off. The setting is turned on before the
    // second strip is constructed, and that one is tested.
    PavrikSettings().setClock(true);

    Status status(*_settings, true, true);
    // Had the constructor started a read, waiting for the pool and handling events gives it time
    // to finish and leave runs.txt. Without this wait the check for the file could come too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const bool readWhenMade = QFile::exists(_dir->filePath(QStringLiteral("runs.txt")));
    auto *time = status.findChild<QLabel *>(QStringLiteral("TL_Time_Fill"));
    // Not read yet: the clock says so, no bare caption.
    QCOMPARE(time->text(), widgets::unknownValue());
    status.resize(1900, 110);
    status.show();
    // The read finishes some time after show(), so the label is polled. Date and following blank
    // are compared, leaving the form of the time open.
    QTRY_VERIFY(time->text().startsWith(QStringLiteral("2026-12-18 ")));
    // Checked last, when the fake command has been seen to work; a missing runs.txt before show()
    // then means that nothing ran, not that the script could not be found.
    QVERIFY(!readWhenMade);
}

// The header's grid squeezes the type field on a narrow panel; the longer
// translations were cut there.
void tst_Status::profileTypeIsNotCut_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("type");
    // fullSize tells whether the font must stay at 16 pixels or has to shrink to fit.
    QTest::addColumn<bool>("fullSize");

    QTest::addRow("wide, longest") << 1900 << 1 << true;
    QTest::addRow("narrow, longest") << 1024 << 1 << false;
    QTest::addRow("narrow, pluggable") << 1024 << 3 << false;
    QTest::addRow("wide, pluggable") << 1900 << 3 << true;
    QTest::addRow("narrower, pluggable") << 960 << 3 << false;
}

void tst_Status::profileTypeIsNotCut()
{
    QFETCH(int, width);
    QFETCH(int, type);
    QFETCH(bool, fullSize);

    process::ProcessContainer job = jobWithMaterial(1.5);
    job.setType(ProfileType(type));
    _status->resize(width, 110);
    _status->updateStatusInfo(job);
    // Lets pending layout and resize events run, so that font and field width are the final ones
    // when measured.
    QCoreApplication::processEvents();
    auto *field = part<QLabel>(QStringLiteral("TL_ProfileType_Fill"));
    QVERIFY(field->isVisible());
    const int needed = QFontMetrics(field->font()).horizontalAdvance(field->text());
    QVERIFY2(needed <= field->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px for \"%2\" in %3 px")
                            .arg(needed)
                            .arg(field->text())
                            .arg(field->contentsRect().width())));
    // Works both ways: a wide row must have exactly 16 px, and a narrow row must not, even if the
    // text would fit. With the lower bound below, 14 px passes a narrow row, while 16 or 11 px
    // fails it.
    QCOMPARE(field->font().pixelSize() == 16, fullSize);
    QVERIFY(field->font().pixelSize() >= 12);
}

// On the small panel the header's value columns leave the type little room
// beside a long job info; in every language each type stands whole there,
// on one line or, broken after its comma, on two lines of its row.
void tst_Status::profileTypeStandsWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    for (const QString &code : testsupport::ProgramLanguage::codes()) {
        // Four rows for a language, one for each ProfileType from 1 to 4, with code and number in
        // the row's name.
        for (int type = 1; type <= 4; ++type)
            QTest::addRow("%s, type %d", qPrintable(code), type) << code << type;
    }
}

void tst_Status::profileTypeStandsWholeInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, type);
    // Language and font are set up before the strip is made. As locals they are destroyed in
    // reverse order, so the strip goes first and both outlast it.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const testsupport::PanelFont panelFont;
    Status status(*_settings, true, true);
    auto material = QSharedPointer<Material>::create();
    material->setName(QStringLiteral("Stahl verzinkt"));
    material->setThickness(1.5);
    process::ProcessContainer job;
    // Job name and order are longer than in jobWithMaterial(), which narrows the room left for the
    // type field.
    job.setProcessHeader(QStringLiteral("Attika, doppelt"), QStringLiteral("Auftrag 2026-118"), material, 120.0,
                         2500.0, Coating::TOP, 0.0, QStringLiteral("4.3"));
    job.setType(ProfileType(type));
    status.resize(1006, 90);
    status.show();
    QVERIFY(QTest::qWaitForWindowExposed(&status));
    status.updateStatusInfo(job);
    QCoreApplication::processEvents();
    auto *field = status.findChild<QLabel *>(QStringLiteral("TL_ProfileType_Fill"));
    QVERIFY(field->isVisible());
    const QFontMetrics metrics(field->font());
    const QStringList lines = field->text().split(QLatin1Char('\n'));
    // A line break may only take the place of a blank: "A, B" broken into "A," and "B" joins to
    // "A, B" again. Shortened or elided text fails here, before the measuring.
    QCOMPARE(lines.join(QLatin1Char(' ')), Status::profileTypeString(ProfileType(type)));
    // The glyphs as the field draws them, from its left edge; as for the
    // gallery's check, one pixel of a smoothed edge past the box is no cut.
    for (const QString &line : lines) {
        // QRect::right() is the last column inside the rectangle. In a field 100 px wide that is
        // column 99, and the check accepts up to 100, one pixel over; on the left it accepts -1.
        const QRect ink = metrics.tightBoundingRect(line);
        QVERIFY2(ink.left() >= -1 && ink.right() < field->width() + 1,
                 qPrintable(QStringLiteral("\"%1\" reaches from %2 to %3 px in %4 px at %5 px")
                                .arg(line)
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(field->width())
                                .arg(field->font().pixelSize())));
    }
    // Width alone would pass a text whose second line is cut below: two lines at a spacing of 15
    // px need 30 px of height.
    QVERIFY(lines.size() * metrics.lineSpacing() <= field->contentsRect().height());
    QVERIFY(field->font().pixelSize() >= 12);
}

// Creates the QApplication that widgets need. The .moc file is included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_Status)
#include "tst_status.moc"
