#include "core/database.h"
#include "core/pavriksettings.h"
#include "profile/profiledatabase.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "testsupport/testenvironment.h"

#include <QRegularExpression>
#include <QTextStream>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using profile::ProfileDatabase;
using profile::ProfileDescriptor;
using profile::ProfileProvider;
using ProfilePtr = ProfileProvider::ProfilePtr;

namespace {

// Every value of a profile, doubles with every digit: one line per header
// value, point and bend, so a failed comparison names the line.
QStringList canonicalText(const profile::ProfileDescriptor &profile)
{
    using namespace profile;
    ProfileDescriptor p = profile;
    QString text;
    QTextStream out(&text);
    auto d = [](double v) { return QString::number(v, 'g', 17); };
    out << "profile " << p.id().toString() << "\nname=" << p.getName() << "\nprecut=" << d(p.getPrecut())
        << "\nprecutFixed=" << p.precutFixed() << "\nprecutFixedFromProfile=" << p.precutFixedFromProfile()
        << "\nlength=" << d(p.getLength()) << "\nmaterial=" << p.getMaterial().toString()
        << "\nthickness=" << d(p.getThickness()) << "\ncorrectionAngle=" << d(p.getCorrectionAngle())
        << "\ncoating=" << int(p.getCoating()) << "\ncreator=" << int(p.getCreator()) << "\ninfo=" << p.getInfo()
        << "\nlinkedFile=" << p.getLinkedFile() << "\nappVersion=" << p.getAppVersion()
        << "\nxmlVersion=" << p.getXmlVersion() << "\ntype=" << int(p.type()) << "\noverlap=" << d(p.overlap())
        << "\npieces=" << d(p.pieces()) << "\ntotalLength=" << d(p.totalLength())
        << "\nplugSpacing=" << d(p.plugSpacing()) << "\nplugSide=" << int(p.plugSide())
        << "\nplugFlow=" << int(p.plugFlow()) << "\nprecutType=" << int(p.precutType())
        << "\npartialPiecePosition=" << int(p.partialPiecePosition())
        << "\nprecutAlignment=" << int(p.precutAlignment()) << "\nplugViewUpsideDown=" << p.plugViewUpsideDown()
        << "\nfolder=" << p.folderId().toString() << "\nreadOnly=" << p.readOnly()
        << "\nslots=" << p.pointsAndBends().slotCount() << '\n';
    PointsAndBends &pb = p.pointsAndBends();
    const int slotCount = pb.slotCount();
    for (int piece = 0; piece < slotCount; ++piece) {
        for (int set = 0; set < 2; ++set) {
            const auto points = set == 0 ? pb.mainPoints(piece) : pb.taperedPoints(piece);
            for (auto it = points.cbegin(); it != points.cend(); ++it) {
                const ProfilePoint &q = it.value();
                out << " point " << piece << '/' << set << '/' << it.key() << ": " << d(q.getValueX()) << ' '
                    << d(q.getValueY()) << ' ' << d(q.getValueZ()) << " index=" << q.getIndex()
                    << " turnOver=" << q.isTurnOverPoint() << ' ' << q.getTurnOverType()
                    << " arc=" << q.isArcMember() << ' ' << q.getArcSegmentCount() << ' ' << d(q.getArcRadius())
                    << ' ' << d(q.getArcAngle()) << ' ' << d(q.getArcRise()) << " dimension=" << q.getDimensionType()
                    << '\n';
            }
        }
        const auto bends = pb.bends(piece);
        for (auto it = bends.cbegin(); it != bends.cend(); ++it) {
            const BendPoint &b = it.value();
            out << " bend " << piece << '/' << it.key() << ": " << b.getBend1() << ' ' << b.getBend2() << ' '
                << b.getBendPlane1() << ' ' << b.getBendPlane2() << ' ' << b.getPlane1() << ' ' << b.getPlane2()
                << " direction=" << b.getDirection() << " backgauge=" << d(b.getBackgauge().left()) << ' '
                << d(b.getBackgauge().right()) << " angle=" << d(b.getBendingAngle())
                << " instruction=" << int(b.getInstruction()) << " upperBeam=" << d(b.getUpperBeamUp()) << ' '
                << d(b.getUpperBeamDown()) << " corrections=" << d(b.getCorrectionAngle()) << ' '
                << d(b.getCorrectionBackgauge()) << ' ' << d(b.getRetreatBackgauge()) << ' '
                << d(b.getCorrectionClamping()) << ' ' << d(b.getCorrectionBbDrop()) << ' '
                << d(b.getCorrectionPivot()) << " stamp=" << int(b.getStamp())
                << " power=" << int(b.getPowerMode()) << " swap=" << b.getSwap()
                << " repetitions=" << b.getRepetitions() << " teachIn=" << b.getTeachIn()
                << " pointIndex=" << b.pointIndex() << " hem=" << b.getTurnOverType() << ' ' << b.hemPointIndex()
                << ' ' << b.isClosingHem() << " stampIndex=" << b.stampIndex()
                << " underTable=" << int(b.getBackgaugeUnderTable()) << " sideStop=" << int(b.sideStop())
                << '\n';
        }
    }
    out.flush();
    return text.split(QLatin1Char('\n'));
}

// A tapered, pluggable profile of 2.5 pieces in which every stored column
// holds a value of its own, so a value read from the wrong column shows.
profile::ProfileDescriptor everyColumnDistinct()
{
    using namespace profile;
    ProfileDescriptor p;
    p.setHeader(QStringLiteral("Distinct"), 11.25, 1501.5, QUuid(QStringLiteral("{0a0a0a0a-1111-2222-3333-444444444444}")),
                0.75, 1.125, Coating::TOP, ProfileDescriptor::SHEAR_MODE, QStringLiteral("the info"),
                QStringLiteral("linked.xml"), QStringLiteral("4.2"), QStringLiteral("2.1.0.0"),
                ProfileType::TAPERED_PLUGGABLE, 16.5, 2.5, 3751.25, 21.75, PlugSide::SECOND, PlugFlow::FIRST,
                PrecutType::RECTANGULAR, PartialPiecePosition::LAST, true, PrecutAlignment::END);
    p.setId(QUuid(QStringLiteral("{0b0b0b0b-1111-2222-3333-444444444444}")));
    p.setFolderId(ProfileDatabase::_myProfilesFolderId);
    p.setPlugViewUpsideDown(true);
    for (int piece = 0; piece < 3; ++piece) {
        for (int i = 0; i < 3; ++i) {
            const double base = 100.0 * piece + 10.0 * i;
            for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
                const double s = set == TaperedPointSet::MAIN ? 0.0 : 0.5;
                p.appendPoint(ProfilePoint(base + 1.5 + s, base + 2.25 + s, base + 3.125 + s, i,
                                           i != 1, QStringLiteral("T%1").arg(i), i != 2, 9 + i, base + 4.5 + s,
                                           base + 5.75 + s, base + 6.0625 + s, QStringLiteral("D%1").arg(piece)),
                              set, piece);
            }
        }
        const double b = 50.0 * piece;
        p.appendBend(BendPoint(3 + piece, 4 + piece, QStringLiteral("P1-%1").arg(piece), QStringLiteral("P2"),
                               5, 6, 1, Backgauge(b + 120.5, b + 121.25), b + 89.5, Instruction::ROTATE,
                               b + 7.5, b + 8.25, b + 1.0625, b + 0.375, b + 10.125, b + 0.625, b + 0.875,
                               b + 0.9375, Stamping::MANUAL, PowerMode::ON, true, 12 + piece, true, 2,
                               QStringLiteral("RIGHT"), -1, 13 + piece, BackgaugeUnderTable::ON,
                               SideStop::TRAVEL_EXCEEDED),
                     piece);
    }
    return p;
}

} // namespace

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
    void reopenedStoreIsServedAsItIs();
    void startHoldsEveryStoredValue_data();
    void startHoldsEveryStoredValue();

