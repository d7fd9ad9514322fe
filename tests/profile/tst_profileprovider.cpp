#include "core/database.h"
#include "core/pavriksettings.h"
#include "profile/profiledatabase.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "testsupport/testenvironment.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using profile::ProfileDatabase;
using profile::ProfileDescriptor;
using profile::ProfileProvider;
using ProfilePtr = ProfileProvider::ProfilePtr;

class tst_ProfileProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsStandardProfiles();
    void saveRules();
    void standardFolderIsReadOnly();
    void copyMoveDelete();
    void failedSaveIsPassedOn();
    void folderRemovalTakesProfiles();
    void nameOrderAndControlType();
    void batches();

private:
    ProfilePtr named(const QString &name, const QUuid &folder);

    std::unique_ptr<testsupport::CaseDir> m_dir;
    std::unique_ptr<ProfileProvider> m_provider;
    QString m_connection;
    QUuid m_myProfiles;
    QUuid m_trash;
    QUuid m_standard;
    int m_count = 0;
};

void tst_ProfileProvider::initTestCase()
{
    testsupport::isolateStandardPaths();
    m_myProfiles = ProfileDatabase::_myProfilesFolderId;
    m_trash = ProfileDatabase::_trashFolderId;
    m_standard = ProfileDatabase::_standardFolderId;
}

void tst_ProfileProvider::init()
{
    PavrikSettings().setControlType(0);
    m_dir = std::make_unique<testsupport::CaseDir>();
    const QString path = m_dir->filePath(QStringLiteral("ProfileDb"));
    QVERIFY(database::Database::installDbFileTo(QStringLiteral("ProfileDb"), path));
    m_connection = QStringLiteral("pp%1").arg(++m_count);
    m_provider = std::make_unique<ProfileProvider>(
        QSharedPointer<ProfileDatabase>::create(QFileInfo(path), m_connection));
}

void tst_ProfileProvider::cleanup()
{
    m_provider.reset();
    m_dir.reset();
}

ProfilePtr tst_ProfileProvider::named(const QString &name, const QUuid &folder)
{
    auto p = m_provider->newProfile();
    p->appendPoint(profile::ProfilePoint(0, 0), TaperedPointSet::MAIN, 0);
    p->appendPoint(profile::ProfilePoint(50, 0), TaperedPointSet::MAIN, 0);
    const QUuid id = m_provider->save(p, name, folder, QString());
    return m_provider->profile(id);
}

void tst_ProfileProvider::loadsStandardProfiles()
{
    QCOMPARE(m_provider->profileCount(), 8);
    QCOMPARE(m_provider->profilesInFolder(m_standard).size(), 8);
    const auto fresh = m_provider->load(QUuid::createUuid());
    QVERIFY(!fresh->id().isNull());
    QCOMPARE(fresh->getAppVersion(), QStringLiteral("4.3"));
    QVERIFY(!m_provider->profile(fresh->id()));
}

void tst_ProfileProvider::saveRules()
{
    const auto p = named(QStringLiteral("Part"), m_myProfiles);
    QVERIFY(p);
    const QUuid id = p->id();
    // Same name and folder: stored in place.
    QCOMPARE(m_provider->save(p, QStringLiteral("Part"), m_myProfiles, QStringLiteral("info")), id);
    QCOMPARE(p->getInfo(), QStringLiteral("info"));
    // Other case: a copy with a new id, the original untouched.
    const QUuid copy = m_provider->save(p, QStringLiteral("PART"), m_myProfiles, QString());
    QVERIFY(copy != id);
    QCOMPARE(p->getName(), QStringLiteral("Part"));
    // No folder: My Profiles, also for a temporary profile.
    auto temporary = m_provider->newProfile();
    const QUuid stored = m_provider->save(temporary, QString(), QUuid(), QString());
    QCOMPARE(m_provider->profile(stored)->folderId(), m_myProfiles);
    // An unknown folder would hide the profile.
    QVERIFY(m_provider->save(p, QStringLiteral("x"), QUuid::createUuid(), QString()).isNull());
    QVERIFY(m_provider->save(ProfilePtr::create(), QStringLiteral("x"), m_myProfiles, QString()).isNull());

    // What was saved is in the store.
    m_provider.reset();
    m_provider = std::make_unique<ProfileProvider>(QSharedPointer<ProfileDatabase>::create(
        QFileInfo(m_dir->filePath(QStringLiteral("ProfileDb"))), m_connection + QStringLiteral("b")));
    QCOMPARE(m_provider->profile(id)->getInfo(), QStringLiteral("info"));
    QVERIFY(m_provider->profile(copy));
    QCOMPARE(m_provider->profileCount(), 11);
}

