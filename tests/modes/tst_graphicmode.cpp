#include "modes/graphicmode.h"

#include "animation/profilestate.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphic_measure.h"
#include "editors/graphicsequence.h"
#include "editors/jobprogress.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profiledescriptor.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "testsupport/zigzagprofile.h"
#include "widgets/pavriktoolbutton.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

using Creator = profile::ProfileDescriptor::CREATOR;

const QString lengthWarning = QStringLiteral(
        "The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.");

} // namespace

class tst_GraphicMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void profilesOfOtherCreatorsChangeNothing_data();
    void profilesOfOtherCreatorsChangeNothing();
    void profileLongerThanTheMachineIsTold_data();
    void profileLongerThanTheMachineIsTold();
    void jobControlsFollowTheTabAndTheProgress();
    void temporaryProfileTakesTheScreensId_data();
    void temporaryProfileTakesTheScreensId();
    void refusedStartReleasesTheButtonAtOnce();
    void failedPrecutCheckOpensThePrecutView();

private:
    void openGraphicScreen();
    PavrikToolButton *button(const char *name) const;
    QSharedPointer<profile::ProfileDescriptor> drawnProfile(double length) const;

    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
    GraphicMode *_screen = nullptr;
};

void tst_GraphicMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_GraphicMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_GraphicMode::cleanup()
{
    _case.reset();
    _window = nullptr;
    _screen = nullptr;
}

void tst_GraphicMode::openGraphicScreen()
{
    _window = &_case->open();
    _screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    QVERIFY(_screen);
    // The empty first profile would bring the new-profile wizard.
    _screen->setCheckForValidProfileBaseDataEnabled(false);
    _window->showGraphicMode();
    QVERIFY(_screen->isVisible());
    // The last profile is loaded once the event loop runs.
    QTRY_VERIFY(_screen->currentProfile() && _screen->currentProfile()->id() == GraphicMode::c_temporaryProfileId);
    _case->asked().clear();
}

PavrikToolButton *tst_GraphicMode::button(const char *name) const
{
    return _screen->findChild<PavrikToolButton *>(QLatin1String(name));
}

QSharedPointer<profile::ProfileDescriptor> tst_GraphicMode::drawnProfile(double length) const
{
    return QSharedPointer<profile::ProfileDescriptor>::create(
            testsupport::zigzagProfile(QStringLiteral("Attika"), 4, length));
}

void tst_GraphicMode::profilesOfOtherCreatorsChangeNothing_data()
{
    QTest::addColumn<int>("creator");
    QTest::addRow("table") << int(Creator::EASY_MODE);
    QTest::addRow("start-touch") << int(Creator::SIMPLE_BEND_MODE);
    QTest::addRow("shear") << int(Creator::SHEAR_MODE);
}

void tst_GraphicMode::profilesOfOtherCreatorsChangeNothing()
{
    QFETCH(int, creator);
    openGraphicScreen();
    _screen->changeState(GraphicMode::Sequence);
    const auto before = _screen->currentProfile();
    QSignalSpy requested(_screen, &GraphicMode::graphicModeRequested);
    auto profile = drawnProfile(1000.0);
    profile->setCreator(Creator(creator));
    _screen->openProfile(profile);
    QCOMPARE(requested.count(), 0);
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    QCOMPARE(_screen->currentProfile(), before);
    QVERIFY(_case->asked().isEmpty());
}

// Equal to the machine is still within it; the profile is loaded either way.
void tst_GraphicMode::profileLongerThanTheMachineIsTold_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("told");
    QTest::addRow("shorter") << 1999.0 << false;
    QTest::addRow("as long") << 2000.0 << false;
    QTest::addRow("longer") << 2000.5 << true;
}

void tst_GraphicMode::profileLongerThanTheMachineIsTold()
{
    QFETCH(double, length);
    QFETCH(bool, told);
    openGraphicScreen();
    QVERIFY(_window->dataProviders().parameterProvider()->save(QSharedPointer<ParameterDescriptor>::create(
            907, QString(), 2000.0, 0, 10000, ParameterType(), false)));
    _screen->changeState(GraphicMode::Sequence);
    QString editor;
    if (told) {
        testsupport::whenModalShown([&editor](QWidget *dialog) {
            editor = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        });
    }
    const auto profile = drawnProfile(length);
    _screen->openProfile(profile);
    QCOMPARE(_screen->currentProfile(), profile);
    QCOMPARE(_screen->state(), int(GraphicMode::Sketch));
    QCOMPARE(_case->asked(), told ? QStringList(lengthWarning) : QStringList());
    QCOMPARE(editor, told ? QStringLiteral("ProfileBaseDataWizard") : QString());
}

