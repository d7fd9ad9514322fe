/*
 * Runs a ProfileScreen on a ScreenFixture and checks what it does around its profile: readiness of
 * the machine, tool and power notices, loading, saving, discarding and the status header.
 * Confirmation questions are answered by the provider set in init(), which records each text in
 * _questions and returns _answer. The explorer dialogs do open and block their caller, so
 * whenModalShown() is given a handler before the call that opens one. Tests that need tools or a
 * material fill the settings with prepareSettings() and only then create the screen.
 */
#include "editors/profilebase.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "explorer/explorerdialog.h"
#include "explorer/profileselectiondialog.h"
#include "machine/machinenodebase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profilebasedata.h"
#include "profile/profiledatabase.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "screens/status.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"
#include "tool/toolexporter.h"
#include "widgets/screentitlebar.h"

#include "profilescreen.h"
#include "testsupport/fulldisk.h"
#include "testsupport/manualprofile.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Takes the first valid material and returns null if there is none. prepareSettings() dereferences
// the result, so the fixture's store has to hold at least one.
QSharedPointer<Material> storedMaterial(const testsupport::ScreenFixture &fixture)
{
    const auto materials = fixture.providers().materialProvider()->materials();
    for (const auto &material : materials)
        if (material->isValid())
            return material;
    return {};
}

// Every tool setting filled, the material of the settings a stored one.
void prepareSettings(testsupport::ScreenFixture &fixture)
{
    const QUuid material = storedMaterial(fixture)->id();
    fixture.selectToolsAndMaterial(material);
    // The save-as dialog opens on the operator's last folder; on a fresh
    // machine none is selected and OK waits for one.
    PavrikSettings().setLastProfileFolder(profile::ProfileDatabase::_myProfilesFolderId);
}

// An Easy-screen profile with `bends` steps entered by back gauge and angle.
void loadManualProfile(ProfileScreen &screen, int bends)
{
    auto descriptor = testsupport::manualProfile();
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setPrecutType(PrecutType::RECTANGULAR);
    // Not saved yet: no name, no folder.
    descriptor->setName(QString());
    // Step n gets a back gauge of n * 100 and an angle of 90, so three bends lie at 100, 200 and
    // 300. loadSaveAndSaveAs() continues the series with step 4 at 400.
    for (int step = 1; step <= bends; ++step) {
        profile::BendPoint bend;
        bend.setBend1(step);
        bend.setPointIndex(step);
        bend.setBackgauge(Backgauge(100.0 * step, 100.0 * step));
        bend.setBendingAngle(90.0);
        descriptor->appendBend(bend, 0);
    }
    screen.loadProfile(descriptor);
}

void tapOk(QWidget *dialog)
{
    // A click on a disabled button does nothing, and the modal dialog would go on waiting; the
    // check below reports that case as a failure.
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(ok && ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

class tst_ProfileBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void init()
    {
        _questions.clear();
        _answer = ConfirmationDialog::FirstAccept;
        // _answer is read when a question comes up, so a test can change it between two calls and
        // the next question gets the new value.
        ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
            _questions << text;
            return _answer;
        });
    }
    // The provider captures this object and is held outside it, so it is taken out again after
    // each test.
    void cleanup() { ConfirmationDialog::setAnswerProvider({}); }

    void machineReadiness_data();
    void machineReadiness();
    void toolsMessageAtEveryShow_data();
    void toolsMessageAtEveryShow();
    void powerModeNotice_data();
    void powerModeNotice();
    void foreignProfileAsksCreateOrLoad_data();
    void foreignProfileAsksCreateOrLoad();
    void loadSaveAndSaveAs();
    void failedOrCancelledSaveAsKeepsTheProfile();
    void readOnlyProfileIsNeverSaved();
    void discardClearsAndKeepsTheMaterial();
    void statusHeaderFollowsMachineAndJob();

private:
    QStringList _questions;
    int _answer = ConfirmationDialog::FirstAccept;
};

void tst_ProfileBase::machineReadiness_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ready");
    // Ready takes 32, referenced, together with either 1, online, or 4, error: 33 and 36 qualify.
    // None of these is enough alone, and neither is 34, which is 32 with 2 for offline.
    QTest::newRow("online referenced") << 33 << true;
    QTest::newRow("error referenced") << 36 << true;
    QTest::newRow("online") << 1 << false;
    QTest::newRow("error") << 4 << false;
    QTest::newRow("referenced only") << 32 << false;
    QTest::newRow("offline referenced") << 34 << false;
}

