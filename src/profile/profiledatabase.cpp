/*
 * Stores profiles and their folders in an SQL database and rebuilds ProfileDescriptor objects from
 * it. A profile is spread over three tables linked by its id: one header row, its points and its
 * bends. Loading reads the header first, then appends points and bends in sorted order; saving
 * deletes the old rows and writes new ones inside one transaction, or inside a savepoint while a
 * batch is open. The column-name constants serve both directions: they build statements and find
 * the columns of a result.
 */
#include "profile/profiledatabase.h"

#include "core/database.h"
#include "core/dbutils.h"
#include "core/pavriklogging.h"
#include "core/uuidtext.h"
#include "profile/profilerowreader.h"


namespace profile {

using database::StatementValue;
using database::StatementValueList;

// Stored folders and profiles refer to the built-in folders by these ids, and standardProfiles()
// and folderValues() compare against them. With another value here, rows already stored under the
// old id would no longer be recognised.
const QUuid ProfileDatabase::_rootFolderId(QStringLiteral("{90169421-af56-45e4-af87-30e2fb033d1b}"));
const QUuid ProfileDatabase::_standardFolderId(QStringLiteral("{495cdcd7-534c-49bf-b7df-d51696d415ab}"));
const QUuid ProfileDatabase::_trashFolderId(QStringLiteral("{6e08c875-9df7-4833-8bfd-2e61f66d1140}"));
const QUuid ProfileDatabase::_myProfilesFolderId(QStringLiteral("{79ce52e7-6837-4f03-8ecd-35766eb4eaab}"));
const QString ProfileDatabase::_rootFolderName = QStringLiteral("FOLDERROOT");
// QT_TRANSLATE_NOOP only marks the text for the translation tools; the constant keeps the English
// word. standardFolderName() translates the same word at run time, so the two texts have to stay
// alike.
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

// Copied from _pProfileId, which must be initialised first; within one source file that happens in
// the order of the definitions, so this line has to stay below it.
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
// Holds the turnover type text of a bend: bendSequenceRow() fills it from getTurnOverType(), and
// bendFromRow() passes it on to the BendPoint constructor.
const QString ProfileDatabase::_pbsHemType = QStringLiteral("hemtype");
const QString ProfileDatabase::_pbsStampIndex = QStringLiteral("stampindex");
const QString ProfileDatabase::_pbsSideStop = QStringLiteral("sidestop");
const QString ProfileDatabase::_pbsBackGauge = QStringLiteral("backgauge");
const QString ProfileDatabase::_pbsBackGaugeIdxLeft = QStringLiteral("backgaugeidxleft");
const QString ProfileDatabase::_pbsBackGaugeIdxRight = QStringLiteral("backgaugeidxright");

namespace {

using D = ProfileDatabase;

// Column positions of one result, looked up once per statement.
struct HeaderColumns
{
    // Finds each column by name, so SELECT * may deliver them in any order. fromHeader() then
    // reads by number, which spares a name lookup per field and row: 500 profiles with 28 fields
    // need 28 lookups instead of 14,000.
    explicit HeaderColumns(const ProfileRowReader &r)
        : name(r.indexOf(D::_pProfileName))
        , precut(r.indexOf(D::_pPrecut))
        , length(r.indexOf(D::_pLength))
        , material(r.indexOf(D::_pMaterial))
        , thickness(r.indexOf(D::_pThickness))
        , correctionAngle(r.indexOf(D::_pProfileCorrectionAngle))
        , coating(r.indexOf(D::_pCoating))
        , creator(r.indexOf(D::_pProfileCreator))
        , info(r.indexOf(D::_pProfileInfo))
        , linkedFile(r.indexOf(D::_pLinkedFile))
        , appVersion(r.indexOf(D::_pAppVersion))
        , xmlVersion(r.indexOf(D::_pXmlVersion))
        , type(r.indexOf(D::_pProfileType))
        , overlap(r.indexOf(D::_pOverlap))
        , pieces(r.indexOf(D::_pPieces))
        , totalLength(r.indexOf(D::_pTotalLength))
        , plugSpacing(r.indexOf(D::_pPlugSpacing))
        , plugSide(r.indexOf(D::_pPlugSide))
        , plugFlow(r.indexOf(D::_pPlugFlow))
        , precutType(r.indexOf(D::_pPrecutType))
        , partialPiecePosition(r.indexOf(D::_pPartialPiecePosition))
        , precutFixed(r.indexOf(D::_pPrecutFixed))
        , precutAlignment(r.indexOf(D::_pPrecutAlignment))
        , folder(r.indexOf(D::_pFolder))
        , id(r.indexOf(D::_pProfileId))
        , readOnly(r.indexOf(D::_pReadOnly))
        , plugViewUpsideDown(r.indexOf(D::_pPlugViewUpsideDown))
        , precutFixedFromProfile(r.indexOf(D::_pPrecutFixedFromProfile))
    {
    }
    int name, precut, length, material, thickness, correctionAngle, coating, creator, info, linkedFile, appVersion,
        xmlVersion, type, overlap, pieces, totalLength, plugSpacing, plugSide, plugFlow, precutType,
        partialPiecePosition, precutFixed, precutAlignment, folder, id, readOnly, plugViewUpsideDown,
        precutFixedFromProfile;
};

// Fits the join in getProfile() as well as the plain table in getProfiles(). profileId is needed
// only in the second case, where rows of many profiles follow one another.
struct PointColumns
{
    explicit PointColumns(const ProfileRowReader &r)
        : profileId(r.indexOf(D::_ppcProfileId))
        , piece(r.indexOf(D::_ppcPieceNumber))
        , set(r.indexOf(D::_ppcPointSet))
        , x(r.indexOf(D::_ppcValueX))
        , y(r.indexOf(D::_ppcValueY))
        , z(r.indexOf(D::_ppcValueZ))
        , number(r.indexOf(D::_ppcPointNumber))
        , turnoverPoint(r.indexOf(D::_ppcTurnoverPoint))
        , turnoverType(r.indexOf(D::_ppcTurnoverType))
        , arcMember(r.indexOf(D::_ppcArcMember))
        , arcSegmentCount(r.indexOf(D::_ppcArcSegmentCount))
        , arcRadius(r.indexOf(D::_ppcArcRadius))
        , arcAngle(r.indexOf(D::_ppcArcAngle))
        , arcRise(r.indexOf(D::_ppcArcRise))
        , dimensionType(r.indexOf(D::_ppcDimensionType))
    {
    }
    int profileId, piece, set, x, y, z, number, turnoverPoint, turnoverType, arcMember, arcSegmentCount, arcRadius,
        arcAngle, arcRise, dimensionType;
};

// The bend number has no member here: the statements sort by it, and the order in which bends are
// appended carries it from there.
struct BendColumns
{
    explicit BendColumns(const ProfileRowReader &r)
        : profileId(r.indexOf(D::_pbsProfileId))
        , piece(r.indexOf(D::_pbsPieceNumber))
        , bend1(r.indexOf(D::_pbsBend1))
        , bend2(r.indexOf(D::_pbsBend2))
        , bendPlane1(r.indexOf(D::_pbsBendPlane1))
        , bendPlane2(r.indexOf(D::_pbsBendPlane2))
        , plane1(r.indexOf(D::_pbsPlane1))
        , plane2(r.indexOf(D::_pbsPlane2))
        , direction(r.indexOf(D::_pbsDirection))
        , backGaugeLeft(r.indexOf(D::_pbsBackGaugeLeft))
        , backGaugeRight(r.indexOf(D::_pbsBackGaugeRight))
        , bendingAngle(r.indexOf(D::_pbsBendingAngle))
        , instruction(r.indexOf(D::_pbsInstruction))
        , upperBeamUp(r.indexOf(D::_pbsUpperBeamUp))
        , upperBeamDown(r.indexOf(D::_pbsUpperBeamDown))
        , correctionAngle(r.indexOf(D::_pbsCorrectionAngle))
        , correctionBackGauge(r.indexOf(D::_pbsCorrectionBackGauge))
        , retreatBackGauge(r.indexOf(D::_pbsRetreatBackGauge))
        , correctionClamping(r.indexOf(D::_pbsCorrectionClamping))
        , correctionBBDrop(r.indexOf(D::_pbsCorrectionBBDrop))
        , correctionPivot(r.indexOf(D::_pbsCorrectionPivot))
        , stamp(r.indexOf(D::_pbsStamp))
        , powerMode(r.indexOf(D::_pbsPowerMode))
        , swap(r.indexOf(D::_pbsSwap))
        , repetitions(r.indexOf(D::_pbsRepetitions))
        , teachin(r.indexOf(D::_pbsTeachin))
        , pointIndex(r.indexOf(D::_pbsPointIndex))
        , hemType(r.indexOf(D::_pbsHemType))
        , stampIndex(r.indexOf(D::_pbsStampIndex))
        , backGaugeUnderTable(r.indexOf(D::_pbsBackGaugeUnderTable))
        , sideStop(r.indexOf(D::_pbsSideStop))
    {
    }
    int profileId, piece, bend1, bend2, bendPlane1, bendPlane2, plane1, plane2, direction, backGaugeLeft,
        backGaugeRight, bendingAngle, instruction, upperBeamUp, upperBeamDown, correctionAngle, correctionBackGauge,
        retreatBackGauge, correctionClamping, correctionBBDrop, correctionPivot, stamp, powerMode, swap,
        repetitions, teachin, pointIndex, hemType, stampIndex, backGaugeUnderTable, sideStop;
};

// Builds the point alone; the callers read its set and piece number and pass them to
// appendPoint(). The arguments are positional and several neighbours share a type, so the compiler
// would not notice two swapped columns.
ProfilePoint pointFromRow(const ProfileRowReader &r, const PointColumns &c)
{
    return ProfilePoint(r.real(c.x), r.real(c.y), r.real(c.z), r.integer(c.number), r.boolean(c.turnoverPoint),
                        r.text(c.turnoverType), r.boolean(c.arcMember), r.integer(c.arcSegmentCount),
                        r.real(c.arcRadius), r.real(c.arcAngle), r.real(c.arcRise), r.text(c.dimensionType));
}

// The counterpart of bendSequenceRow(): both have to change together, or a saved bend loads with
// different values.
BendPoint bendFromRow(const ProfileRowReader &r, const BendColumns &c)
{
    // Only the lowest bit of the power mode is used, so a stored 1 or 3 gives 1 and a stored 0 or
    // 2 gives 0. The stamp is cast straight from the integer, which makes the numeric values of
    // Stamping part of the stored format. The -1 has no column behind it; each loaded bend is
    // constructed with that value.
    return BendPoint(r.integer(c.bend1), r.integer(c.bend2), r.text(c.bendPlane1), r.text(c.bendPlane2),
                     r.integer(c.plane1), r.integer(c.plane2), r.integer(c.direction),
                     Backgauge(r.real(c.backGaugeLeft), r.real(c.backGaugeRight)), r.real(c.bendingAngle),
                     instructionFromString(r.text(c.instruction)), r.real(c.upperBeamUp), r.real(c.upperBeamDown),
                     r.real(c.correctionAngle), r.real(c.correctionBackGauge), r.real(c.retreatBackGauge),
                     r.real(c.correctionClamping), r.real(c.correctionBBDrop), r.real(c.correctionPivot),
                     static_cast<Stamping>(r.integer(c.stamp)), powerModeFromInt(r.integer(c.powerMode) & 1),
                     r.boolean(c.swap), r.integer(c.repetitions), r.boolean(c.teachin), r.integer(c.pointIndex),
                     r.text(c.hemType), -1, r.integer(c.stampIndex),
                     backgaugeUnderTableFromInt(r.integer(c.backGaugeUnderTable)),
                     sideStopFromInt(r.integer(c.sideStop)));
}

// Fills the header values and leaves points and bends to the caller, so the profile is complete
// only after appendPoint() and appendBend() have run for its rows. The reader has to stand on a
// row already, that is, next() must have returned true.
ProfileDescriptor fromHeader(const ProfileRowReader &r, const HeaderColumns &c)
{
    ProfileDescriptor profile;
    profile.setHeader(r.text(c.name), r.real(c.precut), r.real(c.length), r.id(c.material), r.real(c.thickness),
                      r.real(c.correctionAngle), coatingFromString(r.text(c.coating)),
                      ProfileDescriptor::creatorAsEnum(r.integer(c.creator)), r.text(c.info), r.text(c.linkedFile),
                      r.text(c.appVersion), r.text(c.xmlVersion), profileTypeFromInt(r.integer(c.type)),
                      r.real(c.overlap), r.real(c.pieces), r.real(c.totalLength), r.real(c.plugSpacing),
                      plugSideFromInt(r.integer(c.plugSide)), plugFlowFromInt(r.integer(c.plugFlow)),
                      precutTypeFromInt(r.integer(c.precutType)),
                      partialPiecePositionFromInt(r.integer(c.partialPiecePosition)), r.boolean(c.precutFixed),
                      precutAlignmentFromInt(r.integer(c.precutAlignment)));
    // These five values are no part of setHeader(). Without setId(), getProfiles() could not match
    // points and bends to the profile.
    profile.setFolderId(r.id(c.folder));
    profile.setId(r.id(c.id));
    profile.setReadOnly(r.boolean(c.readOnly));
    profile.setPlugViewUpsideDown(r.boolean(c.plugViewUpsideDown));
    profile.setPrecutFixedFromProfile(r.boolean(c.precutFixedFromProfile));
    return profile;
}

// The ids of the rows a single-column id statement gives.
QVector<QUuid> idsOf(const database::Database &db, const QString &statement, const QString &column)
{
    QVector<QUuid> ids;
    ProfileRowReader r(db, statement);
    // The position belongs to the result as a whole, so one lookup before the first next() holds
    // for every row.
    const int index = r.indexOf(column);
    while (r.next())
        ids.append(r.id(index));
    return ids;
}

QVector<ProfileFolder> foldersOf(const database::Database &db, const QString &statement)
{
    QVector<ProfileFolder> folders;
    ProfileRowReader r(db, statement);
    const int id = r.indexOf(ProfileDatabase::_fId);
    const int name = r.indexOf(ProfileDatabase::_fName);
    const int parent = r.indexOf(ProfileDatabase::_fParentFolderId);
    while (r.next())
        folders.append({r.id(id), r.text(name), r.id(parent)});
    return folders;
}

// Handed to the Database object by both constructors. It copies the class constants at start-up,
// so it has to stay below their definitions in this file; otherwise it would be filled from
// strings not yet constructed.
const QStringList c_tableNames = {ProfileDatabase::_profiles, ProfileDatabase::_profilesPointCollections,
                                  ProfileDatabase::_profilesBendSequences, ProfileDatabase::_folders};

} // namespace

ProfileDatabase::ProfileDatabase(QObject *parent)
    : QObject(parent)
    , _database(std::make_unique<database::Database>(QStringLiteral("ProfileDb"), QStringLiteral("profiles"),
                                                     c_tableNames))
{
    checkDatabaseVersion();
    if (_schemaState == SchemaState::Current)
        checkStandardProfiles();
    // Connected after the checks, so a databaseChanged sent during them does not call the slot.
    // The direct connection runs the slot inside the emitting call, where _checking still tells
    // whether a check is under way; a queued call could arrive after it had ended.
    connect(_database.get(), &database::Database::databaseChanged, this, &ProfileDatabase::onDatabaseChanged,
            Qt::DirectConnection);
}

// Opens one given file and does not check the standard profiles. An empty connection name is
// replaced by the file's name without its directory: /data/old.db becomes old.db. Two files of the
// same name in different directories therefore need explicit names to be told apart.
ProfileDatabase::ProfileDatabase(const QFileInfo &file, const QString &connectionName, QObject *parent)
    : QObject(parent)
    , _database(std::make_unique<database::Database>(file.absoluteFilePath(),
                                                     connectionName.isEmpty() ? file.fileName() : connectionName,
                                                     QString(), c_tableNames))
{
    checkDatabaseVersion();
    connect(_database.get(), &database::Database::databaseChanged, this, &ProfileDatabase::onDatabaseChanged,
            Qt::DirectConnection);
}

ProfileDatabase::~ProfileDatabase() = default;

QString ProfileDatabase::fileName() const
{
    return _database->getName();
}

void ProfileDatabase::onDatabaseChanged()
{
    // The reinstallation inside a running check reopens the file; that check
    // goes on by itself.
    if (!_checking)
        checkDatabaseVersion();
}

void ProfileDatabase::factoryReset()
{
    (void)_database->open(true);
}

void ProfileDatabase::closeConnection()
{
    _database->close();
}

void ProfileDatabase::openConnection()
{
    (void)_database->open(false);
}

void ProfileDatabase::importFromResource(const QString &) {}

void ProfileDatabase::exportToResource(const QString &, const QString &, int, bool) {}

// Resolves the name to an id and loads by that id. Nothing here requires names to be unique: with
// several matches the first row wins, and the statement sets no order among them. An unknown name
// gives a default profile.
ProfileDescriptor ProfileDatabase::getProfile(const QString &name) const
{
    if (refused())
        return ProfileDescriptor();
    const QVector<QUuid> ids = idsOf(
        *_database,
        database::selectFrom(_profiles, _pProfileId).whereEquals(_pProfileName, StatementValue(name), _profiles),
        _pProfileId);
    if (ids.isEmpty())
        return ProfileDescriptor();
    return getProfile(ids.first());
}

// Reads one profile with three statements: header, points, bends. An id without a header row gives
// a default-constructed profile, and the other two tables are not read.
ProfileDescriptor ProfileDatabase::getProfile(const QUuid &id) const
{
    if (refused())
        return ProfileDescriptor();
    ProfileDescriptor profile;
    {
        ProfileRowReader header(*_database, database::selectAllFrom(_profiles).whereEquals(_pProfileId, id));
        if (!header.next())
            return profile;
        profile = fromHeader(header, HeaderColumns(header));
    }

    // Both tables have a profile_id column, and the order names the table too: the pattern becomes
    // PROFILESPOINTCOLLECTIONS.piecenumber, then the same prefix with pointnumber and pointset.
    // Piece 0 thus comes whole before piece 1, and where MAIN and TAPERED share a point number,
    // their rows are neighbours.
    const QString points = database::selectAllFromInnerJoin(_profiles, _pProfileId, _profilesPointCollections,
                                                            _ppcProfileId)
                               .whereEquals(_pProfileId, id, _profiles)
                               .append(QStringLiteral(" ORDER BY %1.%2, %1.%3, %1.%4")
                                           .arg(_profilesPointCollections, _ppcPieceNumber, _ppcPointNumber,
                                                _ppcPointSet));
    ProfileRowReader pointRows(*_database, points);
    const PointColumns pointColumns(pointRows);
    while (pointRows.next()) {
        profile.appendPoint(pointFromRow(pointRows, pointColumns),
                            taperedPointSetFromInt(pointRows.integer(pointColumns.set)),
                            pointRows.integer(pointColumns.piece));
    }

    // Bends are appended without their number, so this order alone keeps the stored sequence
    // within a piece.
    const QString bends = database::selectAllFromInnerJoin(_profiles, _pProfileId, _profilesBendSequences,
                                                           _pbsProfileId)
                              .whereEquals(_pProfileId, id, _profiles)
                              .append(QStringLiteral(" ORDER BY %1.%2, %1.%3")
                                          .arg(_profilesBendSequences, _pbsPieceNumber, _pbsBendNumber));
    ProfileRowReader bendRows(*_database, bends);
    const BendColumns bendColumns(bendRows);
    while (bendRows.next())
        profile.appendBend(bendFromRow(bendRows, bendColumns), bendRows.integer(bendColumns.piece));
    return profile;
}

namespace {

// The position in profiles of the profile a row belongs to; rows come sorted
// by profile, so the id text is parsed and looked up once per profile.
class ProfilePositions
{
public:
    void add(const QUuid &id, int position) { _positions.insert(id, position); }
    // Gives -1 for an id that was never added. For rows of A, A, B the first A is parsed and
    // looked up, the second is answered from the last result, and B is looked up again. Unsorted
    // rows would still get the right position, only with more lookups.
    int positionOf(const QString &idText)
    {
        if (idText != _lastText) {
            _lastText = idText;
            _lastPosition = _positions.value(dx_core::uuidFromText(idText), -1);
        }
        return _lastPosition;
    }

private:
    QHash<QUuid, int> _positions;
    QString _lastText;
    int _lastPosition = -1;
};

} // namespace

QList<ProfileDescriptor> ProfileDatabase::getProfiles() const
{
    if (refused())
        return {};
    // Three statements for all profiles instead of three per profile: the
    // provider reads every profile at start-up.
    QList<ProfileDescriptor> result;
    // Positions are kept rather than pointers: the list is still growing and may move its
    // elements, while a position stays right because nothing is inserted or removed ahead of it.
    ProfilePositions positions;
    {
        ProfileRowReader rows(*_database, database::selectAllFrom(_profiles));
        const HeaderColumns columns(rows);
        while (rows.next()) {
            result.append(fromHeader(rows, columns));
            positions.add(result.constLast().id(), result.size() - 1);
        }
    }
    if (result.isEmpty())
        return result;
    {
        // The profile id leads the order, which brings the rows of one profile together as
        // ProfilePositions expects. The rest matches the order in getProfile(), so both ways of
        // loading append points alike.
        ProfileRowReader rows(*_database,
                              database::selectAllFrom(_profilesPointCollections)
                                  .append(QStringLiteral(" ORDER BY %1, %2, %3, %4")
                                              .arg(_ppcProfileId, _ppcPieceNumber, _ppcPointNumber, _ppcPointSet)));
        const PointColumns columns(rows);
        while (rows.next()) {
            const int position = positions.positionOf(rows.text(columns.profileId));
            // Rows whose profile has no header give -1 and are passed over, since that index would
            // lie outside the list.
            if (position >= 0) {
                result[position].appendPoint(pointFromRow(rows, columns),
                                             taperedPointSetFromInt(rows.integer(columns.set)),
                                             rows.integer(columns.piece));
            }
        }
    }
    ProfileRowReader rows(*_database, database::selectAllFrom(_profilesBendSequences)
                                          .append(QStringLiteral(" ORDER BY %1, %2, %3")
                                                      .arg(_pbsProfileId, _pbsPieceNumber, _pbsBendNumber)));
    const BendColumns columns(rows);
    while (rows.next()) {
        const int position = positions.positionOf(rows.text(columns.profileId));
        if (position >= 0)
            result[position].appendBend(bendFromRow(rows, columns), rows.integer(columns.piece));
    }
    return result;
}

// Gives headers without points or bends, with a single statement; a null folder means the profiles
// of all folders. Passing such a profile to setProfile() would wipe its stored points and bends,
// because the save deletes the old rows and has none to write back.
QList<ProfileDescriptor> ProfileDatabase::profileHeaders(const QUuid &folder) const
{
    QList<ProfileDescriptor> result;
    if (refused())
        return result;
    ProfileRowReader rows(*_database, folder.isNull() ? database::selectAllFrom(_profiles)
                                                      : database::selectAllFrom(_profiles).whereEquals(
                                                            _pFolder, folder, _profiles));
    const HeaderColumns columns(rows);
    while (rows.next())
        result.append(fromHeader(rows, columns));
    return result;
}

// Returns true only when all rows of the profile were written; inside a batch they still wait for
// commitBatch() to become permanent. On failure the version stored before stays as it was, since
// the delete is undone as well.
bool ProfileDatabase::setProfile(const ProfileDescriptor &profile)
{
    if (refused())
        return false;
    // A null id is turned away before a transaction is opened: the three tables are linked by this
    // id, so the rows of two such profiles could not be told apart.
    if (!_database->dbTableExists(_profiles) || profile.id().isNull())
        return false;
    // Inside a batch a savepoint keeps each profile whole; the batch's one
    // commit spares a disk sync per profile.
    if (_inBatch ? !executeQueryAndLogIfFailed(QStringLiteral("SAVEPOINT profile_save")) : !_database->transaction())
        return false;

    // All or nothing: a profile missing some of its rows would load as a
    // different part.
    auto write = [&]() {
        // Deleting first matters when the profile has shrunk: if 12 points are stored and 8 are
        // written, replacing rows alone would leave the last four old ones in the table.
        if (!removeProfileRows(profile.id()) || !insertElementInProfilesTable(profile))
            return false;
        QVector<StatementValueList> bendRows;
        // The piece count is a real number. A count of 1 gives piece 0 alone; 2.5 gives pieces 0,
        // 1 and 2, because 2 is still below 2.5.
        for (int piece = 0; piece < profile.pieces(); ++piece) {
            const auto bends = profile.getBendsInPointOrder(piece);
            for (auto it = bends.cbegin(); it != bends.cend(); ++it)
                bendRows << bendSequenceRow(profile.id(), piece, it.key(), it.value());
        }
        // Tapered points are stored only for a profile that is tapered or pluggable. For others
        // the second set is skipped and, with the old rows gone, a set stored earlier disappears.
        const bool withTapered = profile.tapered() || profile.pluggable();
        QVector<StatementValueList> pointRows;
        for (int piece = 0; piece < profile.pieces(); ++piece) {
            for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
                if (set == TaperedPointSet::TAPERED && !withTapered)
                    continue;
                const auto points = profile.getPointCollection(set, piece);
                for (auto it = points.cbegin(); it != points.cend(); ++it)
                    pointRows << pointCollectionRow(profile.id(), piece, it.key(), set, it.value());
            }
        }
        return replaceRows(_profilesBendSequences, bendSequenceColumns(), bendRows)
               && replaceRows(_profilesPointCollections, pointCollectionColumns(), pointRows);
    };
    // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE after it;
    // otherwise the next profile would open its savepoint inside this one. The batch's own
    // transaction goes on: if the second of three profiles fails, commitBatch() still stores the
    // first and the third.
    if (_inBatch) {
        if (write() && executeQueryAndLogIfFailed(QStringLiteral("RELEASE profile_save")))
            return true;
        (void)executeQueryAndLogIfFailed(QStringLiteral("ROLLBACK TO profile_save"));
        (void)executeQueryAndLogIfFailed(QStringLiteral("RELEASE profile_save"));
    } else if (write() && _database->commit()) {
        return true;
    } else {
        (void)_database->rollback();
    }
    qCWarning(pavrik).noquote() << "Saving profile" << profile.getName() << "failed; nothing was stored.";
    return false;
}

