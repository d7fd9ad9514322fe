#include "editors/profilebase.h"

#include "core/pavrikversions.h"
#include "dialogs/confirmationdialog.h"
#include "material/materialprovider.h"
#include "profile/profiledatabase.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"

#include "profilescreen.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "testsupport/zigzagprofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

profile::ProfileDescriptor exchangeProfile(const QString &name)
{
    return testsupport::zigzagProfile(name, 5, 1500.0);
}

Material materialOf(const QString &name, const QString &typeName, double springBackBase, double thickness)
{
    Material material;
    material.setId(QUuid::createUuid());
    material.setName(name);
    material.setType(QUuid::createUuid(), typeName, springBackBase);
    material.setThickness(thickness);
    material.setEModule(210.0);
    return material;
}

// Writes the profile with the material as an exchange file; returns its path.
QString writeExchangeFile(const QString &folder, const QString &name, const Material &material)
{
    profile::ProfileDescriptor descriptor = exchangeProfile(name);
    descriptor.setMaterial(material.id(), material.thickness());
    ProfileExporter exporter(descriptor, material, folder, PavrikVersions::Version_4_3);
    const QStringList errors = exporter.doExport();
    if (!errors.isEmpty())
        qWarning() << errors;
    const QStringList files = QDir(folder).entryList({name + QStringLiteral("*.xml")}, QDir::Files);
    return files.isEmpty() ? QString() : QDir(folder).filePath(files.first());
}

// An exchange file that does not parse; returns its path, empty on failure.
QString writeBrokenFile(const QString &folder)
{
    QFile file(folder + QStringLiteral("/broken.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write("<PROFILE><unclosed>") < 0)
        return QString();
    return file.fileName();
}

int inFolder(const profile::ProfileProvider &profiles, const QUuid &folder)
{
    const auto all = profiles.profiles();
    return int(std::count_if(all.cbegin(), all.cend(), [&](const auto &p) { return p->folderId() == folder; }));
}

// By the whole collection: the provider's own lookups leave out profiles of
// other screens.
QSharedPointer<profile::ProfileDescriptor> storedByName(const profile::ProfileProvider &profiles, const QUuid &folder,
                                                        const QString &name)
{
    const auto all = profiles.profiles();
    const auto found = std::find_if(all.cbegin(), all.cend(),
                                    [&](const auto &p) { return p->folderId() == folder && p->getName() == name; });
    return found == all.cend() ? QSharedPointer<profile::ProfileDescriptor>() : *found;
}

} // namespace

class tst_ProfileBaseExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void init()
    {
        _questions.clear();
        _answer = ConfirmationDialog::SecondAccept;
        ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
            _questions << text;
            return _answer;
        });
    }
    void cleanup() { ConfirmationDialog::setAnswerProvider({}); }

    void brokenFileAmongThreeGivesOneSummary();
    void typeClashIsAskedOncePerBatch();
    void equalMaterialIsReusedSilently();
    void exportWritesOneFilePerProfile();
    void exportOntoALinkIsToldInTheSummary();
    void batchIsStoredThroughTheEventLoop();
    void secondBatchJoinsTheFirst_data();
    void secondBatchJoinsTheFirst();

private:
    // Imports the files and waits until the batch is settled.
    void import(ProfileScreen &screen, const QStringList &files, const QUuid &folder);
    // Exports in version 4.3 and waits for the summary, which comes once the
    // last task has finished.
    void exportAndWaitForTheSummary(ProfileScreen &screen,
                                    const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                                    const QString &folder);

    QStringList _questions;
    int _answer = ConfirmationDialog::SecondAccept;
};

void tst_ProfileBaseExchange::import(ProfileScreen &screen, const QStringList &files, const QUuid &folder)
{
    QSignalSpy finished(&screen, &ProfileBase::importFinished);
    screen.importProfiles(files, folder, true);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.count(), 1);
}