void tst_ProfileBase::machineReadiness()
{
    QFETCH(int, status);
    QFETCH(bool, ready);
    // Declared before the screen here and in the other tests, so that it is destroyed after the
    // screen that works on its context.
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    // The screen takes the status from this signal and therefore has to exist before it is sent.
    emit fixture.machineNode()->statusChanged(status);
    QCOMPARE(screen.isMachineReady(), ready);
}

void tst_ProfileBase::toolsMessageAtEveryShow_data()
{
    QTest::addColumn<bool>("allSet");
    QTest::newRow("bending-beam tool missing") << false;
    QTest::newRow("all six set") << true;
}

void tst_ProfileBase::toolsMessageAtEveryShow()
{
    QFETCH(bool, allSet);
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    // Clears one setting after all have been filled, so the bending-beam tool is the only one
    // missing. It is done before the screen is created.
    if (!allSet)
        fixture.settings().set(&PavrikSettings::setCurrentBendingBeamTool, QString());
    ProfileScreen screen(fixture.context());
    // The new screen has no bends yet, and this check could ask its own question about that and
    // upset the counts below.
    screen.setCheckForValidProfileBaseDataEnabled(false);
    for (int show = 0; show < 2; ++show) {
        screen.show();
        screen.hide();
    }
    // Two shows give two messages: the screen repeats it each time instead of once in its life.
    QCOMPARE(_questions.count(QStringLiteral("No tools selected!")), allSet ? 0 : 2);
    QCOMPARE(screen.toolsSelected(), allSet);
    // The stored material of the settings was applied, so nothing asked for one.
    QVERIFY(screen.pipeline()->material());
    QCOMPARE(_questions.size(), allSet ? 0 : 2);
}

void tst_ProfileBase::powerModeNotice_data()
{
    QTest::addColumn<double>("thicknessOverLimit");
    QTest::addColumn<double>("toolWidth");
    QTest::addColumn<bool>("notice");
    // The notice needs both a thickness above the limit and a tool narrower than 12. Both
    // comparisons are strict, so equal thickness or a width of exactly 12 gives none.
    QTest::newRow("thicker, narrow tool") << 0.5 << 11.9 << true;
    QTest::newRow("thickness equal to the limit") << 0.0 << 11.9 << false;
    QTest::newRow("tool exactly 12 wide") << 0.5 << 12.0 << false;
}

void tst_ProfileBase::powerModeNotice()
{
    QFETCH(double, thicknessOverLimit);
    QFETCH(double, toolWidth);
    QFETCH(bool, notice);
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);

    // A bending-beam tool of the wanted width, stored as an exchange file.
    const auto tools = fixture.providers().toolProvider();
    tool::ToolDescriptor tool = tools->getTool(QStringLiteral("BWZ-STANDARD-12"));
    QVERIFY(!tool.getUniqueId().isEmpty());
    // Takes most header values over from the standard tool, under a new name and with the wanted
    // width.
    tool.setHeader(QStringLiteral("BWZ-TEST"), tool.getId(), tool.getType(), tool.getSystem(), tool.getModel(),
                   tool.getAdjustment(), tool.getKinematics(), toolWidth, 0.0, 0.0, 0.0, 0.0, 0.0);
    const QString file = fixture.path() + QStringLiteral("/BWZ-TEST.xml");
    tool::ToolExporter::writeToResource(file, tool, false);
    tools->importFromResource(file);
    // A width lost on the way through the file fails here and not later as a puzzling notice.
    QCOMPARE(tools->getTool(QStringLiteral("BWZ-TEST")).getWidth(), toolWidth);
    fixture.settings().set(&PavrikSettings::setCurrentBendingBeamTool, QStringLiteral("BWZ-TEST"));

    const QSharedPointer<Material> material = storedMaterial(fixture);
    // The limit is set relative to the stored material, so the rows do not depend on its
    // thickness: 0.5 puts the limit 0.5 below it, 0.0 exactly on it.
    QVERIFY(storeParameter(fixture.providers().parameterProvider(), 107, material->thickness() - thicknessOverLimit));

    ProfileScreen screen(fixture.context());
    // A false return is accepted as long as the pipeline has a material.
    QVERIFY(screen.updateMaterial(material) || screen.pipeline()->material());
    // Drops whatever was asked up to here, so the count covers checkForPowermode() alone.
    _questions.clear();
    QCOMPARE(screen.checkForPowermode(), notice);
    QCOMPARE(_questions.size(), notice ? 1 : 0);
    if (notice)
        QVERIFY2(_questions.first().startsWith(QStringLiteral("Material thickness over ")), qPrintable(_questions.first()));
}