// Batches do not nest: a second call returns false and leaves the first batch open. The flag is
// set only after the transaction has started, as setProfile() relies on it to choose a savepoint
// instead of a transaction.
bool ProfileDatabase::beginBatch()
{
    if (refused() || _inBatch || !_database->transaction())
        return false;
    _inBatch = true;
    return true;
}

bool ProfileDatabase::commitBatch()
{
    if (!_inBatch)
        return true;
    // Cleared before the commit, so a failed commit leaves no batch behind and the next
    // setProfile() starts its own transaction.
    _inBatch = false;
    if (_database->commit())
        return true;
    (void)_database->rollback();
    qCWarning(pavrik) << "Committing a batch of profiles failed; none of them was stored.";
    return false;
}

bool ProfileDatabase::removeProfileRows(const QUuid &id)
{
    return removeFromTableWhere(_profiles, _pProfileId, id)
           && removeFromTableWhere(_profilesPointCollections, _ppcProfileId, id)
           && removeFromTableWhere(_profilesBendSequences, _pbsProfileId, id);
}

// Runs the three deletes whatever the others returned and opens no transaction of its own; called
// between beginBatch() and commitBatch(), they become part of the batch.
void ProfileDatabase::removeProfile(const QUuid &id)
{
    if (refused())
        return;
    (void)removeFromTableWhere(_profiles, _pProfileId, id);
    (void)removeFromTableWhere(_profilesPointCollections, _ppcProfileId, id);
    (void)removeFromTableWhere(_profilesBendSequences, _pbsProfileId, id);
}