private:
    ProfilePtr named(const QString &name, const QUuid &folder);

    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<ProfileProvider> _provider;
    QString _connection;
    QUuid _myProfiles;
    QUuid _trash;
    QUuid _standard;
    int _count = 0;
};

void tst_ProfileProvider::initTestCase()
{
    testsupport::isolateStandardPaths();
    _myProfiles = ProfileDatabase::_myProfilesFolderId;
    _trash = ProfileDatabase::_trashFolderId;
    _standard = ProfileDatabase::_standardFolderId;
}

void tst_ProfileProvider::init()
{
    PavrikSettings().setControlType(0);
    _dir = std::make_unique<testsupport::CaseDir>();
    const QString path = _dir->filePath(QStringLiteral("ProfileDb"));
    QVERIFY(database::Database::installDbFileTo(QStringLiteral("ProfileDb"), path));
    _connection = QStringLiteral("pp%1").arg(++_count);
    _provider = std::make_unique<ProfileProvider>(
        QSharedPointer<ProfileDatabase>::create(QFileInfo(path), _connection));
}

void tst_ProfileProvider::cleanup()
{
    _provider.reset();
    _dir.reset();
}

ProfilePtr tst_ProfileProvider::named(const QString &name, const QUuid &folder)
{
    auto p = _provider->newProfile();
    p->appendPoint(profile::ProfilePoint(0, 0), TaperedPointSet::MAIN, 0);
    p->appendPoint(profile::ProfilePoint(50, 0), TaperedPointSet::MAIN, 0);
    const QUuid id = _provider->save(p, name, folder, QString());
    return _provider->profile(id);
}

