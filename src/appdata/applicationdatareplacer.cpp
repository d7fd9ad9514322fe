/*
 * Replaces the live databases and settings file with exported ones, installs 3D assets, and builds
 * the operator's report. A table keyed by the end of a path decides what the file is and supplies
 * its checks and texts. Callers filter their paths with usablePaths, call keepPrevious before
 * resetting a store, pass those targets to setKept, and then run startImport. Databases are built
 * and checked beside the live file and renamed over it, so a failure before the rename leaves it
 * as it was. A kept target that was not replaced gets its previous file back.
 */
#include "appdata/applicationdatareplacer.h"

#include "appdata/databasefile.h"
#include "appdata/exchangelog.h"
#include "core/compressor.h"
#include "core/freespace.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "core/storefiles.h"
#include "core/userrole.h"
#include "material/materialdatabase.h"
#include "parameter/parameterdatabase.h"
#include "profile/profiledatabase.h"
#include "tool/tooldatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace {

using Target = ApplicationDataReplacer::Target;

// The fixed texts, the store's table and its judgement of schema versions
// of one target.
struct TargetTexts
{
    Target target;
    // Compared with the end of the whole path, so "/media/export_ToolDb" counts as a ToolDb and
    // "ToolDb.bak" does not. The log also uses it as the target's name.
    const char *ending;
    // This and the two functions below are null for the settings and the assets. refusalOf uses
    // them without a test, so only targets that pass isDatabase may get there.
    const char *table;
    SchemaFit (*fit)(int version);
    SchemaTables (*schema)(int version);
    // Null for the assets, which is why importPaths tests it before logging.
    const char *startLog;
    // Kept untranslated; tr() looks it up when the report is written, so the text follows the
    // language in use at that moment.
    const char *succeeded;
    const char *succeededLog;
    const char *failed;
    const char *failedLog;
};

// The single list of what can be imported. A new database target needs an entry here and a case in
// both livePath and isDatabase. No ending is the tail of another, so the order of the entries does
// not affect which one matches.
const QList<TargetTexts> &targets()
{
    static const QList<TargetTexts> texts = {
        {Target::ParameterDb, "ParameterDb", "PARAMETERS", &ParameterDatabase::schemaFit, &ParameterDatabase::schemaOf,
         "Started to import ParameterDb.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Parameter database imported successfully."),
         "Replaced ParameterDb with imported file.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Parameter import failed."),
         "Could not replace ParameterDb with imported file."},
        {Target::Settings, "pavrik.ini", nullptr, nullptr, nullptr, "Started to import settings.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Settings imported successfully."),
         "Replaced pavrik.ini with imported file.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Settings import failed."),
         "Could not replace pavrik.ini with imported file."},
        {Target::ToolDb, "ToolDb", "TOOLS", &tool::ToolDatabase::schemaFit, &tool::ToolDatabase::schemaOf,
         "Started to import ToolDB.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Tool database imported successfully."),
         "Replaced ToolDb with imported file.", QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Tool import failed."),
         "Could not replace ToolDb with imported file."},
        {Target::MaterialDb, "MaterialDb", "MATERIALS", &MaterialDatabase::schemaFit, &MaterialDatabase::schemaOf,
         "Started to import MaterialDB.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Material database imported successfully."),
         "Replaced MaterialDB with imported file.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Material import failed."),
         "Could not replaced MaterialDb with imported file."},
        {Target::ProfileDb, "ProfileDb", "PROFILES", &profile::ProfileDatabase::schemaFit,
         &profile::ProfileDatabase::schemaOf, "Started to import ProfileDB.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Profile database imported successfully."),
         "Replaced ProfileDB with imported file.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Profile import failed."),
         "Could not replace ProfileDB with imported file."},
        {Target::Assets, "machine_3d_assets.zip", nullptr, nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Machine 3D assets imported successfully."),
         "Updated machine 3D assets with imported files.",
         QT_TRANSLATE_NOOP("ApplicationDataReplacer", "Machine 3D assets import failed."),
         "Could not update machine 3D assets with imported files."},
    };
    return texts;
}

// Null for Target::None, which has no entry. The callers dereference the result at once, so they
// must have ruled None out before.
const TargetTexts *textsOf(Target target)
{
    for (const TargetTexts &texts : targets())
        if (texts.target == target)
            return &texts;
    return nullptr;
}

