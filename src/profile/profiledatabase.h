/*
 * Keeps profiles, their points, their bends and a tree of folders in four SQLite tables, and
 * offers them through the storage, import and export interfaces. Each schema check leaves its
 * outcome in one state field, which refused() reduces to a single yes or no. Older files climb to
 * the current schema one version at a time through the updateSchemaVersion steps. Row builders and
 * column lists are separate helpers that meet again in replaceRows(). Table and column names are
 * shared constants, so normal access and migrations spell them alike.
 */
#pragma once

#include "core/exportable.h"
#include "core/importable.h"
#include "core/schemafit.h"
#include "core/statementvalue.h"
#include "profile/iprofilepersistentstorage.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>

#include <memory>

namespace database {
class Database;
}

namespace profile {

// The SQLite store of profiles and profile folders ("ProfileDb"). Checks and
// migrates the schema on every opening of its file.
class ProfileDatabase : public QObject, public Importable, public Exportable, public IProfilePersistentStorage
{
    Q_OBJECT

public:
    // Outcome of the last schema check. Damaged: the file cannot be read as
    // a database (no version, or SQLite's check finds it broken).
    enum class SchemaState { Current, Damaged, Refused, MigrationFailed };

    // A parent, if given, deletes the store as QObject does with its children, so such a store
    // must not also be owned by a smart pointer.
    explicit ProfileDatabase(QObject *parent = nullptr);
    ProfileDatabase(const QFileInfo &file, const QString &connectionName, QObject *parent = nullptr);
    // Needs its body where database::Database is a complete type: the unique_ptr member deletes it
    // there, and this header only forward declares the class. Defaulting it inline here would
    // break files that include only this header.
    ~ProfileDatabase() override;

    void factoryReset() override;
    void closeConnection() override;
    void openConnection() override;
    // Returned by value with no separate found flag, so a caller has to recognise a miss from the
    // descriptor itself.
    ProfileDescriptor getProfile(const QString &name) const override;
    ProfileDescriptor getProfile(const QUuid &id) const override;
    QList<ProfileDescriptor> getProfiles() const override;
    [[nodiscard]] bool setProfile(const ProfileDescriptor &profile) override;
    // Pairs with commitBatch(). A true from setProfile() inside a batch is not the last word:
    // whether the batch was kept is known only from the commit's result.
    bool beginBatch() override;
    [[nodiscard]] bool commitBatch() override;
    void removeProfile(const QString &name) override;
    void removeProfile(const QUuid &id) override;
    void importFromResource(const QString &resource) override;
    void exportToResource(const QString &resource, const QString &name, int version, bool overwrite) override;
    QVector<ProfileFolder> getFolders() const override;
    void setFolder(const ProfileFolder &folder) override;
    void setFolders(const QVector<ProfileFolder> &folders) override;
    void removeFolder(const QUuid &id) override;
    void removeFolders(const QVector<QUuid> &ids) override;
    // These accessors give callers that know only the storage interface the ids and names of the
    // fixed folders, without naming this class or its static constants.
    QUuid standardFolderId() const override;
    QString standardFolderName() const override;
    QUuid trashFolderId() const override;
    QString trashFolderName() const override;
    QUuid rootFolderId() const override;
    QString rootFolderName() const override;
    QUuid myProfilesFolderId() const override;
    QString myProfilesFolderName() const override;

    // How the last schema check ended, and its message (empty when current).
    // A refused or damaged store (Refused, MigrationFailed, Damaged) serves
    // and writes nothing.
    SchemaState schemaState() const { return _schemaState; }
    QString schemaMessage() const { return _schemaMessage; }
    // The database file.
    QString fileName() const;

    static const QUuid _rootFolderId;
    static const QUuid _standardFolderId;
    static const QUuid _trashFolderId;
    static const QUuid _myProfilesFolderId;
    // Static QString members are set up with the source file that defines them. The order across
    // source files is unspecified, so a static initialiser elsewhere must not rely on them.
    static const QString _rootFolderName;
    static const QString _standardFolderName;
    static const QString _trashFolderName;
    static const QString _myProfilesFolderName;

    // With 13 as the oldest migrated version there are eight steps up to 21. A file at 18, for
    // example, is three steps away: 18 to 19, 19 to 20 and 20 to 21.
    static constexpr int c_currentSchemaVersion = 21;
    static constexpr int c_oldestMigratedSchemaVersion = 13;
    // Whether a file of that schema version can become this store's file.
    static SchemaFit schemaFit(int version);
    // The tables and columns this store reads from a file of that schema
    // version (one it opens or migrates), each as that version left it.
    static SchemaTables schemaOf(int version);