void tst_ProfileProvider::loadsStandardProfiles()
{
    QCOMPARE(_provider->profileCount(), 8);
    QCOMPARE(_provider->profilesInFolder(_standard).size(), 8);
    const auto fresh = _provider->load(QUuid::createUuid());
    QVERIFY(!fresh->id().isNull());
    QCOMPARE(fresh->getAppVersion(), QStringLiteral("4.3"));
    QVERIFY(!_provider->profile(fresh->id()));
}

void tst_ProfileProvider::saveRules()
{
    const auto p = named(QStringLiteral("Part"), _myProfiles);
    QVERIFY(p);
    const QUuid id = p->id();
    // Same name and folder: stored in place.
    QCOMPARE(_provider->save(p, QStringLiteral("Part"), _myProfiles, QStringLiteral("info")), id);
    QCOMPARE(p->getInfo(), QStringLiteral("info"));
    // Other case: a copy with a new id, the original untouched.
    const QUuid copy = _provider->save(p, QStringLiteral("PART"), _myProfiles, QString());
    QVERIFY(copy != id);
    QCOMPARE(p->getName(), QStringLiteral("Part"));
    // A scratch profile stays without name and folder, in place under its
    // id, and no folder view lists it.
    auto temporary = _provider->newProfile();
    QCOMPARE(_provider->save(temporary, QString(), QUuid(), QString()), temporary->id());
    QCOMPARE(_provider->save(temporary, QString(), QUuid(), QString()), temporary->id());
    QVERIFY(_provider->profile(temporary->id())->isTemporary());
    QVERIFY(!_provider->profilesAllButDeleted().contains(_provider->profile(temporary->id())));
    // Named without a folder: My Profiles, also for a temporary profile.
    const QUuid stored = _provider->save(temporary, QStringLiteral("Named"), QUuid(), QString());
    QVERIFY(stored != temporary->id());
    QCOMPARE(_provider->profile(stored)->folderId(), _myProfiles);
    // An unknown folder would hide the profile.
    QVERIFY(_provider->save(p, QStringLiteral("x"), QUuid::createUuid(), QString()).isNull());
    QVERIFY(_provider->save(ProfilePtr::create(), QStringLiteral("x"), _myProfiles, QString()).isNull());

    // What was saved is in the store.
    _provider.reset();
    _provider = std::make_unique<ProfileProvider>(QSharedPointer<ProfileDatabase>::create(
        QFileInfo(_dir->filePath(QStringLiteral("ProfileDb"))), _connection + QStringLiteral("b")));
    QCOMPARE(_provider->profile(id)->getInfo(), QStringLiteral("info"));
    QVERIFY(_provider->profile(copy));
    QVERIFY(_provider->profile(temporary->id()) && _provider->profile(temporary->id())->isTemporary());
    QCOMPARE(_provider->profileCount(), 12);
}

void tst_ProfileProvider::standardFolderIsReadOnly()
{
    const auto standard = _provider->profilesInFolder(_standard).first();
    const ProfileDescriptor before = *standard;
    QVERIFY(_provider->save(standard, QStringLiteral("changed"), _standard, QString()).isNull());
    QCOMPARE(_provider->profile(before.id())->getName(), before.getName());
    QCOMPARE(_provider->profileCount(), 8);
    // Moving it leaves it and puts a copy into the target.
    QVERIFY(_provider->moveProfile(standard, _myProfiles));
    QCOMPARE(standard->folderId(), _standard);
    QCOMPARE(_provider->profilesInFolder(_myProfiles).size(), 1);
    QVERIFY(!_provider->copyProfile(standard, _standard));
}