// The settings' getters speak of directories, but the value is used as the path of the database
// file itself: replaceDatabase takes its parent folder and renames a file onto it. Targets other
// than the four databases give an empty string.
QString livePath(Target target)
{
    const PavrikSettings settings;
    switch (target) {
    case Target::ParameterDb:
        return settings.databaseParameterDirectory();
    case Target::ToolDb:
        return settings.databaseToolDirectory();
    case Target::MaterialDb:
        return settings.databaseMaterialDirectory();
    case Target::ProfileDb:
        return settings.databaseProfileDirectory();
    default:
        return QString();
    }
}

// Guards the calls that need a live path, a table name and the schema functions, which the
// settings and the assets do not have.
bool isDatabase(Target target)
{
    return target == Target::ParameterDb || target == Target::ToolDb || target == Target::MaterialDb
           || target == Target::ProfileDb;
}

// The class's own tr() is used because the table's texts are marked for translation under that
// class's context; another context would not find them.
QString failureLine(const TargetTexts &texts)
{
    return ApplicationDataReplacer::tr(texts.failed) + QLatin1Char('\n');
}

// Why the file cannot take the place of the target's database: for the log,
// and, where the failure line alone would not tell the operator, a line of
// its own below it. Both empty when it can.
struct Refusal
{
    // A text here is what marks a refusal; callers test this field and not the other, since a
    // damaged file is refused with an empty operator line.
    QString log;
    QString line;
};

// The first objection found is the one returned. The order matters: the version is read only from
// a file that passed the damage check, and the expected tables can be looked up only once the
// version is known and accepted.
Refusal refusalOf(const QString &path, const TargetTexts &texts)
{
    const QString damage = databasefile::check(path, QLatin1String(texts.table));
    if (!damage.isEmpty())
        return {damage, QString()};
    // The store would refuse it when it opens it, and the program with it.
    const int version = databasefile::schemaVersion(path);
    if (version < 0)
        return {QStringLiteral("its schema version cannot be read"), QString()};
    switch (texts.fit(version)) {
    case SchemaFit::Opens:
        break;
    case SchemaFit::Newer:
        return {QStringLiteral("its schema version %1 is newer than this program reads").arg(version),
                ApplicationDataReplacer::tr("The file comes from a newer program version, which this version cannot "
                                            "read.")};
    case SchemaFit::Older:
        return {QStringLiteral("its schema version %1 is older than any this program updates").arg(version),
                ApplicationDataReplacer::tr("The file comes from a program version too old to be updated by this "
                                            "one.")};
    }
    // The store would read empty names or no points from what is missing,
    // and could not save into it.
    const databasefile::Missing missing = databasefile::missingOf(path, texts.schema(version));
    // A missing table comes with an empty column name, a missing column with both names filled.
    // The expected schema is that of the file's own version, so an older file that the store
    // accepts is not blamed for columns that came later.
    if (!missing.table.isEmpty() && missing.column.isEmpty())
        return {QStringLiteral("its schema version %1 has no table %2").arg(version).arg(missing.table),
                ApplicationDataReplacer::tr("The file is incomplete: it lacks the table %1.").arg(missing.table)};
    if (!missing.column.isEmpty())
        return {QStringLiteral("its table %1 of schema version %2 has no column %3")
                    .arg(missing.table)
                    .arg(version)
                    .arg(missing.column),
                ApplicationDataReplacer::tr("The file is incomplete: its table %1 lacks the column %2.")
                    .arg(missing.table, missing.column)};
    // The program never makes any: they would act on the operator's data
    // at the next save.
    const QStringList active = databasefile::activeObjects(path);
    if (!active.isEmpty())
        return {QStringLiteral("it holds ") + active.join(QStringLiteral(", ")),
                ApplicationDataReplacer::tr("The file holds database triggers or views, which would change the data "
                                            "by themselves.")};
    return {};
}

// The bytes an import of the file takes: the file and what SQLite keeps of
// its content beside it.
qint64 wholeSize(const QString &path)
{
    // A file of 40 MB with a "-wal" of 8 MB beside it counts as 48 MB. Side files that do not
    // exist add nothing.
    qint64 size = QFileInfo(path).size();
    for (const char *side : {"-wal", "-journal"}) {
        const QFileInfo info(path + QLatin1String(side));
        if (info.isFile())
            size += info.size();
    }
    return size;
}