    static const QString _folders;
    static const QString _profiles;
    static const QString _profilesPointCollections;
    static const QString _profilesBendSequences;

    static const QString _fId;
    static const QString _fName;
    // Links a folder to its parent by id, so the flat list of folders carries the whole tree.
    static const QString _fParentFolderId;

    static const QString _pProfileId;
    static const QString _pProfileName;
    static const QString _pPrecut;
    static const QString _pLength;
    static const QString _pThickness;
    static const QString _pProfileCorrectionAngle;
    static const QString _pCoating;
    static const QString _pMaterial;
    static const QString _pProfileCreator;
    static const QString _pProfileInfo;
    static const QString _pLinkedFile;
    static const QString _pAppVersion;
    static const QString _pXmlVersion;
    static const QString _pProfilepointCount;
    static const QString _pProfileType;
    static const QString _pFolder;
    static const QString _pReadOnly;
    static const QString _pOverlap;
    static const QString _pPieces;
    static const QString _pTotalLength;
    static const QString _pPlugSpacing;
    static const QString _pPlugSide;
    static const QString _pPlugFlow;
    static const QString _pPrecutType;
    static const QString _pPartialPiecePosition;
    static const QString _pPrecutFixed;
    static const QString _pPrecutAlignment;
    static const QString _pPlugViewUpsideDown;
    static const QString _pPrecutFixedFromProfile;

    // A point row is placed by profile id, piece, point number and point set together, the four
    // arguments pointCollectionRow() takes beside the point. The same point number can therefore
    // occur once in each set.
    static const QString _ppcProfileId;
    static const QString _ppcPieceNumber;
    static const QString _ppcPointNumber;
    static const QString _ppcPointSet;
    static const QString _ppcValueX;
    static const QString _ppcValueY;
    static const QString _ppcValueZ;
    static const QString _ppcTurnoverPoint;
    static const QString _ppcTurnoverType;
    static const QString _ppcArcMember;
    static const QString _ppcArcSegmentCount;
    static const QString _ppcArcRadius;
    static const QString _ppcArcAngle;
    static const QString _ppcArcRise;
    static const QString _ppcDimensionType;

    static const QString _pbsProfileId;
    static const QString _pbsPieceNumber;
    static const QString _pbsBendNumber;
    static const QString _pbsBend1;
    static const QString _pbsBend2;
    static const QString _pbsBendPlane1;
    static const QString _pbsBendPlane2;
    static const QString _pbsPlane1;
    static const QString _pbsPlane2;
    static const QString _pbsDirection;
    static const QString _pbsBackGaugeLeft;
    static const QString _pbsBackGaugeRight;
    static const QString _pbsBackGaugeUnderTable;
    static const QString _pbsBendingAngle;
    static const QString _pbsInstruction;
    static const QString _pbsUpperBeamUp;
    static const QString _pbsUpperBeamDown;
    static const QString _pbsCorrectionAngle;
    static const QString _pbsCorrectionBackGauge;
    static const QString _pbsRetreatBackGauge;
    static const QString _pbsCorrectionClamping;
    static const QString _pbsCorrectionBBDrop;
    static const QString _pbsCorrectionPivot;
    static const QString _pbsStamp;
    static const QString _pbsPowerMode;
    static const QString _pbsSwap;
    static const QString _pbsRepetitions;
    static const QString _pbsTeachin;
    static const QString _pbsPointIndex;
    static const QString _pbsHemType;
    static const QString _pbsStampIndex;
    static const QString _pbsSideStop;
    // Columns of older schemas, read only by the migrations.
    static const QString _pbsBackGauge;
    // Has to stay as long as the migrations that read it, even though current rows use the left
    // and right back gauge columns.
    static const QString _pbsBackGaugeIdxLeft;
    static const QString _pbsBackGaugeIdxRight;