void tst_ProfileBase::foreignProfileAsksCreateOrLoad_data()
{
    QTest::addColumn<int>("bends");
    QTest::addColumn<bool>("asked");
    // These two rows mark the border: the check asks at two bends and keeps quiet at three.
    QTest::newRow("2 bends count as empty") << 2 << true;
    QTest::newRow("3 bends do not") << 3 << false;
}

void tst_ProfileBase::foreignProfileAsksCreateOrLoad()
{
    QFETCH(int, bends);
    QFETCH(bool, asked);
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    ProfileScreen screen(fixture.context());
    QVERIFY(screen.updateMaterial(storedMaterial(fixture)));
    loadManualProfile(screen, bends);
    QCOMPARE(screen.pipeline()->profile()->getBendCount(), bends);

    // "Load Existing" opens the explorer, which the operator closes.
    _answer = ConfirmationDialog::Rejected;
    QString explorer;
    // The explorer blocks the check until it is closed, so the handler has to be in place first.
    // It is set only where a dialog is expected, or it would be left waiting.
    if (asked)
        testsupport::whenModalShown([&explorer](QWidget *dialog) {
            explorer = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        });
    screen.checkForValidProfileBaseData();
    QCOMPARE(_questions.contains(QStringLiteral("Create new profile or load an existing one?")), asked);
    if (asked) {
        QCOMPARE(explorer, QStringLiteral("ProfileSelectionDialog"));
        // The screen is left with an empty profile.
        QCOMPARE(screen.pipeline()->profile()->getBendCount(), 0);
    } else {
        // Compares the whole list, so no other question may have come up either.
        QCOMPARE(_questions, QStringList());
    }
}

void tst_ProfileBase::loadSaveAndSaveAs()
{
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    ProfileScreen screen(fixture.context());
    const auto profiles = fixture.providers().profileProvider();

    // A new profile saved as "first".
    QVERIFY(screen.updateMaterial(storedMaterial(fixture)));
    loadManualProfile(screen, 3);
    screen.setProfileModified(true);
    QVERIFY(screen.isModified());
    QVERIFY(screen.isSavable());
    testsupport::whenModalShown<ExplorerDialog>([](ExplorerDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("LE_Name"))->setText(QStringLiteral("first"));
        tapOk(dialog);
    });
    // The profile has no name yet, so saving opens the explorer, where the handler above enters
    // one and accepts.
    screen.saveProfile();
    QVERIFY(!screen.isModified());
    QCOMPARE(screen.currentProfile()->getName(), QStringLiteral("first"));
    // From here on the id stands for the stored "first", in loading as well as in the checks.
    const QUuid first = screen.currentProfile()->id();
    QVERIFY(profiles->profile(first));
    QCOMPARE(profiles->profile(first)->getBendCount(), 3);

    // Loaded again, changed and saved under its own name.
    screen.loadProfile(first, false);
    QVERIFY(screen.isSavable());
    QVERIFY(!screen.isModified());
    // A fourth bend makes the saved version differ from the stored one with three, so the count
    // read back shows that the second save got through.
    screen.pipeline()->addStepWithBackgauge(4, 400.0, 90.0);
    screen.setProfileModified(true);
    // The profile has its name now. No handler is set because no dialog is expected.
    screen.saveProfile();
    QVERIFY(!screen.isModified());
    QCOMPARE(profiles->load(first)->getBendCount(), 4);

    // Saved as "second": a new stored profile, shown from then on.
    testsupport::whenModalShown<ExplorerDialog>([](ExplorerDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("LE_Name"))->setText(QStringLiteral("second"));
        tapOk(dialog);
    });
    QVERIFY(screen.auxSaveProfileAs(true));
    // Save-as stores the copy under an id of its own and moves the screen on to it; "first" stays
    // in the store beside it.
    QVERIFY(screen.currentProfile()->id() != first);
    QCOMPARE(screen.currentProfile()->getName(), QStringLiteral("second"));
    QVERIFY(profiles->profile(screen.currentProfile()->id()));
    QVERIFY(profiles->profile(first));
    // Nothing in the whole sequence needed a confirmation.
    QCOMPARE(_questions, QStringList());
}