// Copies the live database aside to its previous file through a part file,
// so that a copy cut short leaves the last previous file as it was. Never
// over previous data that a cut-short run left and the start could not put
// back.
bool copyAside(const QString &live)
{
    const QString previous = storefiles::previousPath(live);
    // The mark means that the previous file may be the only copy of the operator's data, while the
    // live file may already hold reset content. Copying now would overwrite the good data with
    // that content.
    if (QFileInfo::exists(storefiles::pendingPath(live))) {
        exchangelog::warning(QStringLiteral("The previous file ") + previous
                             + QStringLiteral(" still holds the data of a run cut short; it is not replaced."));
        return false;
    }
    const QString staged = storefiles::partPath(previous);
    // Clears what an earlier copy cut short may have left under the same name.
    QFile::remove(staged);
    if (!databasefile::backup(live, staged)) {
        QFile::remove(staged + QStringLiteral("-journal"));
        return false;
    }
    // Narrowed before the rename, so the previous file never appears under its final name with
    // wider permissions.
    QFile::setPermissions(staged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // std::rename replaces an existing file in one step on POSIX systems, whereas QFile::rename
    // refuses when the target exists. The part file lies in the same folder, as a rename cannot
    // cross file systems.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(previous).constData()) != 0) {
        QFile::remove(staged);
        return false;
    }
    return true;
}

