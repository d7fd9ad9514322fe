#include "appdata/applicationdataexporter.h"

#include "appdata/databasefile.h"
#include "appdata/exchangelog.h"
#include "core/compressor.h"
#include "core/linkfreefolder.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "core/systemdirectorymanager.h"
#include "material/materialexporter.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profileexporter.h"
#include "profile/profileprovider.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>

namespace {


// The fixed texts of one category. The report lines are translated where
// they are used; these are their sources.
struct CategoryTexts
{
    const char *subFolder;
    const char *succeeded;
    const char *succeededLog;
    const char *failed;
    const char *copyFailedLog;
    const char *folderFailedLog;
};

const std::array<CategoryTexts, ApplicationDataExporter::CategoryCount> &categoryTexts()
{
    static const std::array<CategoryTexts, ApplicationDataExporter::CategoryCount> texts = {{
        {"Parameters", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Parameter exported successfully."),
         "Finished to export parameters successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Parameter export failed."), "ParameterDb could not be copied.",
         "Parameter folder could not be created."},
        {"Settings", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Settings exported successfully."),
         "Finished to export settings successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Settings export failed."), "Settings could not be copied.",
         "Settings folder could not be created."},
        {"Logfile", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Logfile exported successfully."),
         "Finished to export logfiles successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Logfile export failed."), "Logfile could not be copied.",
         "Logfile folder could not be created."},
        {"Tools", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Tools exported successfully."),
         "Finished to export tools successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Tools export failed."), "ToolDb could not be copied.",
         "Tools folder could not be created."},
        {"Materials", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Materials exported successfully."),
         "Finished to export materials successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Materials export failed."), "MaterialDb could not be copied.",
         "Material folder could not be created."},
        {"Profiles", QT_TRANSLATE_NOOP("ApplicationDataExporter", "Profiles exported successfully."),
         "Finished to export profiles successfully.",
         QT_TRANSLATE_NOOP("ApplicationDataExporter", "Profiles export failed."), "ProfileDb could not be copied.",
         "Profile folder could not be created."},
    }};
    return texts;
}

// A whole number in full ("1234567", never "1.23457e+06"), others as short
// as they are exact.
QString numberInName(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

// Every key of a copy that opens something: the role passwords, their
// hashes and the secure storage's password, key and IVs.
bool isSecretKey(const QString &key)
{
    return key.contains(QLatin1String("PWD"), Qt::CaseInsensitive)
           || key.contains(QLatin1String("SECURESTORAGE"), Qt::CaseInsensitive);
}

bool isBelow(const QString &path, const QString &folder)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty())
        return false;
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

const QString StagingPrefix = QStringLiteral("tmpExportFolder-");
const QString PackingPrefix = QStringLiteral("tmpExportArchive-");

// A staging or packing folder's name: its prefix and six letters or digits.
bool isLeftoverName(const QString &name)
{
    for (const QString &prefix : {StagingPrefix, PackingPrefix}) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        return std::all_of(name.cbegin() + prefix.size(), name.cend(),
                           [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
    }
    return false;
}

// What an export cut short (a kill, a power cut, a pulled stick) left in the
// target: its staging folder with the copies of the stores and settings, and
// its packing folder with a part of an archive. Nothing else goes: no other
// name, no link of such a name, nothing a link leads to.
void removeExportLeftovers(const utils::LinkFreeFolder &target)
{
    const QStringList names =
        QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = target.path() + QLatin1Char('/') + name;
        if (!isLeftoverName(name) || target.isLink(name) || !utils::LinkFreeFolder(path).isOpen())
            continue;
        if (QDir(path).removeRecursively())
            exchangelog::info(QStringLiteral("Folder '") + path + QStringLiteral("' left by an earlier export removed."));
        else
            exchangelog::warning(QStringLiteral("Folder '") + path
                                 + QStringLiteral("' left by an earlier export could not be removed."));
    }
}

enum class Packed { Written, IsLink, Failed };

// Packs the staged folder into the archive in the target folder. zip, when
// it is done, writes through a link it finds under the archive's name, and
// the folder is a stick or a network folder where one may stand or appear
// meanwhile. The archive is packed in a private folder made in the target
// instead and renamed over the name through the folders' handles: a link
// there beforehand is refused, one put there meanwhile is replaced, never
// followed, and the name holds a whole archive or nothing.
Packed packArchive(const QString &stagingPath, const utils::LinkFreeFolder &target, const QString &archiveName)
{
    const QString packingName = target.makeFolder(PackingPrefix);
    if (packingName.isEmpty())
        return Packed::Failed;
    const QString packingPath = target.path() + QLatin1Char('/') + packingName;
    const auto removePacking = [&packingPath] { QDir(packingPath).removeRecursively(); };
    const utils::LinkFreeFolder packing(packingPath);
    utils::Compressor compressor;
    if (!packing.isOpen() || !compressor.compress(stagingPath, packingPath + QLatin1Char('/') + archiveName)) {
        removePacking();
        return Packed::Failed;
    }
    // Looked at now, after packing, not when the name was made.
    if (target.isLink(archiveName)) {
        removePacking();
        return Packed::IsLink;
    }
    const bool moved = target.moveHere(packing, archiveName, archiveName);
    removePacking();
    return moved ? Packed::Written : Packed::Failed;
}

} // namespace