void tst_ProfileBaseExchange::exportAndWaitForTheSummary(
    ProfileScreen &screen, const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles, const QString &folder)
{
    QTimer summary;
    summary.setSingleShot(true);
    ConfirmationDialog::setAnswerProvider([this, &summary](const QString &text, const QStringList &) {
        _questions << text;
        summary.start(0);
        return ConfirmationDialog::FirstAccept;
    });
    QSignalSpy shown(&summary, &QTimer::timeout);
    screen.exportProfiles(profiles, folder, PavrikVersions::Version_4_3);
    QVERIFY(shown.wait(60000));
}

void tst_ProfileBaseExchange::brokenFileAmongThreeGivesOneSummary()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const auto profiles = fixture.providers().profileProvider();
    const QUuid folder = profiles->folderTreeModel()->myProfilesFolderId();
    const int before = inFolder(*profiles, folder);

    const Material material = materialOf(QStringLiteral("Import 1.0"), QStringLiteral("ImportType"), 1.0, 1.0);
    const QString first = writeExchangeFile(fixture.path(), QStringLiteral("first"), material);
    const QString second = writeExchangeFile(fixture.path(), QStringLiteral("second"), material);
    const QString broken = writeBrokenFile(fixture.path());
    QVERIFY(!broken.isEmpty());

    import(screen, {first, broken, second}, folder);
    QCOMPARE(_questions.size(), 1);
    QVERIFY2(_questions.first().startsWith(QStringLiteral("Import finished with errors:\n")),
             qPrintable(_questions.first()));
    QCOMPARE(inFolder(*profiles, folder), before + 2);
}

void tst_ProfileBaseExchange::typeClashIsAskedOncePerBatch()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const auto materials = fixture.providers().materialProvider();
    const QVector<Material::Type> types = materials->materialTypes();
    QVERIFY(!types.isEmpty());
    const Material::Type stored = types.first();

    // Two files whose material type has a stored type's name but another base.
    const QString folder = fixture.path();
    const QString a = writeExchangeFile(
        folder, QStringLiteral("clashA"),
        materialOf(QStringLiteral("Clash A"), stored.name.toUpper(), stored.springBackBase + 3.0, 1.25));
    const QString b = writeExchangeFile(
        folder, QStringLiteral("clashB"),
        materialOf(QStringLiteral("Clash B"), stored.name.toUpper(), stored.springBackBase + 3.0, 1.75));
    _answer = ConfirmationDialog::Rejected; // "Use Existing"
    import(screen, {a, b}, QUuid());

    const QString question = QStringLiteral("The imported material type '");
    QCOMPARE(std::count_if(_questions.cbegin(), _questions.cend(),
                           [&](const QString &text) { return text.startsWith(question); }),
             1L);
    QCOMPARE(_questions.last(), QStringLiteral("Import finished!"));
    for (const QString &name : {QStringLiteral("Clash A"), QStringLiteral("Clash B")}) {
        const auto all = materials->materials();
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const auto &m) { return m->name() == name; });
        QVERIFY2(found != all.cend(), qPrintable(name));
        QCOMPARE((*found)->type().name, stored.name);
        QCOMPARE((*found)->type().springBackBase, stored.springBackBase);
    }
}

void tst_ProfileBaseExchange::equalMaterialIsReusedSilently()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const auto materials = fixture.providers().materialProvider();
    const QSharedPointer<Material> stored = materials->materials().first();
    const int materialCount = materials->materials().size();

    Material copy(*stored);
    copy.setId(QUuid::createUuid());
    copy.setName(QStringLiteral("Another name"));
    const QString file = writeExchangeFile(fixture.path(), QStringLiteral("reuse"), copy);
    import(screen, {file}, QUuid());

    QCOMPARE(_questions, QStringList{QStringLiteral("Import finished!")});
    QCOMPARE(materials->materials().size(), materialCount);
    auto imported = fixture.providers().profileProvider()->profiles();
    imported.erase(std::remove_if(imported.begin(), imported.end(),
                                  [](const auto &p) { return p->getName() != QLatin1String("reuse"); }),
                   imported.end());
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.first()->getMaterial(), stored->id());
}