// Removes every profile of that name, unlike getProfile(), which takes the first match. The ids
// are gathered before the first delete, so no reader is walking the table while rows vanish from
// it.
void ProfileDatabase::removeProfile(const QString &name)
{
    if (refused())
        return;
    const QVector<QUuid> ids = idsOf(
        *_database,
        database::selectFrom(_profiles, _pProfileId).whereEquals(_pProfileName, StatementValue(name), _profiles),
        _pProfileId);
    for (const QUuid &id : ids)
        removeProfile(id);
}

// Writes the header row by position: no column names are passed, so the values must match the
// table's columns in number and order. A new header field has to go to the same place here as in
// the table, and needs a member in HeaderColumns to be read back.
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

namespace {
// Rows per statement: a whole profile in one or two statements, far below
// SQLite's limit on a statement's length.
constexpr int c_rowsPerStatement = 100;
} // namespace

// Has to list its values in the order of pointCollectionColumns(), since the two lists are matched
// by position. The first four, profile, piece, number and set, say which point the row describes;
// the rest are the point's data.
StatementValueList ProfileDatabase::pointCollectionRow(const QUuid &profileId, int piece, int pointNumber,
                                                       TaperedPointSet set, const ProfilePoint &point)
{
    return {profileId, piece, pointNumber, asInt(set), point.getValueX(), point.getValueY(), point.getValueZ(),
            point.isTurnOverPoint(), point.getTurnOverType(), point.isArcMember(), point.getArcSegmentCount(),
            point.getArcRadius(), point.getArcAngle(), point.getArcRise(), point.getDimensionType()};
}