void tst_ProfileBase::failedOrCancelledSaveAsKeepsTheProfile()
{
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    ProfileScreen screen(fixture.context());
    QVERIFY(screen.updateMaterial(storedMaterial(fixture)));
    loadManualProfile(screen, 3);
    screen.setProfileModified(true);
    // Kept to show at the end that a refused save-as leaves the old id in place, where a
    // successful one brings a new id.
    const QUuid id = screen.currentProfile() ? screen.pipeline()->profile()->id() : QUuid();

    // Cancelled: nothing changes.
    testsupport::whenModalShown<ExplorerDialog>([](ExplorerDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    });
    // False covers the operator's cancel as well as a refused save; only the refusal comes with a
    // message.
    QVERIFY(!screen.auxSaveProfileAs(true));
    QVERIFY(screen.isModified());
    QCOMPARE(screen.pipeline()->profile()->getBendCount(), 3);

    // Refused by the store (the disk is full): said so, the profile kept as it was.
    testsupport::whenModalShown<ExplorerDialog>([](ExplorerDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("LE_Name"))->setText(QStringLiteral("refused"));
        tapOk(dialog);
    });
    // Starts as true, so only the call can turn it false.
    bool saved = true;
    {
        // Lives in a block of its own, so that it covers the save and is gone before the checks.
        testsupport::FullDisk full;
        saved = screen.auxSaveProfileAs(true);
    }
    QVERIFY(!saved);
    // One entry for both attempts: the cancelled one said nothing.
    QCOMPARE(_questions, QStringList{QStringLiteral("The profile could not be saved.")});
    QVERIFY(screen.isModified());
    QCOMPARE(screen.pipeline()->profile()->getBendCount(), 3);
    QCOMPARE(screen.pipeline()->profile()->id(), id);
}

void tst_ProfileBase::readOnlyProfileIsNeverSaved()
{
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    ProfileScreen screen(fixture.context());
    QVERIFY(screen.updateMaterial(storedMaterial(fixture)));
    loadManualProfile(screen, 3);
    // With a name and a folder set, a missing name cannot be what holds the save back; that is
    // left to the read-only flag.
    screen.pipeline()->profile()->setName(QStringLiteral("locked"));
    screen.pipeline()->profile()->setFolderId(QUuid::createUuid());
    screen.pipeline()->profile()->setReadOnly(true);
    screen.setProfileModified(true);
    const int before = fixture.providers().profileProvider()->profileCount();
    screen.saveProfile();
    QCOMPARE(fixture.providers().profileProvider()->profileCount(), before);
    // The refused save must not pass for a successful one, so the changes still count as unsaved.
    QVERIFY(screen.isModified());
}

void tst_ProfileBase::discardClearsAndKeepsTheMaterial()
{
    testsupport::ScreenFixture fixture;
    prepareSettings(fixture);
    ProfileScreen screen(fixture.context());
    const QSharedPointer<Material> material = storedMaterial(fixture);
    QVERIFY(screen.updateMaterial(material));
    loadManualProfile(screen, 3);
    const QUuid id = screen.pipeline()->profile()->id();

    // Modified: the save question comes first; "No" discards.
    screen.setProfileModified(true);
    _answer = ConfirmationDialog::SecondAccept;
    screen.deleteProfile();
    QCOMPARE(_questions, QStringList{QStringLiteral("The current profile is deleted. Do you want to save it?")});
    // The profile is emptied in place: the id and the material stay, the bends go. It then counts
    // as modified, yet with no bends it cannot be saved.
    QCOMPARE(screen.pipeline()->profile()->id(), id);
    QCOMPARE(screen.pipeline()->profile()->getBendCount(), 0);
    QCOMPARE(screen.pipeline()->material()->id(), material->id());
    QVERIFY(screen.isModified());
    QVERIFY(!screen.isSavable());

    // "Cancel" keeps everything.
    loadManualProfile(screen, 3);
    // The first half emptied the profile, so it is loaded again and marked as changed, which
    // brings the save question up once more.
    screen.setProfileModified(true);
    _answer = ConfirmationDialog::Rejected;
    screen.deleteProfile();
    QCOMPARE(screen.pipeline()->profile()->getBendCount(), 3);
}

void tst_ProfileBase::statusHeaderFollowsMachineAndJob()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    Status *header = screen.statusHeader();
    QVERIFY(header);
    // The header sits directly on the screen, whose own title bar is hidden.
    QCOMPARE(header->parentWidget(), &screen);
    QVERIFY(screen.titleBar()->isHidden());

    // The test sends the signal in the machine's place; the header has to turn the state into its
    // text at once.
    emit fixture.machineNode()->machineOnlineStatusChanged(machine::MachineNodeBase::OFFLINE);
    QCOMPARE(header->findChild<QLabel *>(QStringLiteral("TL_Controller_Fill"))->text(), QStringLiteral("Offline"));

    auto *pages = header->findChild<QStackedWidget *>(QStringLiteral("SW_Pages"));
    // The page follows the flag both ways: the job page while a job runs, and back to the profile
    // page when it ends.
    screen.setGuiJobStarted(true);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("W_JobPage"));
    screen.setGuiJobStarted(false);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("W_ProfilePage"));
}

QTEST_MAIN(tst_ProfileBase)
#include "tst_profilebase.moc"