// Rounds up to whole megabytes, so a small file never shows as 0: 1 byte gives 1, 1048576 bytes
// give 1, 1048577 bytes give 2. Only 0 bytes give 0.
QString megabytes(qint64 bytes)
{
    return QLocale().toString((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// The given file beside the live one under a temporary name, made whole
// there (its write-ahead log included), checked there and renamed over the
// live file in one step: the store never sees half a file, and the live file
// stays when anything before the rename fails. The live file is copied
// aside just before, unless the caller did so before it reset the store (the
// copy aside would then hold only the reset content); the caller's copy
// stops standing in for the data once the replacement is in place.
bool replaceDatabase(const QString &source, const QString &live, const TargetTexts &texts, bool keptAlready,
                     QString &reason)
{
    const QString folder = QFileInfo(live).absolutePath();
    if (!QDir().mkpath(folder)) {
        exchangelog::warning(QStringLiteral("The database folder ") + folder + QStringLiteral(" cannot be made."));
        return false;
    }
    // Includes the write-ahead log, because copyWhole brings its content along.
    const qint64 size = wholeSize(source);
    // Asked before anything is written. The new copy and the live file exist side by side until
    // the rename, so the room the live file takes cannot be counted as free.
    if (!utils::FreeSpace::leavesMargin(folder, size)) {
        // Read again only for the messages; a negative figure is shown to the operator as 0.
        const qint64 free = utils::FreeSpace::available(folder);
        exchangelog::warning(QStringLiteral("The file ") + source + QStringLiteral(" is not copied: ")
                             + QString::number(size) + QStringLiteral(" bytes would leave less than ")
                             + QString::number(utils::FreeSpace::Margin) + QStringLiteral(" of ")
                             + QString::number(free) + QStringLiteral(" free beside ") + live + QLatin1Char('.'));
        reason = ApplicationDataReplacer::tr("The file needs %1 MB on the panel's disk, which has %2 MB free: too "
                                             "little would be left for the program's data.")
                     .arg(megabytes(size), megabytes(std::max<qint64>(free, 0)));
        return false;
    }
    QString staged;
    {
        // Used only to find an unused name: the object deletes its file at the end of this block.
        // The name lies beside the live file so that the later rename stays within one file
        // system.
        QTemporaryFile name(live + QStringLiteral(".import-XXXXXX"));
        if (!name.open()) {
            exchangelog::warning(QStringLiteral("Nothing can be written beside ") + live + QLatin1Char('.'));
            return false;
        }
        staged = name.fileName();
    }
    // The temporary name is free again; the copy takes it.
    const QString copied = databasefile::copyWhole(source, staged);
    // An empty text means the copy succeeded; otherwise it says what went wrong, which goes to the
    // log while the operator sees the plain failure line.
    if (!copied.isEmpty()) {
        exchangelog::warning(QStringLiteral("The file ") + source + QStringLiteral(" could not be copied beside ")
                             + live + QStringLiteral(": ") + copied);
        return false;
    }
    // The copy is judged and not the source, because these are the very bytes that will be renamed
    // into place. The earlier check in usablePaths looked at a different copy and cannot stand in
    // for this one.
    const Refusal refusal = refusalOf(staged, texts);
    if (!refusal.log.isEmpty()) {
        exchangelog::warning(QStringLiteral("The file ") + source + QStringLiteral(" cannot replace the ")
                             + QLatin1String(texts.ending) + QStringLiteral(": ") + refusal.log);
        reason = refusal.line;
        QFile::remove(staged);
        return false;
    }
    // Without a live file there is nothing to keep, so a first import goes on without a copy
    // aside. This comes after the checks so that a refused file does not cost the previous file
    // its content.
    if (!keptAlready && QFileInfo::exists(live) && !copyAside(live)) {
        exchangelog::warning(QStringLiteral("The database ") + live + QStringLiteral(" could not be copied aside."));
        QFile::remove(staged);
        return false;
    }
    // Set while the file still has its temporary name, so the live database never shows up with
    // the permissions the copy was made with.
    QFile::setPermissions(staged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The step that makes the import count. Each exit before it leaves the live file untouched.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(live).constData()) != 0) {
        exchangelog::warning(QStringLiteral("The copy could not take the place of ") + live + QLatin1Char('.'));
        QFile::remove(staged);
        return false;
    }
    // The mark goes only after the rename. In the opposite order, a run cut short between the two
    // would leave a reset store with nothing to tell the next start to put the copy back. The
    // previous file itself stays.
    if (keptAlready)
        QFile::remove(storefiles::pendingPath(live));
    return true;
}

// Unpacks into a private folder first; only plain files below the archive's
// top-level "assets" folder move on into the assets folder. An archive that
// would fill the disk is refused with the line that tells the operator why.
bool installAssets(const QString &archive, QString &reason)
{
    const QString assets = PavrikSettings().assetsDirectory();
    if (!QDir().mkpath(assets)) {
        exchangelog::warning(QStringLiteral("The assets folder ") + assets + QStringLiteral(" cannot be made."));
        return false;
    }
    // Done before unpacking, so that the room held by folders left behind is free again when the
    // archive needs it.
    ApplicationDataReplacer::removeLeftAssetFolders();
    // Placed beside the assets folder and not in it: for "/data/assets" it is
    // "/data/.assets-import-" and six characters. That keeps half-unpacked files out of the assets
    // while single files can still be renamed across. The pattern in removeLeftAssetFolders must
    // match this name.
    utils::PrivateFolder unpacked(QFileInfo(assets).absolutePath() + QStringLiteral("/.assets-import-XXXXXX"),
                                  utils::PrivateFolder::Naming::Unique);
    if (!unpacked.isValid()) {
        exchangelog::warning(QStringLiteral("No private folder for the 3D assets can be made beside ") + assets
                   + QLatin1Char('.'));
        return false;
    }
    utils::Compressor compressor;
    // Only lack of room and an archive larger than it declares give the operator a reason; other
    // failures show in the log alone.
    if (!compressor.decompress(archive, unpacked.path())) {
        exchangelog::warning(QStringLiteral("The archive ") + archive + QStringLiteral(" could not be unpacked."));
        if (compressor.problem() == utils::Compressor::Problem::NoSpace)
            reason = ApplicationDataReplacer::tr("The archive needs %1 MB on the panel's disk, which has %2 MB free: "
                                                 "too little would be left for the program's data.")
                         .arg(megabytes(compressor.listedBytes()), megabytes(compressor.freeBytes()));
        else if (compressor.problem() == utils::Compressor::Problem::LargerThanListed)
            reason = ApplicationDataReplacer::tr("The archive unpacks to more than it declares.");
        return false;
    }

    const QDir root(unpacked.path());
    const QString top = unpacked.path() + QStringLiteral("/assets");
    // Turns false when an asset could not be put in its place. Entries that are left out do not
    // touch it, so an archive with a stray readme can still succeed.
    bool moved = true;
    int files = 0;
    QStringList leftOutFolders;
    // Hidden and system entries are listed too, so that they are either installed or reported.
    // Links to folders are not followed, as the iterator does that only when asked.
    QDirIterator it(unpacked.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const QString relative = root.relativeFilePath(entry.filePath());
        // The slash keeps out names that merely begin alike, such as "assets2/arm.stl".
        const bool belowTop = entry.filePath().startsWith(top + QLatin1Char('/'));
        // Real folders are only walked through. They are made at the target when a file needs
        // them, so empty folders of the archive are not installed.
        if (entry.isDir() && !entry.isSymLink() && (belowTop || entry.filePath() == top))
            continue;
        // A left-out folder is reported once, not with each of its entries.
        const bool inLeftOutFolder = std::any_of(leftOutFolders.cbegin(), leftOutFolders.cend(),
                                                 [&relative](const QString &folder) {
                                                     return relative.startsWith(folder + QLatin1Char('/'));
                                                 });
        if (inLeftOutFolder)
            continue;
        // Takes out entries outside "assets", links, and anything that is no regular file. A
        // folder among them is remembered, so that "docs" is logged and "docs/a.txt" after it is
        // passed over silently.
        if (!belowTop || entry.isSymLink() || !entry.isFile()) {
            if (entry.isDir())
                leftOutFolders.append(relative);
            exchangelog::warning(QStringLiteral("The archive entry ") + relative
                       + QStringLiteral(" is not a file below its assets folder; it is left out."));
            continue;
        }
        // Cuts the unpack folder and "assets" off the front:
        // "/data/.assets-import-Ab12Cd/assets/arm/base.stl" leaves "/arm/base.stl", which becomes
        // "/data/assets/arm/base.stl".
        const QString target = assets + entry.filePath().mid(top.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // A rename would put the file in place of the link itself, and it cannot replace a folder.
        // The entry is skipped and the import counts as failed, but the remaining files are still
        // installed.
        if (QFileInfo(target).isSymLink() || QFileInfo(target).isDir()) {
            exchangelog::warning(QStringLiteral("The asset ") + target + QStringLiteral(" is no plain file; it is kept."));
            moved = false;
            continue;
        }
        // Each file is replaced in one step, the set as a whole is not: files moved before a
        // failure stay, and so do installed assets that the archive does not contain.
        if (std::rename(QFile::encodeName(entry.filePath()).constData(), QFile::encodeName(target).constData())
            != 0) {
            exchangelog::warning(QStringLiteral("The asset ") + target + QStringLiteral(" could not be replaced."));
            moved = false;
            continue;
        }
        ++files;
    }
    exchangelog::info(QString::number(files) + QStringLiteral(" 3D asset files installed."));
    // One file that could not be placed makes the whole import a failure, even if the others are
    // installed. An archive with nothing usable below "assets" fails as well.
    return moved && files > 0;
}

// The refusal of the file as the import would find it, judged on a whole
// private copy (a file in write-ahead mode holds its newest changes beside
// it). Without the room for that copy nothing is refused here: the import
// itself finds the disk too full.
Refusal earlyRefusalOf(const QString &path, const TargetTexts &texts)
{
    // What is no file cannot be copied, so the path is judged as it stands.
    if (!QFileInfo(path).isFile())
        return refusalOf(path, texts);
    // The folder and the copy in it are deleted when this function returns.
    QTemporaryDir folder;
    if (!folder.isValid() || !utils::FreeSpace::leavesMargin(folder.path(), wholeSize(path)))
        return {};
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    const QString copied = databasefile::copyWhole(path, copy);
    // A file that cannot be copied whole could not be imported either, so this counts as a
    // refusal, with the cause in the log only.
    if (!copied.isEmpty())
        return {copied, QString()};
    return refusalOf(copy, texts);
}

// The line below a kept target's failure line, once its previous file is
// back or could not be brought back.
QString putBack(Target target)
{
    // The return value is only the second line of the report; the failure line above it comes from
    // the caller. On success the previous file has been moved, so no copy remains under its old
    // name.
    if (ApplicationDataReplacer::restorePrevious(livePath(target)))
        return ApplicationDataReplacer::tr("The previous data were kept.") + QLatin1Char('\n');
    exchangelog::warning(QStringLiteral("The previous file of ") + livePath(target)
                         + QStringLiteral(" could not be moved back; the store holds its shipped content."));
    return ApplicationDataReplacer::tr("The previous data could not be put back: the data shipped with the program "
                                       "are in use.")
           + QLatin1Char('\n');
}

} // namespace

struct ApplicationDataReplacer::Impl
{
    const DataProviders &_providers;
    QList<QString> _paths;
    // Only ever appended to, so a second startImport returns the text of the first one as well.
    QString _report;
    // Good for one run: startImport empties it.
    QList<Target> _kept;
};

ApplicationDataReplacer::ApplicationDataReplacer(const DataProviders &providers, const QList<QString> &paths)
    : _d(new Impl{providers, paths, {}, {}})
{}

// Replaces the list given before. Each target should be listed once, because importPaths takes out
// one entry per replaced database: a second entry would still be pending afterwards and bring the
// old file back over the new one.
void ApplicationDataReplacer::setKept(const QList<Target> &kept)
{
    _d->_kept = kept;
}

// Defined here, where Impl is complete; std::unique_ptr cannot delete a type that is only
// declared, as it is in the header.
ApplicationDataReplacer::~ApplicationDataReplacer() = default;

ApplicationDataReplacer::Target ApplicationDataReplacer::targetOf(const QString &path)
{
    // The case counts except for the archive: "MACHINE_3D_ASSETS.ZIP" is recognised, "tooldb" is
    // not and gives None.
    for (const TargetTexts &texts : targets()) {
        const Qt::CaseSensitivity sensitivity =
            texts.target == Target::Assets ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (path.endsWith(QLatin1String(texts.ending), sensitivity))
            return texts.target;
    }
    return Target::None;
}

bool ApplicationDataReplacer::roleAllowsImport()
{
    const int role = PavrikSettings().role();
    return role == dx_core::UserRole::SUPERVISOR || role == dx_core::UserRole::DEVELOPER;
}

QList<QString> ApplicationDataReplacer::usablePaths(const QList<QString> &paths, QString &report)
{
    QList<QString> usable;
    for (const QString &path : paths) {
        const Target target = targetOf(path);
        // Only databases are judged here. Settings, assets and unrecognised paths stay in the
        // list; importPaths handles the first two and skips the last.
        if (isDatabase(target)) {
            const TargetTexts &texts = *textsOf(target);
            const Refusal refusal = earlyRefusalOf(path, texts);
            if (!refusal.log.isEmpty()) {
                exchangelog::warning(QStringLiteral("The file ") + path + QStringLiteral(" cannot replace the ")
                           + QLatin1String(texts.ending) + QStringLiteral(": ") + refusal.log);
                report += failureLine(texts);
                if (!refusal.line.isEmpty())
                    report += refusal.line + QLatin1Char('\n');
                continue;
            }
        }
        usable.append(path);
    }
    return usable;
}

bool ApplicationDataReplacer::keepPrevious(const QString &path, QString &report)
{
    const Target target = targetOf(path);
    // True here means only that nothing stands in the way of the import. No copy was made, so such
    // a target does not belong in the list for setKept.
    if (!isDatabase(target))
        return true;
    const QString live = livePath(target);
    const QString previous = previousPath(live);
    // The pending mark makes the next start put the copy back should the run
    // be cut short after the reset; so it stands before the reset does.
    if (copyAside(live)) {
        // The mark stays empty, as copyAside looks only at whether it exists. If it cannot be
        // written, the method reports failure although the copy was made, because a reset without
        // the mark would not be undone after a run cut short.
        QFile mark(storefiles::pendingPath(live));
        if (mark.open(QIODevice::WriteOnly) && mark.flush()) {
            exchangelog::info(QStringLiteral("The database ") + live
                              + QStringLiteral(" was copied aside before its store is reset for the import."));
            return true;
        }
    }
    const TargetTexts &texts = *textsOf(target);
    exchangelog::warning(QStringLiteral("The ") + QLatin1String(texts.ending)
                         + QStringLiteral(" is not imported: the live database could not be copied aside to ")
                         + previous + QLatin1Char('.'));
    report += failureLine(texts)
              + tr("The data in use could not be copied aside first, so nothing was replaced.") + QLatin1Char('\n');
    return false;
}

void ApplicationDataReplacer::removeLeftAssetFolders()
{
    // Anchored at both ends and limited to six characters, the form of the names installAssets
    // makes, so that other folders beside the assets are not matched.
    static const QRegularExpression unpackFolder(QStringLiteral("^\\.assets-import-[A-Za-z0-9]{6}$"));
    const QString folder = QFileInfo(PavrikSettings().assetsDirectory()).absolutePath();
    for (const QString &name : utils::PrivateFolder::removeAbandoned(folder, unpackFolder))
        exchangelog::info(QStringLiteral("Removed the 3D asset folder ") + folder + QLatin1Char('/') + name
                          + QStringLiteral(" that an import cut short left behind."));
}

QString ApplicationDataReplacer::previousPath(const QString &livePath)
{
    return storefiles::previousPath(livePath);
}

bool ApplicationDataReplacer::restorePrevious(const QString &livePath)
{
    const QString previous = previousPath(livePath);
    // A link is refused because the rename would move the link itself into the place of the
    // database.
    if (!QFileInfo(previous).isFile() || QFileInfo(previous).isSymLink())
        return false;
    if (std::rename(QFile::encodeName(previous).constData(), QFile::encodeName(livePath).constData()) != 0)
        return false;
    // Cleared only after the rename, so that a failed attempt keeps its mark and the data can
    // still be put back later.
    QFile::remove(storefiles::pendingPath(livePath));
    exchangelog::warning(QStringLiteral("The database ") + livePath + QStringLiteral(" got its previous file back."));
    return true;
}

QString ApplicationDataReplacer::startImport()
{
    exchangelog::info(QStringLiteral("Started to import application data."));
    // Each kept database goes back unless this run replaces it.
    QList<Target> pending;
    // The swap empties the stored list, so a later run does not put back files that this one has
    // already dealt with.
    pending.swap(_d->_kept);
    // Read now, not when the page asked: the role may have changed meanwhile.
    if (!roleAllowsImport()) {
        // The list of kept databases is left whole on this path, so the loop below puts each of
        // them back.
        exchangelog::warning(QStringLiteral("Application data not imported: the role may not replace it."));
        _d->_report += tr("Only a supervisor or a developer may import application data.") + QLatin1Char('\n');
    } else {
        importPaths(pending);
    }
    // What is left are kept targets that no path in the list reached, or all of them when the role
    // was refused. importPaths wrote nothing for these, so their failure line is added here.
    for (const Target target : qAsConst(pending)) {
        const TargetTexts &texts = *textsOf(target);
        _d->_report += failureLine(texts) + putBack(target);
        exchangelog::info(QLatin1String(texts.failedLog));
    }
    exchangelog::info(QStringLiteral("Finished importing application data."));
    return _d->_report;
}

void ApplicationDataReplacer::importPaths(QList<Target> &pending)
{
    for (const QString &path : qAsConst(_d->_paths)) {
        const Target target = targetOf(path);
        // Unrecognised paths leave no trace in the report or the log.
        if (target == Target::None)
            continue;
        const TargetTexts &texts = *textsOf(target);
        if (texts.startLog)
            exchangelog::info(QLatin1String(texts.startLog));
        bool imported = false;
        QString reason;
        if (isDatabase(target)) {
            // With two files for one kept target, the first is told that a copy exists. By the
            // second the target has left pending, so replaceDatabase copies the then live database
            // aside itself.
            imported = replaceDatabase(path, livePath(target), texts, pending.contains(target), reason);
        } else if (target == Target::Settings) {
            // The core's checked import keeps this installation's passwords,
            // secure storage and machine-local keys.
            PavrikSettings settings;
            QString reason;
            imported = settings.importIniFile(path, &reason);
            if (!imported)
                exchangelog::warning(QStringLiteral("Settings not imported: ") + reason);
        } else {
            imported = installAssets(path, reason);
        }
        _d->_report += tr(imported ? texts.succeeded : texts.failed) + QLatin1Char('\n');
        if (!reason.isEmpty())
            _d->_report += reason + QLatin1Char('\n');
        if (target == Target::Assets)
            _d->_report += QLatin1Char('\n');
        exchangelog::info(QLatin1String(imported ? texts.succeededLog : texts.failedLog));
        // removeOne must come first: it takes the target out on success too. If the result were
        // tested first, a replaced database would stay pending and startImport would put the old
        // file back over it.
        if (pending.removeOne(target) && !imported)
            _d->_report += putBack(target);
    }
}