// Naming the columns makes the statement independent of their order in the table, unlike in
// insertElementInProfilesTable().
QStringList ProfileDatabase::pointCollectionColumns()
{
    return {_ppcProfileId, _ppcPieceNumber, _ppcPointNumber, _ppcPointSet, _ppcValueX,
            _ppcValueY, _ppcValueZ, _ppcTurnoverPoint, _ppcTurnoverType, _ppcArcMember,
            _ppcArcSegmentCount, _ppcArcRadius, _ppcArcAngle, _ppcArcRise, _ppcDimensionType};
}

// Splits the backgauge into its left and right values, which bendFromRow() joins again. The power
// mode is stored as a boolean, which fits the single bit read back, and the instruction as text
// that instructionFromString() has to understand.
StatementValueList ProfileDatabase::bendSequenceRow(const QUuid &profileId, int piece, int bendNumber,
                                                    const BendPoint &b)
{
    return {profileId, piece, bendNumber, b.getBend1(), b.getBend2(), b.getBendPlane1(), b.getBendPlane2(),
            b.getPlane1(), b.getPlane2(), b.getDirection(), b.getBackgauge().left(), b.getBackgauge().right(),
            asInt(b.getBackgaugeUnderTable()), b.getBendingAngle(), asString(b.getInstruction(), false),
            b.getUpperBeamUp(), b.getUpperBeamDown(), b.getCorrectionAngle(), b.getCorrectionBackgauge(),
            b.getRetreatBackgauge(), b.getCorrectionClamping(), b.getCorrectionBbDrop(), b.getCorrectionPivot(),
            asInt(b.getStamp()), asBool(b.getPowerMode()), b.getSwap(), b.getRepetitions(), b.getTeachIn(),
            b.pointIndex(), b.getTurnOverType(), b.stampIndex(), asInt(b.sideStop())};
}