struct ApplicationDataExporter::Impl
{
    const DataProviders &_providers;
    QString _target;
    QList<bool> _flags;
    QList<QString> _names;
    QString _report;
    QString _archive;

    bool exportDatabase(const QString &source, const QString &subFolder, const QString &name) const;
    bool exportSettings(const QString &subFolder, const QString &name) const;
    bool exportLogfiles(const QString &subFolder, const QString &name) const;
    void exportMaterials(const QString &subFolder) const;
    void exportProfiles(const QString &subFolder) const;
    double parameterValue(double number) const;
};

ApplicationDataExporter::ApplicationDataExporter(const DataProviders &providers, QString targetFolder,
                                                 QList<bool> flags, QList<QString> names)
    : _d(new Impl{providers, std::move(targetFolder), std::move(flags), std::move(names), {}, {}})
{
    while (_d->_flags.size() < CategoryCount)
        _d->_flags.append(false);
    while (_d->_names.size() < CategoryCount)
        _d->_names.append(QString());
}

ApplicationDataExporter::~ApplicationDataExporter() = default;

QString ApplicationDataExporter::archivePath() const
{
    return _d->_archive;
}

QString ApplicationDataExporter::archiveName(int machineType, double machineLength, double machineNumber,
                                             const QDateTime &time)
{
    return QStringLiteral("TORVANEK-EXPORT-") + machine::MachineGlobal::machineTypeToString(machineType)
           + QLatin1Char('-') + numberInName(machineLength) + QLatin1Char('-') + numberInName(machineNumber)
           + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".zip");
}

QString ApplicationDataExporter::startExport()
{
    exchangelog::info(QStringLiteral("Started to export application data."));
    _d->_report.clear();
    _d->_archive.clear();
    const PavrikSettings settings;

    // The target is entered from the root of the file system down, never
    // through a link: on a stick or a network share a link anywhere in its
    // path could lead the copies and the archive elsewhere. Staging and
    // archive are made in the folder so entered.
    const QString stagingBase = _d->_target + QStringLiteral("/tmpExportFolder");
    const utils::LinkFreeFolder target(_d->_target);
    removeExportLeftovers(target);
    // A staging folder of this export's own, readable only by this user: a
    // leftover of an earlier export never blocks, and nobody else sees the
    // copies before they are packed.
    const QString stagingName = target.makeFolder(StagingPrefix);
    if (stagingName.isEmpty()) {
        _d->_report = QStringLiteral("Export directory '") + stagingBase + QStringLiteral("' could not be created.");
        exchangelog::warning(_d->_report);
        if (target.state() == utils::LinkFreeFolder::State::LinkInPath) {
            exchangelog::warning(QStringLiteral("A folder of the path '") + _d->_target + QStringLiteral("' is a link."));
            _d->_report += QLatin1Char('\n')
                           + tr("Folder '%1' is reached through a link; nothing was exported.")
                                 .arg(QDir::toNativeSeparators(_d->_target));
        }
        return _d->_report;
    }
    const QString stagingPath = target.path() + QLatin1Char('/') + stagingName;
    QDir stagingDir(stagingPath);

    const QStringList databases = {settings.databaseParameterDirectory(), QString(), QString(),
                                   settings.databaseToolDirectory(), settings.databaseMaterialDirectory(),
                                   settings.databaseProfileDirectory()};
    for (int category = 0; category < CategoryCount; ++category) {
        if (!_d->_flags.at(category))
            continue;
        const CategoryTexts &texts = categoryTexts()[std::size_t(category)];
        const QString subFolder = stagingPath + QLatin1Char('/') + QLatin1String(texts.subFolder);
        bool exported = false;
        if (!stagingDir.mkdir(QLatin1String(texts.subFolder))) {
            exchangelog::info(QLatin1String(texts.folderFailedLog));
        } else {
            const QString &name = _d->_names.at(category);
            switch (category) {
            case Settings:
                exported = _d->exportSettings(subFolder, name);
                break;
            case Logfile:
                exported = _d->exportLogfiles(subFolder, name);
                break;
            default:
                exported = _d->exportDatabase(databases.at(category), subFolder, name);
                break;
            }
            if (!exported)
                exchangelog::info(QLatin1String(texts.copyFailedLog));
        }
        if (exported) {
            exchangelog::info(QLatin1String(texts.succeededLog));
            if (category == Materials)
                _d->exportMaterials(subFolder);
            else if (category == Profiles)
                _d->exportProfiles(subFolder);
        }
        _d->_report += tr(exported ? texts.succeeded : texts.failed) + QLatin1Char('\n');
    }

    const QStringList staged = stagingDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (staged.isEmpty())
        exchangelog::info(QStringLiteral("No files got copied into tmp folder."));
    for (const QString &entry : staged)
        exchangelog::info(entry + QStringLiteral(" got copied into tmp folder"));

    const QString name = archiveName(int(_d->parameterValue(904)), _d->parameterValue(907),
                                     _d->parameterValue(908), QDateTime::currentDateTime());
    const QString archive = _d->_target + QLatin1Char('/') + name;
    // zip would add to an archive that is already there; it packs a new one,
    // which replaces an archive of the same second.
    switch (packArchive(stagingPath, target, name)) {
    case Packed::Written:
        _d->_archive = archive;
        exchangelog::info(QStringLiteral("Archive ") + archive + QStringLiteral(" written."));
        break;
    case Packed::IsLink:
        _d->_report += tr("Failed to create archive!") + QLatin1Char('\n')
                       + tr("File '%1' is a link and was not overwritten!").arg(QDir::toNativeSeparators(archive))
                       + QLatin1Char('\n');
        exchangelog::warning(QStringLiteral("Archive ") + archive
                             + QStringLiteral(" not written: a link stands under its name."));
        break;
    case Packed::Failed:
        _d->_report += tr("Failed to create archive!") + QLatin1Char('\n');
        exchangelog::warning(QStringLiteral("Archive ") + archive + QStringLiteral(" could not be written."));
        break;
    }

    if (!stagingDir.removeRecursively()) {
        exchangelog::warning(QStringLiteral("Target directory '") + stagingDir.absolutePath()
                   + QStringLiteral("' could not be removed."));
    }
    // The explorer keeps the system folder's size; it is larger now.
    const SystemDirectoryManager system;
    if (isBelow(_d->_target, system.path()))
        system.invalidateSize();

    exchangelog::info(QStringLiteral("Finished to export application data."));
    return _d->_report;
}

