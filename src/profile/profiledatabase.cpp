#include "profile/profiledatabase.h"

#include "core/database.h"
#include "core/dbutils.h"
#include "core/pavriklogging.h"

#include <QSqlRecord>
#include <QVariant>

namespace profile {

using database::StatementValue;
using database::StatementValueList;

const QUuid ProfileDatabase::_rootFolderId(QStringLiteral("{90169421-af56-45e4-af87-30e2fb033d1b}"));
const QUuid ProfileDatabase::_standardFolderId(QStringLiteral("{495cdcd7-534c-49bf-b7df-d51696d415ab}"));
const QUuid ProfileDatabase::_trashFolderId(QStringLiteral("{6e08c875-9df7-4833-8bfd-2e61f66d1140}"));
const QUuid ProfileDatabase::_myProfilesFolderId(QStringLiteral("{79ce52e7-6837-4f03-8ecd-35766eb4eaab}"));
const QString ProfileDatabase::_rootFolderName = QStringLiteral("FOLDERROOT");
const QString ProfileDatabase::_standardFolderName = QStringLiteral(QT_TRANSLATE_NOOP("profile::ProfileDatabase", "Standard"));
const QString ProfileDatabase::_trashFolderName = QStringLiteral(QT_TRANSLATE_NOOP("profile::ProfileDatabase", "Recycle bin"));
const QString ProfileDatabase::_myProfilesFolderName = QStringLiteral(QT_TRANSLATE_NOOP("profile::ProfileDatabase", "My Profiles"));

const QString ProfileDatabase::_folders = QStringLiteral("FOLDERS");
const QString ProfileDatabase::_profiles = QStringLiteral("PROFILES");
const QString ProfileDatabase::_profilesPointCollections = QStringLiteral("PROFILESPOINTCOLLECTIONS");
const QString ProfileDatabase::_profilesBendSequences = QStringLiteral("PROFILESBENDSEQUENCES");

const QString ProfileDatabase::_fId = QStringLiteral("id");
const QString ProfileDatabase::_fName = QStringLiteral("name");
const QString ProfileDatabase::_fParentFolderId = QStringLiteral("parentfolder_id");

const QString ProfileDatabase::_pProfileId = QStringLiteral("profile_id");
const QString ProfileDatabase::_pProfileName = QStringLiteral("profilename");
const QString ProfileDatabase::_pPrecut = QStringLiteral("precut");
const QString ProfileDatabase::_pLength = QStringLiteral("length");
const QString ProfileDatabase::_pThickness = QStringLiteral("thickness");
const QString ProfileDatabase::_pProfileCorrectionAngle = QStringLiteral("profilecorrectionangle");
const QString ProfileDatabase::_pCoating = QStringLiteral("coating");
const QString ProfileDatabase::_pMaterial = QStringLiteral("material");
const QString ProfileDatabase::_pProfileCreator = QStringLiteral("profilecreator");
const QString ProfileDatabase::_pProfileInfo = QStringLiteral("profileinfo");
const QString ProfileDatabase::_pLinkedFile = QStringLiteral("linkedfile");
const QString ProfileDatabase::_pAppVersion = QStringLiteral("appversion");
const QString ProfileDatabase::_pXmlVersion = QStringLiteral("xmlversion");
const QString ProfileDatabase::_pProfilepointCount = QStringLiteral("profilepointcount");
const QString ProfileDatabase::_pProfileType = QStringLiteral("profiletype");
const QString ProfileDatabase::_pFolder = QStringLiteral("folder");
const QString ProfileDatabase::_pReadOnly = QStringLiteral("readonly");
const QString ProfileDatabase::_pOverlap = QStringLiteral("overlap");
const QString ProfileDatabase::_pPieces = QStringLiteral("pieces");
const QString ProfileDatabase::_pTotalLength = QStringLiteral("totallength");
const QString ProfileDatabase::_pPlugSpacing = QStringLiteral("plugspacing");
const QString ProfileDatabase::_pPlugSide = QStringLiteral("plugside");
const QString ProfileDatabase::_pPlugFlow = QStringLiteral("plugflow");
const QString ProfileDatabase::_pPrecutType = QStringLiteral("precuttype");
const QString ProfileDatabase::_pPartialPiecePosition = QStringLiteral("partialpieceposition");
const QString ProfileDatabase::_pPrecutFixed = QStringLiteral("precutfixed");
// Stored databases carry this spelling.
const QString ProfileDatabase::_pPrecutAlignment = QStringLiteral("precutaligment");
const QString ProfileDatabase::_pPlugViewUpsideDown = QStringLiteral("plugviewupsidedown");
const QString ProfileDatabase::_pPrecutFixedFromProfile = QStringLiteral("precutfixedfromprofile");

const QString ProfileDatabase::_ppcProfileId = ProfileDatabase::_pProfileId;
const QString ProfileDatabase::_ppcPieceNumber = QStringLiteral("piecenumber");
const QString ProfileDatabase::_ppcPointNumber = QStringLiteral("pointnumber");
const QString ProfileDatabase::_ppcPointSet = QStringLiteral("pointset");
const QString ProfileDatabase::_ppcValueX = QStringLiteral("valuex");
const QString ProfileDatabase::_ppcValueY = QStringLiteral("valuey");
const QString ProfileDatabase::_ppcValueZ = QStringLiteral("valuez");
const QString ProfileDatabase::_ppcTurnoverPoint = QStringLiteral("turnoverpoint");
const QString ProfileDatabase::_ppcTurnoverType = QStringLiteral("turnovertype");
const QString ProfileDatabase::_ppcArcMember = QStringLiteral("arcmember");
const QString ProfileDatabase::_ppcArcSegmentCount = QStringLiteral("arcsegmentcount");
const QString ProfileDatabase::_ppcArcRadius = QStringLiteral("arcradius");
const QString ProfileDatabase::_ppcArcAngle = QStringLiteral("arcangle");
const QString ProfileDatabase::_ppcArcRise = QStringLiteral("arcrise");
const QString ProfileDatabase::_ppcDimensionType = QStringLiteral("dimensiontype");

const QString ProfileDatabase::_pbsProfileId = ProfileDatabase::_pProfileId;
const QString ProfileDatabase::_pbsPieceNumber = QStringLiteral("piecenumber");
const QString ProfileDatabase::_pbsBendNumber = QStringLiteral("bendnumber");
const QString ProfileDatabase::_pbsBend1 = QStringLiteral("bend1");
const QString ProfileDatabase::_pbsBend2 = QStringLiteral("bend2");
const QString ProfileDatabase::_pbsBendPlane1 = QStringLiteral("bendplane1");
const QString ProfileDatabase::_pbsBendPlane2 = QStringLiteral("bendplane2");
const QString ProfileDatabase::_pbsPlane1 = QStringLiteral("plane1");
const QString ProfileDatabase::_pbsPlane2 = QStringLiteral("plane2");
const QString ProfileDatabase::_pbsDirection = QStringLiteral("direction");
const QString ProfileDatabase::_pbsBackGaugeLeft = QStringLiteral("backgaugeLeft");
const QString ProfileDatabase::_pbsBackGaugeRight = QStringLiteral("backgaugeRight");
const QString ProfileDatabase::_pbsBackGaugeUnderTable = QStringLiteral("backgaugeundertable");
const QString ProfileDatabase::_pbsBendingAngle = QStringLiteral("bendingangle");
const QString ProfileDatabase::_pbsInstruction = QStringLiteral("instruction");
const QString ProfileDatabase::_pbsUpperBeamUp = QStringLiteral("upperbeamup");
const QString ProfileDatabase::_pbsUpperBeamDown = QStringLiteral("upperbeamdown");
const QString ProfileDatabase::_pbsCorrectionAngle = QStringLiteral("correctionangle");
const QString ProfileDatabase::_pbsCorrectionBackGauge = QStringLiteral("correctionbackgauge");
const QString ProfileDatabase::_pbsRetreatBackGauge = QStringLiteral("retreatbackgauge");
const QString ProfileDatabase::_pbsCorrectionClamping = QStringLiteral("correctionclamping");
const QString ProfileDatabase::_pbsCorrectionBBDrop = QStringLiteral("correctionbbdrop");
const QString ProfileDatabase::_pbsCorrectionPivot = QStringLiteral("correctionpivot");
const QString ProfileDatabase::_pbsStamp = QStringLiteral("stamp");
const QString ProfileDatabase::_pbsPowerMode = QStringLiteral("powermode");
const QString ProfileDatabase::_pbsSwap = QStringLiteral("swap");
const QString ProfileDatabase::_pbsRepetitions = QStringLiteral("repetitions");
const QString ProfileDatabase::_pbsTeachin = QStringLiteral("teachin");
const QString ProfileDatabase::_pbsPointIndex = QStringLiteral("pointindex");
const QString ProfileDatabase::_pbsHemType = QStringLiteral("hemtype");
const QString ProfileDatabase::_pbsStampIndex = QStringLiteral("stampindex");
const QString ProfileDatabase::_pbsSideStop = QStringLiteral("sidestop");
const QString ProfileDatabase::_pbsBackGauge = QStringLiteral("backgauge");
const QString ProfileDatabase::_pbsBackGaugeIdxLeft = QStringLiteral("backgaugeidxleft");
const QString ProfileDatabase::_pbsBackGaugeIdxRight = QStringLiteral("backgaugeidxright");

namespace {

// A column the row lacks reads as an empty value.
QVariant column(const QSqlRecord &record, const QString &name)
{
    const int index = record.indexOf(name);
    return index < 0 ? QVariant() : record.value(index);
}

QString textOf(const QSqlRecord &r, const QString &name) { return column(r, name).toString(); }
int intOf(const QSqlRecord &r, const QString &name) { return column(r, name).toInt(); }
double doubleOf(const QSqlRecord &r, const QString &name) { return column(r, name).toDouble(); }
bool boolOf(const QSqlRecord &r, const QString &name) { return column(r, name).toInt() != 0; }
QUuid idOf(const QSqlRecord &r, const QString &name) { return QUuid(column(r, name).toString()); }

ProfilePoint pointFromRecord(const QSqlRecord &r)
{
    using D = ProfileDatabase;
    return ProfilePoint(doubleOf(r, D::_ppcValueX), doubleOf(r, D::_ppcValueY), doubleOf(r, D::_ppcValueZ),
                        intOf(r, D::_ppcPointNumber), boolOf(r, D::_ppcTurnoverPoint),
                        textOf(r, D::_ppcTurnoverType), boolOf(r, D::_ppcArcMember),
                        intOf(r, D::_ppcArcSegmentCount), doubleOf(r, D::_ppcArcRadius),
                        doubleOf(r, D::_ppcArcAngle), doubleOf(r, D::_ppcArcRise),
                        textOf(r, D::_ppcDimensionType));
}

BendPoint bendFromRecord(const QSqlRecord &r)
{
    using D = ProfileDatabase;
    return BendPoint(intOf(r, D::_pbsBend1), intOf(r, D::_pbsBend2), textOf(r, D::_pbsBendPlane1),
                     textOf(r, D::_pbsBendPlane2), intOf(r, D::_pbsPlane1), intOf(r, D::_pbsPlane2),
                     intOf(r, D::_pbsDirection),
                     Backgauge(doubleOf(r, D::_pbsBackGaugeLeft), doubleOf(r, D::_pbsBackGaugeRight)),
                     doubleOf(r, D::_pbsBendingAngle), instructionFromString(textOf(r, D::_pbsInstruction)),
                     doubleOf(r, D::_pbsUpperBeamUp), doubleOf(r, D::_pbsUpperBeamDown),
                     doubleOf(r, D::_pbsCorrectionAngle), doubleOf(r, D::_pbsCorrectionBackGauge),
                     doubleOf(r, D::_pbsRetreatBackGauge), doubleOf(r, D::_pbsCorrectionClamping),
                     doubleOf(r, D::_pbsCorrectionBBDrop), doubleOf(r, D::_pbsCorrectionPivot),
                     static_cast<Stamping>(intOf(r, D::_pbsStamp)), powerModeFromInt(intOf(r, D::_pbsPowerMode) & 1),
                     boolOf(r, D::_pbsSwap), intOf(r, D::_pbsRepetitions), boolOf(r, D::_pbsTeachin),
                     intOf(r, D::_pbsPointIndex), textOf(r, D::_pbsHemType), -1, intOf(r, D::_pbsStampIndex),
                     backgaugeUnderTableFromInt(intOf(r, D::_pbsBackGaugeUnderTable)),
                     sideStopFromInt(intOf(r, D::_pbsSideStop)));
}

ProfileDescriptor fromHeader(const QSqlRecord &r)
{
    using D = ProfileDatabase;
    ProfileDescriptor profile;
    profile.setHeader(textOf(r, D::_pProfileName), doubleOf(r, D::_pPrecut), doubleOf(r, D::_pLength), idOf(r, D::_pMaterial),
                      doubleOf(r, D::_pThickness), doubleOf(r, D::_pProfileCorrectionAngle),
                      coatingFromString(textOf(r, D::_pCoating)),
                      ProfileDescriptor::creatorAsEnum(intOf(r, D::_pProfileCreator)), textOf(r, D::_pProfileInfo),
                      textOf(r, D::_pLinkedFile), textOf(r, D::_pAppVersion), textOf(r, D::_pXmlVersion),
                      profileTypeFromInt(intOf(r, D::_pProfileType)), doubleOf(r, D::_pOverlap), doubleOf(r, D::_pPieces),
                      doubleOf(r, D::_pTotalLength), doubleOf(r, D::_pPlugSpacing), plugSideFromInt(intOf(r, D::_pPlugSide)),
                      plugFlowFromInt(intOf(r, D::_pPlugFlow)), precutTypeFromInt(intOf(r, D::_pPrecutType)),
                      partialPiecePositionFromInt(intOf(r, D::_pPartialPiecePosition)), boolOf(r, D::_pPrecutFixed),
                      precutAlignmentFromInt(intOf(r, D::_pPrecutAlignment)));
    profile.setFolderId(idOf(r, D::_pFolder));
    profile.setId(idOf(r, D::_pProfileId));
    profile.setReadOnly(boolOf(r, D::_pReadOnly));
    profile.setPlugViewUpsideDown(boolOf(r, D::_pPlugViewUpsideDown));
    profile.setPrecutFixedFromProfile(boolOf(r, D::_pPrecutFixedFromProfile));
    return profile;
}

const QStringList c_tableNames = {ProfileDatabase::_profiles, ProfileDatabase::_profilesPointCollections,
                                  ProfileDatabase::_profilesBendSequences, ProfileDatabase::_folders};

} // namespace

ProfileDatabase::ProfileDatabase(QObject *parent)
    : QObject(parent)
    , m_database(std::make_unique<database::Database>(QStringLiteral("ProfileDb"), QStringLiteral("profiles"),
                                                      c_tableNames))
{
    checkDatabaseVersion();
    if (m_schemaState == SchemaState::Current || m_schemaState == SchemaState::Undetermined)
        checkStandardProfiles();
    connect(m_database.get(), &database::Database::databaseChanged, this, &ProfileDatabase::onDatabaseChanged,
            Qt::DirectConnection);
}

ProfileDatabase::ProfileDatabase(const QFileInfo &file, const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_database(std::make_unique<database::Database>(file.absoluteFilePath(),
                                                      connectionName.isEmpty() ? file.fileName() : connectionName,
                                                      QString(), c_tableNames))
{
    checkDatabaseVersion();
    connect(m_database.get(), &database::Database::databaseChanged, this, &ProfileDatabase::onDatabaseChanged,
            Qt::DirectConnection);
}

ProfileDatabase::~ProfileDatabase() = default;

void ProfileDatabase::onDatabaseChanged()
{
    // The reinstallation inside a running check reopens the file; that check
    // goes on by itself.
    if (!m_checking)
        checkDatabaseVersion();
}

void ProfileDatabase::factoryReset()
{
    (void)m_database->open(true);
}

void ProfileDatabase::closeConnection()
{
    m_database->close();
}

void ProfileDatabase::openConnection()
{
    (void)m_database->open(false);
}

void ProfileDatabase::importFromResource(const QString &) {}

void ProfileDatabase::exportToResource(const QString &, const QString &, int, bool) {}

ProfileDescriptor ProfileDatabase::getProfile(const QString &name) const
{
    if (refused())
        return ProfileDescriptor();
    const auto rows = m_database->executeQuery(
        database::selectFrom(_profiles, _pProfileId).whereEquals(_pProfileName, StatementValue(name), _profiles));
    if (rows.isEmpty())
        return ProfileDescriptor();
    return getProfile(idOf(rows.first(), _pProfileId));
}

ProfileDescriptor ProfileDatabase::getProfile(const QUuid &id) const
{
    if (refused())
        return ProfileDescriptor();
    ProfileDescriptor profile;
    const auto header = m_database->executeQuery(database::selectAllFrom(_profiles).whereEquals(_pProfileId, id));
    if (header.isEmpty())
        return profile;
    profile = fromHeader(header.first());

    const QString points = database::selectAllFromInnerJoin(_profiles, _pProfileId, _profilesPointCollections,
                                                            _ppcProfileId)
                               .whereEquals(_pProfileId, id, _profiles)
                               .append(QStringLiteral(" ORDER BY %1.%2, %1.%3, %1.%4")
                                           .arg(_profilesPointCollections, _ppcPieceNumber, _ppcPointNumber,
                                                _ppcPointSet));
    for (const QSqlRecord &row : m_database->executeQuery(points)) {
        profile.appendPoint(pointFromRecord(row), taperedPointSetFromInt(intOf(row, _ppcPointSet)),
                            intOf(row, _ppcPieceNumber));
    }

    const QString bends = database::selectAllFromInnerJoin(_profiles, _pProfileId, _profilesBendSequences,
                                                           _pbsProfileId)
                              .whereEquals(_pProfileId, id, _profiles)
                              .append(QStringLiteral(" ORDER BY %1.%2, %1.%3")
                                          .arg(_profilesBendSequences, _pbsPieceNumber, _pbsBendNumber));
    for (const QSqlRecord &row : m_database->executeQuery(bends))
        profile.appendBend(bendFromRecord(row), intOf(row, _pbsPieceNumber));
    return profile;
}

QList<ProfileDescriptor> ProfileDatabase::getProfiles() const
{
    if (refused())
        return {};
    // Three statements for all profiles instead of three per profile: the
    // provider reads every profile at start-up.
    QList<ProfileDescriptor> result;
    QHash<QUuid, int> positions;
    for (const QSqlRecord &row : m_database->executeQuery(database::selectAllFrom(_profiles))) {
        positions.insert(idOf(row, _pProfileId), result.size());
        result.append(fromHeader(row));
    }
    if (result.isEmpty())
        return result;
    const QString points = database::selectAllFrom(_profilesPointCollections)
                               .append(QStringLiteral(" ORDER BY %1, %2, %3, %4")
                                           .arg(_ppcProfileId, _ppcPieceNumber, _ppcPointNumber, _ppcPointSet));
    for (const QSqlRecord &row : m_database->executeQuery(points)) {
        const auto it = positions.constFind(idOf(row, _ppcProfileId));
        if (it != positions.cend()) {
            result[*it].appendPoint(pointFromRecord(row), taperedPointSetFromInt(intOf(row, _ppcPointSet)),
                                    intOf(row, _ppcPieceNumber));
        }
    }
    const QString bends = database::selectAllFrom(_profilesBendSequences)
                              .append(QStringLiteral(" ORDER BY %1, %2, %3")
                                          .arg(_pbsProfileId, _pbsPieceNumber, _pbsBendNumber));
    for (const QSqlRecord &row : m_database->executeQuery(bends)) {
        const auto it = positions.constFind(idOf(row, _pbsProfileId));
        if (it != positions.cend())
            result[*it].appendBend(bendFromRecord(row), intOf(row, _pbsPieceNumber));
    }
    return result;
}

bool ProfileDatabase::setProfile(const ProfileDescriptor &profile)
{
    if (refused())
        return false;
    if (!m_database->dbTableExists(_profiles) || profile.id().isNull())
        return false;
    if (!m_database->transaction())
        return false;

    // All or nothing: a profile missing some of its rows would load as a
    // different part.
    auto write = [&]() {
        if (!removeProfileRows(profile.id()) || !insertElementInProfilesTable(profile))
            return false;
        const bool withTapered = profile.tapered() || profile.pluggable();
        for (int piece = 0; piece < profile.pieces(); ++piece) {
            const auto bends = profile.getBendsInPointOrder(piece);
            for (auto it = bends.cbegin(); it != bends.cend(); ++it) {
                if (!insertElementInBendSequencesTable(profile.id(), piece, it.key(), it.value()))
                    return false;
            }
        }
        for (int piece = 0; piece < profile.pieces(); ++piece) {
            for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
                if (set == TaperedPointSet::TAPERED && !withTapered)
                    continue;
                const auto points = profile.getPointCollection(set, piece);
                for (auto it = points.cbegin(); it != points.cend(); ++it) {
                    if (!insertElementInPointCollectionsTable(profile.id(), piece, it.key(), set, it.value()))
                        return false;
                }
            }
        }
        return true;
    };
    if (!write() || !m_database->commit()) {
        (void)m_database->rollback();
        qCWarning(pavrik).noquote() << "Saving profile" << profile.getName() << "failed; nothing was stored.";
        return false;
    }
    return true;
}

bool ProfileDatabase::removeProfileRows(const QUuid &id)
{
    return removeFromTableWhere(_profiles, _pProfileId, id)
           && removeFromTableWhere(_profilesPointCollections, _ppcProfileId, id)
           && removeFromTableWhere(_profilesBendSequences, _pbsProfileId, id);
}

void ProfileDatabase::removeProfile(const QUuid &id)
{
    if (refused())
        return;
    (void)removeFromTableWhere(_profiles, _pProfileId, id);
    (void)removeFromTableWhere(_profilesPointCollections, _ppcProfileId, id);
    (void)removeFromTableWhere(_profilesBendSequences, _pbsProfileId, id);
}

void ProfileDatabase::removeProfile(const QString &name)
{
    if (refused())
        return;
    const auto rows = m_database->executeQuery(
        database::selectFrom(_profiles, _pProfileId).whereEquals(_pProfileName, StatementValue(name), _profiles));
    for (const QSqlRecord &row : rows)
        removeProfile(idOf(row, _pProfileId));
}

bool ProfileDatabase::insertElementInProfilesTable(const ProfileDescriptor &p)
{
    const StatementValueList values = {
        p.id(), p.getName(), p.getPrecut(), p.getLength(), p.getThickness(), p.getCorrectionAngle(),
        asString(p.getCoating()), p.getMaterial(), static_cast<int>(p.getCreator()), p.getInfo(),
        p.getLinkedFile(), p.getAppVersion(), p.getXmlVersion(), p.getPointCount(TaperedPointSet::BOTH),
        asInt(p.type()), p.folderId(), p.readOnly(), p.overlap(), p.pieces(), p.totalLength(), p.plugSpacing(),
        asInt(p.plugSide()), asInt(p.plugFlow()), asInt(p.precutType()), asInt(p.partialPiecePosition()),
        p.precutFixed(), asInt(p.precutAlignment()), p.plugViewUpsideDown(), p.precutFixedFromProfile()};
    return executeQueryAndLogIfFailed(database::replaceInto(_profiles, values));
}

bool ProfileDatabase::insertElementInPointCollectionsTable(const QUuid &profileId, int piece, int pointNumber,
                                                           TaperedPointSet set, const ProfilePoint &point)
{
    const StatementValueList values = {
        profileId, piece, pointNumber, asInt(set), point.getValueX(), point.getValueY(), point.getValueZ(),
        point.isTurnOverPoint(), point.getTurnOverType(), point.isArcMember(), point.getArcSegmentCount(),
        point.getArcRadius(), point.getArcAngle(), point.getArcRise(), point.getDimensionType()};
    return executeQueryAndLogIfFailed(database::replaceInto(_profilesPointCollections, values));
}

bool ProfileDatabase::insertElementInBendSequencesTable(const QUuid &profileId, int piece, int bendNumber,
                                                        const BendPoint &b)
{
    const StatementValueList values = {
        profileId, piece, bendNumber, b.getBend1(), b.getBend2(), b.getBendPlane1(), b.getBendPlane2(),
        b.getPlane1(), b.getPlane2(), b.getDirection(), b.getBackgauge().left(), b.getBackgauge().right(),
        asInt(b.getBackgaugeUnderTable()), b.getBendingAngle(), asString(b.getInstruction(), false),
        b.getUpperBeamUp(), b.getUpperBeamDown(), b.getCorrectionAngle(), b.getCorrectionBackgauge(),
        b.getRetreatBackgauge(), b.getCorrectionClamping(), b.getCorrectionBbDrop(), b.getCorrectionPivot(),
        asInt(b.getStamp()), asBool(b.getPowerMode()), b.getSwap(), b.getRepetitions(), b.getTeachIn(),
        b.pointIndex(), b.getTurnOverType(), b.stampIndex(), asInt(b.sideStop())};
    return executeQueryAndLogIfFailed(database::replaceInto(_profilesBendSequences, values));
}

bool ProfileDatabase::removeFromTableWhere(const QString &table, const QString &column, const QUuid &value)
{
    return executeQueryAndLogIfFailed(database::deleteFrom(table).whereEquals(column, value, table));
}

bool ProfileDatabase::executeQueryAndLogIfFailed(const QString &statement)
{
    return m_database->executeQueryAndLogIfFailed(statement);
}

QVector<ProfileFolder> ProfileDatabase::getFolders() const
{
    if (refused())
        return {};
    QVector<ProfileFolder> result;
    if (!m_database->dbTableExists(_folders))
        return result;
    for (const QSqlRecord &row : m_database->executeQuery(database::selectAllFrom(_folders)))
        result.append({idOf(row, _fId), textOf(row, _fName), idOf(row, _fParentFolderId)});
    return result;
}

ProfileFolder ProfileDatabase::folder(const QUuid &id) const
{
    if (id.isNull() || !m_database->dbTableExists(_folders))
        return {};
    const auto rows = m_database->executeQuery(database::selectAllFrom(_folders).whereEquals(_fId, id));
    if (rows.isEmpty())
        return {};
    return {idOf(rows.first(), _fId), textOf(rows.first(), _fName), idOf(rows.first(), _fParentFolderId)};
}

namespace {
StatementValueList folderValues(const ProfileFolder &folder)
{
    const QUuid parent = (folder.parentId.isNull() && folder.id != ProfileDatabase::_rootFolderId)
                             ? ProfileDatabase::_rootFolderId
                             : folder.parentId;
    return {folder.id, folder.name, parent};
}
const QStringList c_folderColumns = {ProfileDatabase::_fId, ProfileDatabase::_fName,
                                     ProfileDatabase::_fParentFolderId};
} // namespace

void ProfileDatabase::setFolder(const ProfileFolder &folder)
{
    if (refused())
        return;
    if (!m_database->dbTableExists(_folders))
        return;
    (void)executeQueryAndLogIfFailed(database::replaceInto(_folders, c_folderColumns, folderValues(folder)));
}

void ProfileDatabase::setFolders(const QVector<ProfileFolder> &folders)
{
    if (refused())
        return;
    if (!m_database->dbTableExists(_folders))
        return;
    QVector<StatementValueList> rows;
    rows.reserve(folders.size());
    for (const ProfileFolder &folder : folders)
        rows.append(folderValues(folder));
    (void)executeQueryAndLogIfFailed(database::replaceInto(_folders, c_folderColumns, rows));
}

void ProfileDatabase::removeFolder(const QUuid &id)
{
    if (refused())
        return;
    if (!m_database->dbTableExists(_folders))
        return;
    (void)removeFromTableWhere(_folders, _fId, id);
}

void ProfileDatabase::removeFolders(const QVector<QUuid> &ids)
{
    if (refused())
        return;
    if (ids.isEmpty() || !m_database->dbTableExists(_folders))
        return;
    StatementValueList values;
    for (const QUuid &id : ids)
        values.append(id);
    (void)executeQueryAndLogIfFailed(database::deleteFrom(_folders).whereIn(_fId, values, _folders));
}

QUuid ProfileDatabase::standardFolderId() const { return _standardFolderId; }
QString ProfileDatabase::standardFolderName() const { return tr("Standard"); }
QUuid ProfileDatabase::trashFolderId() const { return _trashFolderId; }
QString ProfileDatabase::trashFolderName() const { return tr("Recycle bin"); }
QUuid ProfileDatabase::rootFolderId() const { return _rootFolderId; }
QString ProfileDatabase::rootFolderName() const { return _rootFolderName; }
QUuid ProfileDatabase::myProfilesFolderId() const { return _myProfilesFolderId; }
QString ProfileDatabase::myProfilesFolderName() const { return tr("My Profiles"); }

QHash<QString, ProfileDescriptor> ProfileDatabase::standardProfiles(const QList<ProfileDescriptor> &profiles)
{
    QHash<QString, ProfileDescriptor> result;
    for (const ProfileDescriptor &profile : profiles) {
        if (profile.folderId() == _standardFolderId)
            result.insert(profile.getName(), profile);
    }
    return result;
}

} // namespace profile