// A column inserted here needs its value at the same index in bendSequenceRow(): both lists hold
// 32 entries, and a shift of one would store each later value under its neighbour's name.
QStringList ProfileDatabase::bendSequenceColumns()
{
    return {_pbsProfileId, _pbsPieceNumber, _pbsBendNumber, _pbsBend1,
            _pbsBend2, _pbsBendPlane1, _pbsBendPlane2, _pbsPlane1, _pbsPlane2, _pbsDirection, _pbsBackGaugeLeft,
            _pbsBackGaugeRight, _pbsBackGaugeUnderTable, _pbsBendingAngle, _pbsInstruction, _pbsUpperBeamUp,
            _pbsUpperBeamDown, _pbsCorrectionAngle, _pbsCorrectionBackGauge, _pbsRetreatBackGauge,
            _pbsCorrectionClamping, _pbsCorrectionBBDrop, _pbsCorrectionPivot, _pbsStamp, _pbsPowerMode, _pbsSwap,
            _pbsRepetitions, _pbsTeachin, _pbsPointIndex, _pbsHemType, _pbsStampIndex, _pbsSideStop};
}

// Returns false at the first statement that fails; earlier ones stay written until the caller
// rolls back. An empty list runs no statement and counts as success, which saving a profile
// without bends depends on.
bool ProfileDatabase::replaceRows(const QString &table, const QStringList &columns,
                                  const QVector<StatementValueList> &rows)
{
    // Each statement costs far more than its rows: a profile's points and
    // bends go in a few statements, not one each.
    for (int first = 0; first < rows.size(); first += c_rowsPerStatement) {
        // For 250 rows the steps start at 0, 100 and 200; mid() cuts the last part to the 50 rows
        // left.
        if (!executeQueryAndLogIfFailed(database::replaceInto(table, columns, rows.mid(first, c_rowsPerStatement))))
            return false;
    }
    return true;
}