    // Works on the list passed in and needs no open store. A QHash holds one entry per key and has
    // no fixed order, so do not rely on the order when iterating.
    static QHash<QString, ProfileDescriptor> standardProfiles(const QList<ProfileDescriptor> &profiles);

private:
    // Wider than the enumerator of the same name: Damaged and MigrationFailed also give true here,
    // not just Refused.
    bool refused() const
    {
        return _schemaState != SchemaState::Current;
    }
    void onDatabaseChanged();
    [[nodiscard]] bool insertElementInProfilesTable(const ProfileDescriptor &profile);
    // Must stay in step with pointCollectionColumns(), in number and order: replaceRows() takes
    // the names and the rows as separate arguments. A new column needs a change in both, and the
    // bend pair below follows the same rule.
    static database::StatementValueList pointCollectionRow(const QUuid &profileId, int piece, int pointNumber,
                                                           TaperedPointSet set, const ProfilePoint &point);
    static QStringList pointCollectionColumns();
    static database::StatementValueList bendSequenceRow(const QUuid &profileId, int piece, int bendNumber,
                                                        const BendPoint &bend);
    static QStringList bendSequenceColumns();
    [[nodiscard]] bool replaceRows(const QString &table, const QStringList &columns,
                                   const QVector<database::StatementValueList> &rows);
    // SQL placeholders stand for values, not for names, so table and column become part of the
    // statement text; pass the name constants. The column is a parameter because the profile id
    // has its own constant for each table.
    [[nodiscard]] bool removeFromTableWhere(const QString &table, const QString &column, const QUuid &value);
    [[nodiscard]] bool removeProfileRows(const QUuid &id);
    [[nodiscard]] bool executeQueryAndLogIfFailed(const QString &statement);
    ProfileFolder folder(const QUuid &id) const;

    // Schema version and migrations.
    int querySchemaVersion() const;
    // A false here is one of two ways to Damaged; the other is a file from which
    // querySchemaVersion() gets no version.
    bool passesQuickCheck() const;
    // Returns nothing; the outcome is read afterwards from the schema state and its message.
    void checkDatabaseVersion();
    // Each step expects the tables exactly as the step before left them, so they run in ascending
    // order with none skipped. Changing an old step alters what all later ones start from.
    void updateSchemaVersion13To14();
    void updateSchemaVersion14To15();
    void updateSchemaVersion15To16();
    void updateSchemaVersion16To17();
    void updateSchemaVersion17To18();
    void updateSchemaVersion18To19();
    void updateSchemaVersion19To20();
    // Its target equals c_currentSchemaVersion. Raising that constant to 22 calls for a further
    // step from 21 beside it.
    void updateSchemaVersion20To21();
    // Runs one step that only adds columns to PROFILES (or one bend column).
    void addColumnsStep(int from, const QString &table,
                        const QVector<std::pair<QString, std::pair<QString, QString>>> &columns,
                        const QString &columnMessage, const QString &failureMessage);
    // Takes the version being left, as finishStep() does; the version reached is one higher, so 15
    // leads to 16. On false the step must not touch the tables.
    [[nodiscard]] bool beginStep(int from);
    void finishStep(int from);
    // The stored number decides which steps a later opening runs, so it may move only together
    // with the tables. A file marked 17 with tables of 16 would never get the step between them.
    [[nodiscard]] bool updateSchemaVersionTo(int version);
    // SQLite gives existing rows the default of an added column, and rejects a NOT NULL column
    // without a non-null default once the table has rows.
    [[nodiscard]] bool addColumnToDbTable(const QString &table, const QString &column, const QString &type,
                                          const QString &defaultValue);
    // SQLite's ALTER TABLE cannot change a column's type or constraints. Such a change needs a new
    // table and a copy of the rows, and renaming the old one frees its name.
    [[nodiscard]] bool renameDbTable(const QString &oldName, const QString &newName);
    [[nodiscard]] bool createPointCollectionsTable();
    // Separate from createBendSequencesTable() because a migration passing through version 15
    // needs that layout, not the newest one. Later steps would otherwise meet columns they are
    // about to add.
    [[nodiscard]] bool createBendSequencesTable_v15();
    [[nodiscard]] bool createBendSequencesTable();
    [[nodiscard]] bool createTable(const QString &table, const QStringList &columns, const QString &logName);
    [[nodiscard]] bool rebuildPointTableV14();
    [[nodiscard]] bool rebuildBendTableV14();
    [[nodiscard]] bool rebuildBendTableV15();
    void checkStandardProfiles();
    // The profiles of one folder (all profiles for a null id) with their
    // header fields only: name, version, folder and the like, no points and
    // no bends.
    QList<ProfileDescriptor> profileHeaders(const QUuid &folder = QUuid()) const;

    // Sole owner of the connection object. A unique_ptr does not pass constness on, so the const
    // getters can still call non-const methods on it.
    std::unique_ptr<database::Database> _database;
    // Starts as Current, so refused() is false until a check says otherwise.
    SchemaState _schemaState = SchemaState::Current;
    QString _schemaMessage;
    bool _checking = false;
    // SQLite does not nest BEGIN, so code that opens its own transaction has to know whether a
    // batch is already running.
    bool _inBatch = false;
};

} // namespace profile
