/*
 * Checks that a header made late and filled by StatusRecord::replay() looks like one that heard
 * the reports as they came. A first Status and the record both listen to the fixture's machine and
 * job nodes while report() sends a string of one-letter events through them. A second Status,
 * connected to nothing, then gets the replay. shown() reduces each header to texts, page name and
 * picture, and these are compared.
 */
#include "screens/statusrecord.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "material/material.h"
#include "screens/status.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

const int errorWord = int((1u << 23) | machine::MachineGlobal::GENERAL);
const int infoWord = int((1u << 16) | machine::MachineGlobal::GENERAL);

// A thickness of 0 stands for a job without material: aJob("Blank", 0.0) takes the short header
// with Order 119, while aJob("Attika", 1.5) gets the material "Attika steel" and Order 118. The
// differing names and orders show which job a header displays.
process::ProcessContainer aJob(const QString &name, double thickness)
{
    process::ProcessContainer job;
    if (thickness > 0.0) {
        auto material = QSharedPointer<Material>::create();
        material->setName(name + QStringLiteral(" steel"));
        material->setThickness(thickness);
        job.setProcessHeader(name, QStringLiteral("Order 118"), material, 120.0, 2500.0, Coating::TOP, 0.0,
                             QStringLiteral("4.3"));
    } else {
        job.setProcessHeader(name, QStringLiteral("Order 119"));
    }
    job.setType(ProfileType(2));
    return job;
}

// What a header shows: the texts on view and its page, and its picture.
struct Shown
{
    // The texts follow the order of the name list in shown(), so two lists can be compared entry
    // by entry.
    QStringList texts;
    // The page is kept by object name, since the two headers have different page objects and
    // pointers would not match.
    QString page;
    QImage picture;
};

} // namespace

class tst_StatusRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerMadeLateShowsWhatAHeaderMadeFirstShows_data();
    void headerMadeLateShowsWhatAHeaderMadeFirstShows();

private:
    // The reports, one letter each: J a job with a material, j one without,
    // V a preview with a material, v one without, E an error, I an info
    // message, C the messages cleared, P a piece.
    void report(const QString &events);
    void connectHeader(Status &header);
    Shown shown(Status &header);

    // The fixture is made after the directory and its settings, and is released before them.
    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
};

void tst_StatusRecord::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_StatusRecord::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.clear();
    settings.setControlType(0);
    settings.setClock(false);
    // The settings are written out before the fixture, and with it the settings the headers use,
    // is created.
    settings.sync();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
}

void tst_StatusRecord::cleanup()
{
    _fixture.reset();
    _dir->setAutoRemove(!QTest::currentTestFailed());
    _dir.reset();
}

void tst_StatusRecord::report(const QString &events)
{
    machine::MachineNodeBase *node = _fixture->machineNode();
    job::JobNode *jobs = _fixture->jobNode();
    // Reports go out from left to right, and their order matters: "EJC" brings the job in behind
    // an error, while "JEjC" has one job before the error and another during it.
    for (QChar event : events) {
        switch (event.unicode()) {
        case 'J': jobs->setJob(aJob(QStringLiteral("Attika"), 1.5)); break;
        case 'j': jobs->setJob(aJob(QStringLiteral("Blank"), 0.0)); break;
        case 'V': jobs->setJobPreview(aJob(QStringLiteral("Gutter"), 0.75)); break;
        case 'v': jobs->setJobPreview(aJob(QStringLiteral("Sketch"), 0.0)); break;
        // The error comes together with an info word, so header and record must both cope with a
        // mixed list.
        case 'E': emit node->messageReceived(true, {errorWord, infoWord}); break;
        case 'I': emit node->messageReceived(true, {infoWord}); break;
        case 'C': emit node->messageReceived(false, {}); break;
        case 'P': emit node->bendingStepUpdated(7, 2); break;
        // QFAIL returns from report() alone; the case is marked as failed, but the calling test
        // carries on with the reports sent so far.
        default: QFAIL("unknown report");
        }
    }
}