// A delete that matches no row is no error in SQL, so the first save of a new profile passes
// through here as well.
bool ProfileDatabase::removeFromTableWhere(const QString &table, const QString &column, const QUuid &value)
{
    return executeQueryAndLogIfFailed(database::deleteFrom(table).whereEquals(column, value, table));
}

bool ProfileDatabase::executeQueryAndLogIfFailed(const QString &statement)
{
    return _database->executeQueryAndLogIfFailed(statement);
}

QVector<ProfileFolder> ProfileDatabase::getFolders() const
{
    if (refused())
        return {};
    if (!_database->dbTableExists(_folders))
        return {};
    return foldersOf(*_database, database::selectAllFrom(_folders));
}

// A null id and an id that is not found both give a default ProfileFolder.
ProfileFolder ProfileDatabase::folder(const QUuid &id) const
{
    if (id.isNull() || !_database->dbTableExists(_folders))
        return {};
    const QVector<ProfileFolder> rows = foldersOf(*_database, database::selectAllFrom(_folders).whereEquals(_fId, id));
    return rows.isEmpty() ? ProfileFolder() : rows.first();
}

namespace {
// Hangs folders without a parent below the root by replacing the null parent with the root's id.
// The root itself keeps its null parent; it would otherwise be its own parent, and a walk upwards
// would never end.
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
    if (!_database->dbTableExists(_folders))
        return;
    (void)executeQueryAndLogIfFailed(database::replaceInto(_folders, c_folderColumns, folderValues(folder)));
}