void tst_ProfileProvider::copyMoveDelete()
{
    const auto a = named(QStringLiteral("A"), _myProfiles);
    named(QStringLiteral("a_2"), _myProfiles);
    QVERIFY(_provider->copyProfile(a, _myProfiles));
    QVERIFY(_provider->profileByNameInFolder(QStringLiteral("A_2_2"), _myProfiles));
    QVERIFY(_provider->moveProfile(a, _myProfiles));
    QCOMPARE(a->getName(), QStringLiteral("A"));

    QVERIFY(_provider->deleteProfile(a, false));
    QCOMPARE(a->folderId(), _trash);
    QVERIFY(_provider->isProfileInTrash(a));
    QVERIFY(_provider->profile(a->id()));
    QVERIFY(_provider->deleteProfile(a, false));
    QVERIFY(!_provider->profile(a->id()));
    QVERIFY(_provider->deleteProfile(ProfilePtr(), false));
    QVERIFY(!_provider->moveProfile(ProfilePtr(), _myProfiles));
}

void tst_ProfileProvider::failedSaveIsPassedOn()
{
    const auto p = named(QStringLiteral("Kept"), _myProfiles);
    {
        QSqlQuery query(QSqlDatabase::database(_connection));
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PROFILES "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Saving profile.*failed")));
    QVERIFY(_provider->save(p, QStringLiteral("Kept"), _myProfiles, QStringLiteral("new info")).isNull());
    QCOMPARE(p->getInfo(), QString());
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Saving profile.*failed")));
    const int before = _provider->profileCount();
    QVERIFY(_provider->save(p, QStringLiteral("Other"), _myProfiles, QString()).isNull());
    QCOMPARE(_provider->profileCount(), before);
}

void tst_ProfileProvider::folderRemovalTakesProfiles()
{
    auto model = _provider->folderTreeModel();
    const QUuid folder = model->folderId(model->newFolder(QStringLiteral("F"), QUuid()));
    const QUuid sub = model->folderId(model->newFolder(QStringLiteral("G"), folder));
    const auto inFolder = named(QStringLiteral("p1"), folder);
    const auto inSub = named(QStringLiteral("p2"), sub);
    QVERIFY(inFolder && inSub);
    model->deleteFolder(folder);
    QVERIFY(_provider->profile(inSub->id()));
    // Profiles in folders below the recycle bin still count.
    QCOMPARE(_provider->profilesAllButDeleted().size(), 10);
    model->deleteFolder(folder);
    QVERIFY(!_provider->profile(inFolder->id()));
    QVERIFY(!_provider->profile(inSub->id()));
}

void tst_ProfileProvider::nameOrderAndControlType()
{
    const QUuid folder = _provider->folderTreeModel()->folderId(
        _provider->folderTreeModel()->newFolder(QStringLiteral("N"), QUuid()));
    for (const char *name : {"10", "a", "9", "B"})
        named(QString::fromLatin1(name), folder);
    QStringList names;
    for (const auto &p : _provider->profilesInFolder(folder))
        names << p->getName();
    QCOMPARE(names, (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("B"), QStringLiteral("a")}));

    const auto graphic = _provider->profilesInFolder(folder).first();
    graphic->setCreator(ProfileDescriptor::GRAPHIC_MODE);
    _provider->profilesInFolder(folder).last()->setCreator(ProfileDescriptor::EASY_MODE);
    PavrikSettings().setControlType(1);
    QCOMPARE(_provider->profilesInFolder(folder).size(), 1);
    QCOMPARE(_provider->profiles().size(), _provider->profileCount());
    PavrikSettings().setControlType(3);
    QVERIFY(_provider->profilesInFolder(folder).isEmpty());
    PavrikSettings().setControlType(0);
}

void tst_ProfileProvider::batches()
{
    QVERIFY(_provider->deleteProfiles({}, false));
    QVERIFY(!_provider->moveProfiles({}, _myProfiles));
    QVERIFY(!_provider->copyProfiles({}, _myProfiles));
    const auto a = named(QStringLiteral("a"), _myProfiles);
    const auto b = named(QStringLiteral("b"), _myProfiles);
    QVERIFY(!_provider->moveProfiles({a, ProfilePtr(), b}, _trash));
    QCOMPARE(a->folderId(), _trash);
    QCOMPARE(b->folderId(), _myProfiles);
}