bool ApplicationDataExporter::Impl::exportDatabase(const QString &source, const QString &subFolder,
                                                   const QString &name) const
{
    return databasefile::backup(source, subFolder + QLatin1Char('/') + name);
}

bool ApplicationDataExporter::Impl::exportSettings(const QString &subFolder, const QString &name) const
{
    const QString path = subFolder + QLatin1Char('/') + name;
    PavrikSettings live;
    if (!live.exportIniFile(path))
        return false;
    // The copy leaves this machine: nothing in it may open anything.
    QSettings copy(path, QSettings::IniFormat);
    const QStringList keys = copy.allKeys();
    for (const QString &key : keys) {
        if (isSecretKey(key))
            copy.remove(key);
    }
    copy.sync();
    if (copy.status() != QSettings::NoError) {
        QFile::remove(path);
        return false;
    }
    return true;
}

bool ApplicationDataExporter::Impl::exportLogfiles(const QString &subFolder, const QString &name) const
{
    const QString folder = PavrikSettings().logfileDirectory();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    int copied = 0;
    int failed = 0;
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().contains(name))
            continue;
        if (QFile::copy(entry.absoluteFilePath(), subFolder + QLatin1Char('/') + entry.fileName())) {
            ++copied;
        } else {
            ++failed;
            exchangelog::warning(QStringLiteral("Logfile ") + entry.fileName() + QStringLiteral(" could not be copied."));
        }
    }
    // Only the whole log helps the service.
    return copied > 0 && failed == 0;
}

void ApplicationDataExporter::Impl::exportMaterials(const QString &subFolder) const
{
    const QSharedPointer<MaterialProvider> store = _providers.materialProvider();
    const QVector<QSharedPointer<Material>> materials = store ? store->materials() : QVector<QSharedPointer<Material>>();
    exchangelog::info(QString::number(materials.size()) + QStringLiteral(" materials to export."));
    int written = 0;
    for (const QSharedPointer<Material> &material : materials) {
        if (material && MaterialExporter::writeToResource(subFolder, *material))
            ++written;
    }
    exchangelog::info(QString::number(written) + QStringLiteral(" materials got exported"));
}

void ApplicationDataExporter::Impl::exportProfiles(const QString &subFolder) const
{
    const QSharedPointer<profile::ProfileProvider> store = _providers.profileProvider();
    const QSharedPointer<MaterialProvider> materials = _providers.materialProvider();
    if (!store || !materials) {
        exchangelog::info(QStringLiteral("0 profiles to export."));
        return;
    }
    const auto profiles = store->profiles();
    exchangelog::info(QString::number(profiles.size()) + QStringLiteral(" profiles to export."));
    int written = 0;
    for (const auto &profile : profiles) {
        if (!profile)
            continue;
        const QSharedPointer<Material> material = materials->material(profile->getMaterial());
        if (!material || !material->isValid()) {
            exchangelog::warning(QStringLiteral("Cannot export profile '") + profile->getName()
                       + QStringLiteral("': invalid material."));
            continue;
        }
        ProfileExporter exporter(*profile, *material, subFolder, PavrikVersions::Version_4_3);
        const QStringList failures = exporter.doExport();
        for (const QString &failure : failures)
            exchangelog::warning(failure);
        if (failures.isEmpty())
            ++written;
    }
    exchangelog::info(QString::number(written) + QStringLiteral(" profiles got exported"));
}

double ApplicationDataExporter::Impl::parameterValue(double number) const
{
    const QSharedPointer<ParameterProvider> store = _providers.parameterProvider();
    return store ? store->parameter(number)->getValueAsPrimitiveType() : 0.0;
}