void ProfileDatabase::setFolders(const QVector<ProfileFolder> &folders)
{
    if (refused())
        return;
    if (!_database->dbTableExists(_folders))
        return;
    QVector<StatementValueList> rows;
    rows.reserve(folders.size());
    for (const ProfileFolder &folder : folders)
        rows.append(folderValues(folder));
    (void)executeQueryAndLogIfFailed(database::replaceInto(_folders, c_folderColumns, rows));
}

// Removes the folder row alone; profiles and subfolders that name this id keep it.
void ProfileDatabase::removeFolder(const QUuid &id)
{
    if (refused())
        return;
    if (!_database->dbTableExists(_folders))
        return;
    (void)removeFromTableWhere(_folders, _fId, id);
}

// An empty list returns early, because the condition would have no value to match. The ids go into
// a single IN condition instead of one delete each.
void ProfileDatabase::removeFolders(const QVector<QUuid> &ids)
{
    if (refused())
        return;
    if (ids.isEmpty() || !_database->dbTableExists(_folders))
        return;
    StatementValueList values;
    for (const QUuid &id : ids)
        values.append(id);
    (void)executeQueryAndLogIfFailed(database::deleteFrom(_folders).whereIn(_fId, values, _folders));
}

QUuid ProfileDatabase::standardFolderId() const { return _standardFolderId; }
// Translated at each call, so the text depends on the language in use. The id is the same in any
// language, which makes it the one to compare folders by.
QString ProfileDatabase::standardFolderName() const { return tr("Standard"); }
QUuid ProfileDatabase::trashFolderId() const { return _trashFolderId; }
QString ProfileDatabase::trashFolderName() const { return tr("Recycle bin"); }
QUuid ProfileDatabase::rootFolderId() const { return _rootFolderId; }
QString ProfileDatabase::rootFolderName() const { return _rootFolderName; }
QUuid ProfileDatabase::myProfilesFolderId() const { return _myProfilesFolderId; }
QString ProfileDatabase::myProfilesFolderName() const { return tr("My Profiles"); }

// Indexes the standard folder's profiles by name. Where two share a name, insert() overwrites, so
// the one later in the list remains.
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