void tst_ProfileBaseExchange::exportWritesOneFilePerProfile()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const QSharedPointer<Material> stored = fixture.providers().materialProvider()->materials().first();

    auto good = QSharedPointer<profile::ProfileDescriptor>::create(exchangeProfile(QStringLiteral("../escape")));
    good->setMaterial(stored->id(), stored->thickness());
    auto materialless = QSharedPointer<profile::ProfileDescriptor>::create(exchangeProfile(QStringLiteral("none")));
    const QString target = fixture.path() + QStringLiteral("/export");
    QVERIFY(QDir().mkpath(target));

    exportAndWaitForTheSummary(screen, {good, materialless}, target);
    QCOMPARE(_questions.size(), 1);
    QCOMPARE(_questions.first(), QStringLiteral("Profile export finished!"));
    const QStringList written = QDir(target).entryList(QDir::Files);
    QCOMPARE(written.size(), 1);
    QVERIFY(!written.first().contains(QLatin1Char('/')));
    QVERIFY(QDir(fixture.path()).entryList({QStringLiteral("escape*")}).isEmpty());
}

// A stick holding a link under the exported name: the file behind it stays
// as it was, the other profile is written, and the summary says which file
// was not.
void tst_ProfileBaseExchange::exportOntoALinkIsToldInTheSummary()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const QSharedPointer<Material> stored = fixture.providers().materialProvider()->materials().first();
    QVector<QSharedPointer<profile::ProfileDescriptor>> exported;
    for (const QString &name : {QStringLiteral("Ridge"), QStringLiteral("Eave")}) {
        exported << QSharedPointer<profile::ProfileDescriptor>::create(exchangeProfile(name));
        exported.last()->setMaterial(stored->id(), stored->thickness());
    }
    const QString stick = fixture.path() + QStringLiteral("/stick");
    const QString victim = fixture.path() + QStringLiteral("/victim.txt");
    QVERIFY(QDir().mkpath(stick));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("victim"), qint64(6));
    }
    QVERIFY(QFile::link(victim, stick + QStringLiteral("/Ridge.xml")));

    exportAndWaitForTheSummary(screen, exported, stick);
    QCOMPARE(_questions, QStringList{QStringLiteral("Profile export finished with errors:\nFile '%1' is a link and "
                                                    "was not overwritten!")
                                         .arg(QDir::toNativeSeparators(stick + QStringLiteral("/Ridge.xml")))});
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("victim"));
    QVERIFY(QFileInfo(stick + QStringLiteral("/Ridge.xml")).isSymLink());
    QVERIFY(QFileInfo(stick + QStringLiteral("/Eave.xml")).isFile());
}

void tst_ProfileBaseExchange::batchIsStoredThroughTheEventLoop()
{
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const auto profiles = fixture.providers().profileProvider();
    const QSharedPointer<Material> stored = fixture.providers().materialProvider()->materials().first();
    const QUuid folder = profiles->folderTreeModel()->myProfilesFolderId();
    const int before = inFolder(*profiles, folder);

    QStringList files;
    for (int i = 0; i < 12; ++i)
        files << writeExchangeFile(fixture.path(), QStringLiteral("batch%1").arg(i), *stored);
    QSignalSpy finished(&screen, &ProfileBase::importFinished);
    screen.importProfiles(files, folder, true);
    // Nothing is read or stored before the event loop runs.
    QCOMPARE(inFolder(*profiles, folder), before);
    QVERIFY(_questions.isEmpty());
    QVERIFY(finished.wait(60000));

    QCOMPARE(_questions, QStringList{QStringLiteral("Import finished!")});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(inFolder(*profiles, folder), before + files.size());
    // Read back through a connection of its own: what the store holds, not
    // the provider's cache.
    const profile::ProfileDatabase store(QFileInfo(fixture.path() + QStringLiteral("/ProfileDb")),
                                         QStringLiteral("readback"));
    const profile::ProfileDescriptor expected = exchangeProfile(QStringLiteral("expected"));
    for (int i = 0; i < files.size(); ++i) {
        const QString name = QStringLiteral("batch%1").arg(i);
        const auto found = storedByName(*profiles, folder, name);
        QVERIFY2(found, qPrintable(name));
        const profile::ProfileDescriptor loaded = store.getProfile(found->id());
        QCOMPARE(loaded.getName(), name);
        QCOMPARE(loaded.getMaterial(), stored->id());
        const auto points = loaded.getPointCollection(TaperedPointSet::MAIN, 0);
        const auto expectedPoints = expected.getPointCollection(TaperedPointSet::MAIN, 0);
        QCOMPARE(points.keys(), expectedPoints.keys());
        for (auto it = expectedPoints.cbegin(); it != expectedPoints.cend(); ++it) {
            // The exchange file carries 5 decimals.
            QVERIFY(qAbs(points.value(it.key()).getValueX() - it.value().getValueX()) < 1e-4);
            QVERIFY(qAbs(points.value(it.key()).getValueY() - it.value().getValueY()) < 1e-4);
        }
        QCOMPARE(loaded.getBendsInPointOrder(0).size(), expected.getBendsInPointOrder(0).size());
    }
}