// As the screens connect their headers.
void tst_StatusRecord::connectHeader(Status &header)
{
    machine::MachineNodeBase *node = _fixture->machineNode();
    connect(node, &machine::MachineNodeBase::messageReceived, &header, &Status::slot_jobMessage);
    connect(node, &machine::MachineNodeBase::bendingStepUpdated, &header, &Status::onPieceUpdated);
    connect(_fixture->jobNode(), &job::JobNode::jobChanged, &header, &Status::slot_jobChanged);
    connect(_fixture->jobNode(), &job::JobNode::jobPreview, &header, &Status::slot_jobPreview);
}

Shown tst_StatusRecord::shown(Status &header)
{
    // Both headers get the same size before they are drawn; otherwise the pictures could not be
    // equal.
    header.resize(1900, 110);
    header.show();
    QCoreApplication::processEvents();
    Shown shown;
    for (const char *name : {"TL_Name_Fill", "TL_Material_Fill", "TL_Thickness_Fill", "TL_Info_Fill", "TL_Cut_Fill",
                             "TL_RemainingCut_Fill", "TL_ProfileType_Fill", "TL_Pieces_Fill", "LB_Messages"}) {
        // A missing label gives a "no ..." entry instead of a null access. A label on a page that
        // is not up counts as "hidden", so its text plays no part in the comparison.
        const auto *label = header.findChild<QLabel *>(QLatin1String(name));
        if (!label)
            shown.texts << QStringLiteral("no ") + QLatin1String(name);
        else
            shown.texts << (label->isVisible() ? label->text() : QStringLiteral("hidden"));
    }
    shown.page = header.findChild<QStackedWidget *>(QStringLiteral("SW_Pages"))->currentWidget()->objectName();
    shown.picture = header.grab().toImage();
    return shown;
}

void tst_StatusRecord::headerMadeLateShowsWhatAHeaderMadeFirstShows_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("withProfileInfo");
    QTest::addColumn<bool>("withDetails");
    // Rows with and without material are mixed on purpose. In "Jv" the preview Sketch has no
    // material and follows Attika with 1.5; tst_Status finds that a preview without material keeps
    // the thickness on view, so the last container alone need not give what a header shows.
    const struct
    {
        const char *name;
        const char *events;
    } rows[] = {
        {"nothing", ""},
        {"job", "J"},
        {"job, then one without material", "Jj"},
        {"preview, then a job without material", "Vj"},
        {"job, then a preview", "JV"},
        {"preview without material after a job", "Jv"},
        {"errors, then a job", "EJ"},
        {"job during errors, errors cleared", "EJC"},
        {"job during errors replaced by one without material, cleared", "EJjC"},
        {"job, errors, job without material, cleared", "JEjC"},
        {"errors after a preview", "VE"},
        {"info and a piece", "IP"},
        {"piece, job, info cleared", "PJIC"},
    };
    for (const auto &row : rows) {
        // The 13 event strings run with both flag pairs, which makes 26 rows.
        QTest::addRow("%s, parameter screen", row.name) << QString::fromLatin1(row.events) << false << true;
        QTest::addRow("%s, profile screen", row.name) << QString::fromLatin1(row.events) << true << false;
    }
}

// The record replayed into a header made after the reports gives what a
// header that took them one by one shows.
void tst_StatusRecord::headerMadeLateShowsWhatAHeaderMadeFirstShows()
{
    QFETCH(QString, events);
    QFETCH(bool, withProfileInfo);
    QFETCH(bool, withDetails);
    Status first(_fixture->settings(), withProfileInfo, withDetails);
    connectHeader(first);
    // The record is made before the first report, because it has to hear the same events as the
    // first header.
    StatusRecord record(*_fixture->machineNode(), *_fixture->jobNode());
    // With the empty string of the row "nothing" the loop sends no event, and replaying the empty
    // record must still leave both headers alike.
    report(events);

    Status late(_fixture->settings(), withProfileInfo, withDetails);
    // The late header is not connected to the nodes, so what it shows beyond a fresh header comes
    // from this call.
    record.replay(late);
    const Shown expected = shown(first);
    const Shown actual = shown(late);
    // Texts and page are compared ahead of the picture: QCOMPARE stops at the first difference,
    // and a differing text says more than two unequal images.
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.page, expected.page);
    QCOMPARE(actual.picture, expected.picture);
}

// Defines main(), as the other test does, so the two are built as separate programs.
QTEST_MAIN(tst_StatusRecord)
#include "tst_statusrecord.moc"