void tst_GraphicMode::jobControlsFollowTheTabAndTheProgress()
{
    openGraphicScreen();
    PavrikToolButton *start = button("BTN_StartJob");
    const QList<PavrikToolButton *> bends{button("BTN_PreviousBend"), button("BTN_NextBend")};
    const QList<PavrikToolButton *> pieces{button("BTN_PreviousPiece"), button("BTN_NextPiece")};
    for (int state : {GraphicMode::Sketch, GraphicMode::Dimensioning}) {
        _screen->changeState(state);
        QVERIFY(!start->isEnabled());
        for (PavrikToolButton *each : bends + pieces)
            QVERIFY2(each->isHidden(), qPrintable(each->objectName()));
    }
    _screen->changeState(GraphicMode::Sequence);
    for (PavrikToolButton *each : bends)
        QVERIFY2(each->isVisible(), qPrintable(each->objectName()));
    // Not pluggable: the piece buttons stay away.
    for (PavrikToolButton *each : pieces)
        QVERIFY2(each->isHidden(), qPrintable(each->objectName()));

    JobProgress progress;
    progress.isFirstStep = true;
    progress.isNextStepSequenced = true;
    progress.isProfileSequenced = true;
    _screen->onProgressChanged(progress);
    QVERIFY(!bends.at(0)->isEnabled());
    QVERIFY(bends.at(1)->isEnabled());
    QCOMPARE(start->isEnabled(), _screen->toolsSelected());
    for (PavrikToolButton *each : pieces)
        QVERIFY2(!each->isEnabled(), qPrintable(each->objectName()));

    // A record of a running job checks the button and starts nothing.
    progress.isJobRunning = true;
    _screen->onProgressChanged(progress);
    QVERIFY(start->isChecked());
    QVERIFY(!_screen->sequenceTab()->isJobRunning());
}

void tst_GraphicMode::temporaryProfileTakesTheScreensId_data()
{
    QTest::addColumn<QUuid>("id");
    QTest::addRow("no last profile") << QUuid();
    QTest::addRow("a profile the store does not hold") << QUuid::createUuid();
}

void tst_GraphicMode::temporaryProfileTakesTheScreensId()
{
    QFETCH(QUuid, id);
    openGraphicScreen();
    _window->screenContext().settings().set(&PavrikSettings::setGraphicModeLastBendJob, QUuid::createUuid());
    _screen->loadProfile(id, false);
    const auto profile = _screen->currentProfile();
    QVERIFY(profile && profile->isTemporary());
    QCOMPARE(profile->id(), GraphicMode::c_temporaryProfileId);
    QCOMPARE(profile->getCreator(), Creator::GRAPHIC_MODE);
    QCOMPARE(_window->screenContext().settings().values().graphicModeLastBendJob(), GraphicMode::c_temporaryProfileId);
}

void tst_GraphicMode::refusedStartReleasesTheButtonAtOnce()
{
    openGraphicScreen();
    _screen->changeState(GraphicMode::Sequence);
    PavrikToolButton *start = button("BTN_StartJob");
    // An empty profile: the sequence tab refuses the job.
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!start->isChecked());
    QVERIFY(!_screen->sequenceTab()->isJobRunning());
}

// A fixed precut that leaves bends outside the sheet cannot be bent: the
// operator is told and taken to the precut view of the dimensioning tab.
void tst_GraphicMode::failedPrecutCheckOpensThePrecutView()
{
    openGraphicScreen();
    _screen->openProfile(drawnProfile(1000.0));
    const QSharedPointer<ProfileState> &state = _screen->sequenceTab()->profileState();
    state->setPrecutFixed(true);
    state->setPrecutAlignment(PrecutAlignment::START);
    state->setPrecut(50.0);
    _case->asked().clear();
    _screen->changeState(GraphicMode::Sequence);
    QTRY_COMPARE(_screen->state(), int(GraphicMode::Dimensioning));
    QCOMPARE(_case->asked(), QStringList(QStringLiteral("Precut does not include all bends!")));
    QCOMPARE(_screen->findChild<GraphicMeasure *>()->activeView(), 5);
}

QTEST_MAIN(tst_GraphicMode)
#include "tst_graphicmode.moc"