void tst_ProfileProvider::standardFolderIsReadOnly()
{
    const auto standard = m_provider->profilesInFolder(m_standard).first();
    const ProfileDescriptor before = *standard;
    QVERIFY(m_provider->save(standard, QStringLiteral("changed"), m_standard, QString()).isNull());
    QCOMPARE(m_provider->profile(before.id())->getName(), before.getName());
    QCOMPARE(m_provider->profileCount(), 8);
    // Moving it leaves it and puts a copy into the target.
    QVERIFY(m_provider->moveProfile(standard, m_myProfiles));
    QCOMPARE(standard->folderId(), m_standard);
    QCOMPARE(m_provider->profilesInFolder(m_myProfiles).size(), 1);
    QVERIFY(!m_provider->copyProfile(standard, m_standard));
}

void tst_ProfileProvider::copyMoveDelete()
{
    const auto a = named(QStringLiteral("A"), m_myProfiles);
    named(QStringLiteral("a_2"), m_myProfiles);
    QVERIFY(m_provider->copyProfile(a, m_myProfiles));
    QVERIFY(m_provider->profileByNameInFolder(QStringLiteral("A_2_2"), m_myProfiles));
    QVERIFY(m_provider->moveProfile(a, m_myProfiles));
    QCOMPARE(a->getName(), QStringLiteral("A"));

    QVERIFY(m_provider->deleteProfile(a, false));
    QCOMPARE(a->folderId(), m_trash);
    QVERIFY(m_provider->isProfileInTrash(a));
    QVERIFY(m_provider->profile(a->id()));
    QVERIFY(m_provider->deleteProfile(a, false));
    QVERIFY(!m_provider->profile(a->id()));
    QVERIFY(m_provider->deleteProfile(ProfilePtr(), false));
    QVERIFY(!m_provider->moveProfile(ProfilePtr(), m_myProfiles));
}

void tst_ProfileProvider::failedSaveIsPassedOn()
{
    const auto p = named(QStringLiteral("Kept"), m_myProfiles);
    {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PROFILES "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Saving profile.*failed")));
    QVERIFY(m_provider->save(p, QStringLiteral("Kept"), m_myProfiles, QStringLiteral("new info")).isNull());
    QCOMPARE(p->getInfo(), QString());
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Saving profile.*failed")));
    const int before = m_provider->profileCount();
    QVERIFY(m_provider->save(p, QStringLiteral("Other"), m_myProfiles, QString()).isNull());
    QCOMPARE(m_provider->profileCount(), before);
}

void tst_ProfileProvider::folderRemovalTakesProfiles()
{
    auto model = m_provider->folderTreeModel();
    const QUuid folder = model->folderId(model->newFolder(QStringLiteral("F"), QUuid()));
    const QUuid sub = model->folderId(model->newFolder(QStringLiteral("G"), folder));
    const auto inFolder = named(QStringLiteral("p1"), folder);
    const auto inSub = named(QStringLiteral("p2"), sub);
    QVERIFY(inFolder && inSub);
    model->deleteFolder(folder);
    QVERIFY(m_provider->profile(inSub->id()));
    // Profiles in folders below the recycle bin still count.
    QCOMPARE(m_provider->profilesAllButDeleted().size(), 10);
    model->deleteFolder(folder);
    QVERIFY(!m_provider->profile(inFolder->id()));
    QVERIFY(!m_provider->profile(inSub->id()));
}

void tst_ProfileProvider::nameOrderAndControlType()
{
    const QUuid folder = m_provider->folderTreeModel()->folderId(
        m_provider->folderTreeModel()->newFolder(QStringLiteral("N"), QUuid()));
    for (const char *name : {"10", "a", "9", "B"})
        named(QString::fromLatin1(name), folder);
    QStringList names;
    for (const auto &p : m_provider->profilesInFolder(folder))
        names << p->getName();
    QCOMPARE(names, (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("B"), QStringLiteral("a")}));

    const auto graphic = m_provider->profilesInFolder(folder).first();
    graphic->setCreator(ProfileDescriptor::GRAPHIC_MODE);
    m_provider->profilesInFolder(folder).last()->setCreator(ProfileDescriptor::EASY_MODE);
    PavrikSettings().setControlType(1);
    QCOMPARE(m_provider->profilesInFolder(folder).size(), 1);
    QCOMPARE(m_provider->profiles().size(), m_provider->profileCount());
    PavrikSettings().setControlType(3);
    QVERIFY(m_provider->profilesInFolder(folder).isEmpty());
    PavrikSettings().setControlType(0);
}

void tst_ProfileProvider::batches()
{
    QVERIFY(m_provider->deleteProfiles({}, false));
    QVERIFY(!m_provider->moveProfiles({}, m_myProfiles));
    QVERIFY(!m_provider->copyProfiles({}, m_myProfiles));
    const auto a = named(QStringLiteral("a"), m_myProfiles);
    const auto b = named(QStringLiteral("b"), m_myProfiles);
    QVERIFY(!m_provider->moveProfiles({a, ProfilePtr(), b}, m_trash));
    QCOMPARE(a->folderId(), m_trash);
    QCOMPARE(b->folderId(), m_myProfiles);
}

QTEST_GUILESS_MAIN(tst_ProfileProvider)
#include "tst_profileprovider.moc"