// The file can change while the store is closed (a data import replaces
// it); what the provider remembered from before is no longer on offer.
void tst_ProfileProvider::reopenedStoreIsServedAsItIs()
{
    const auto mine = named(QStringLiteral("Mine"), _myProfiles);
    const auto standard = _provider->profilesInFolder(_standard);
    const QUuid gone = standard.at(0)->id();
    const QUuid renamed = standard.at(1)->id();
    _provider->closeConnection();
    // Closed, the cache still answers.
    QCOMPARE(_provider->profileCount(), 9);
    {
        ProfileDatabase other(QFileInfo(_dir->filePath(QStringLiteral("ProfileDb"))), _connection + QStringLiteral("o"));
        other.removeProfile(mine->id());
        other.removeProfile(gone);
        ProfileDescriptor changed = other.getProfile(renamed);
        changed.setName(QStringLiteral("Renamed meanwhile"));
        QVERIFY(other.setProfile(changed));
    }
    _provider->openConnection();
    QCOMPARE(_provider->profileCount(), 7);
    QVERIFY(!_provider->profile(mine->id()));
    QVERIFY(!_provider->profile(gone));
    QVERIFY(_provider->load(gone)->id() != gone);
    QCOMPARE(_provider->profile(renamed)->getName(), QStringLiteral("Renamed meanwhile"));
    QVERIFY(_provider->profilesInFolder(_myProfiles).isEmpty());
    QCOMPARE(_provider->profilesInFolder(_standard).size(), 7);
}

void tst_ProfileProvider::startHoldsEveryStoredValue_data()
{
    QTest::addColumn<QString>("alteration");
    QTest::addRow("current layout") << QString();
    // Files whose bend table lacks the side stop read side stop 0.
    QTest::addRow("bend table without side stop")
        << QStringLiteral("ALTER TABLE PROFILESBENDSEQUENCES RENAME COLUMN sidestop TO sidestopold");
}

void tst_ProfileProvider::startHoldsEveryStoredValue()
{
    QFETCH(QString, alteration);
    _provider.reset();
    const QString path = _dir->filePath(QStringLiteral("ProfileDb"));
    // A fixed precut and one taken from the profile exclude each other.
    ProfileDescriptor fromProfile = everyColumnDistinct();
    fromProfile.setId(QUuid::createUuid());
    fromProfile.setPrecutAlignment(PrecutAlignment::CENTER);
    fromProfile.setPrecutFixedFromProfile(true);
    const QVector<ProfileDescriptor> originals = {everyColumnDistinct(), fromProfile};
    {
        ProfileDatabase store(QFileInfo(path), _connection + QStringLiteral("w"));
        for (const ProfileDescriptor &p : originals)
            QVERIFY(store.setProfile(p));
    }
    QVector<ProfileDescriptor> expected = originals;
    if (!alteration.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connection + QStringLiteral("a"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(alteration));
        // Still the current layout for the store's version check.
        QVERIFY(query.exec(QStringLiteral("PRAGMA schema_version = 21")));
        for (ProfileDescriptor &p : expected) {
            for (int piece = 0; piece < 3; ++piece)
                p.pointsAndBends().bends(piece)[0].setSideStop(SideStop::NONE);
        }
    }
    QSqlDatabase::removeDatabase(_connection + QStringLiteral("a"));

    auto store = QSharedPointer<ProfileDatabase>::create(QFileInfo(path), _connection + QStringLiteral("r"));
    ProfileProvider provider(store);
    QCOMPARE(provider.profileCount(), 10);
    for (const ProfileDescriptor &p : qAsConst(expected)) {
        QVERIFY(provider.profile(p.id()));
        QCOMPARE(canonicalText(*provider.profile(p.id())), canonicalText(p));
        QCOMPARE(canonicalText(store->getProfile(p.id())), canonicalText(p));
    }
    // The built-in profiles come the same way by either road.
    for (const auto &p : provider.profilesInFolder(_standard))
        QCOMPARE(canonicalText(*p), canonicalText(store->getProfile(p->id())));
}

QTEST_GUILESS_MAIN(tst_ProfileProvider)
#include "tst_profileprovider.moc"