void tst_ProfileBaseExchange::secondBatchJoinsTheFirst_data()
{
    QTest::addColumn<bool>("whileStoring");
    QTest::addRow("while the first reads its files") << false;
    QTest::addRow("while the first is being stored") << true;
}

void tst_ProfileBaseExchange::secondBatchJoinsTheFirst()
{
    QFETCH(bool, whileStoring);
    testsupport::ScreenFixture fixture;
    ProfileScreen screen(fixture.context());
    const auto profiles = fixture.providers().profileProvider();
    const auto materials = fixture.providers().materialProvider();
    const Material::Type storedType = materials->materialTypes().first();
    const QUuid folder = profiles->folderTreeModel()->myProfilesFolderId();
    const int before = inFolder(*profiles, folder);

    // The first batch's type clash asks while the first batch is stored.
    const QString clash = writeExchangeFile(
        fixture.path(), QStringLiteral("first"),
        materialOf(QStringLiteral("Joined A"), storedType.name, storedType.springBackBase + 3.0, 1.25));
    const QString second = writeExchangeFile(
        fixture.path(), QStringLiteral("second"),
        materialOf(QStringLiteral("Joined B"), QStringLiteral("JoinType"), 1.0, 1.5));
    const QString broken = writeBrokenFile(fixture.path());
    QVERIFY(!broken.isEmpty());

    const QStringList secondBatch{second, broken};
    bool secondStarted = false;
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &) {
        _questions << text;
        if (whileStoring && !secondStarted && text.startsWith(QStringLiteral("The imported material type '"))) {
            secondStarted = true;
            screen.importProfiles(secondBatch, folder, true);
        }
        return int(ConfirmationDialog::Rejected);
    });
    QSignalSpy finished(&screen, &ProfileBase::importFinished);
    screen.importProfiles({clash}, folder, true);
    if (!whileStoring)
        screen.importProfiles(secondBatch, folder, true);
    QVERIFY(finished.wait(60000));
    // Nothing more comes once the joined batch is through.
    QTest::qWait(0);

    QCOMPARE(finished.count(), 1);
    const QStringList summaries = _questions.filter(QRegularExpression(QStringLiteral("^Import finished")));
    QCOMPARE(summaries.size(), 1);
    QVERIFY2(summaries.first().startsWith(QStringLiteral("Import finished with errors:\n")),
             qPrintable(summaries.first()));
    QCOMPARE(inFolder(*profiles, folder), before + 2);
    QVERIFY(storedByName(*profiles, folder, QStringLiteral("first")));
    QVERIFY(storedByName(*profiles, folder, QStringLiteral("second")));
}

QTEST_MAIN(tst_ProfileBaseExchange)
#include "tst_profilebaseexchange.moc"
