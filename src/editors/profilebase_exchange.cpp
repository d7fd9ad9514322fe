// The profile import and export of the profile screens: one task per file on
// the global thread pool, the batch settled on the GUI thread once its last
// task has finished.

#include "editors/profilebase.h"

#include "core/logfilelogger.h"
#include "core/systemdirectorymanager.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/materialcomparisondialog.h"
#include "material/materialprovider.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent>

#include <utility>

using logging::LogfileLogger;
using logging::LogLevel;

namespace {

// The longest stretch of storing imported profiles between two turns of the
// event loop.
constexpr qint64 c_importSliceMs = 20;

// Qt's fuzzy comparison, which also takes two zeros as equal.
bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b) || (qFuzzyIsNull(a) && qFuzzyIsNull(b));
}

bool sameType(const Material::Type &a, const Material::Type &b)
{
    return a.name == b.name && fuzzyEqual(a.springBackBase, b.springBackBase);
}

bool isInside(const QString &folder, const QString &root)
{
    if (root.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    return path == base || path.startsWith(base + QLatin1Char('/'));
}

} // namespace

bool materialsEqual(const QSharedPointer<Material> &imported, const QSharedPointer<Material> &stored)
{
    if (!imported || !stored)
        return false;
    return imported->type().name.compare(stored->type().name, Qt::CaseInsensitive) == 0
           && fuzzyEqual(imported->type().springBackBase, stored->type().springBackBase)
           && fuzzyEqual(imported->thickness(), stored->thickness())
           && fuzzyEqual(imported->eModule(), stored->eModule())
           && imported->springBackRanges() == stored->springBackRanges();
}

bool materialNamesEqual(const QSharedPointer<Material> &imported, const QSharedPointer<Material> &stored)
{
    return imported && stored && !imported->name().isEmpty() && !stored->name().isEmpty()
           && imported->name().compare(stored->name(), Qt::CaseInsensitive) == 0;
}

// Export ------------------------------------------------------------------------------

void ProfileBase::exportProfiles(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                                 const QString &targetDir, int versions)
{
    // A batch started while another runs joins it: one summary for both.
    if (_exportWatchers.isEmpty()) {
        _exportErrors.clear();
        _exportFolders.clear();
    }
    const auto materials = context().providers().materialProvider();
    for (const auto &profile : profiles) {
        if (!profile)
            continue;
        const QSharedPointer<Material> material = materials ? materials->material(profile->getMaterial())
                                                            : QSharedPointer<Material>();
        if (!material || profile->getMaterial().isNull()) {
            LogfileLogger::log(QStringLiteral("Cannot export profile '") + profile->getName()
                                   + QStringLiteral("': invalid material."),
                               LogLevel::WARNING);
            continue;
        }
        if (!_exportFolders.contains(targetDir))
            _exportFolders << targetDir;
        auto *watcher = new QFutureWatcher<QStringList>;
        connect(watcher, &QFutureWatcher<QStringList>::finished, this, &ProfileBase::finishProfileExport);
        _exportWatchers << watcher;
        watcher->setFuture(QtConcurrent::run(
            [descriptor = profile::ProfileDescriptor(*profile), copy = Material(*material), targetDir, versions]() {
                ProfileExporter exporter(descriptor, copy, targetDir, versions);
                return exporter.doExport();
            }));
    }
}

void ProfileBase::finishProfileExport()
{
    auto *watcher = dynamic_cast<QFutureWatcher<QStringList> *>(sender());
    if (!watcher)
        return;
    const QStringList errors = watcher->result();
    _exportErrors << errors;
    _exportWatchers.removeOne(watcher);
    watcher->deleteLater();
    if (!_exportWatchers.isEmpty())
        return;

    const SystemDirectoryManager systemFolder;
    for (const QString &folder : qAsConst(_exportFolders)) {
        if (isInside(folder, systemFolder.path())) {
            systemFolder.invalidateSize();
            break;
        }
    }
    _exportFolders.clear();

    if (_exportErrors.isEmpty())
        ConfirmationDialog::message(tr("Profile export finished!"), tr("OK"));
    else
        ConfirmationDialog::message(tr("Profile export finished with errors:\n") + _exportErrors.join(QLatin1Char('\n')),
                                    tr("OK"));
    _exportErrors.clear();
}

// Import ------------------------------------------------------------------------------

void ProfileBase::importProfiles(const QStringList &files, const QUuid &targetFolderId, bool importMaterials)
{
    // A batch started while another runs joins it: one summary for both.
    if (_importWatchers.isEmpty() && !_settlingImport)
        _importResults.clear();
    for (const QString &file : files) {
        auto *watcher = new QFutureWatcher<ProfileImporter::ImportResult>;
        connect(watcher, &QFutureWatcher<ProfileImporter::ImportResult>::finished, this,
                &ProfileBase::finishProfileImport);
        _importWatchers << watcher;
        watcher->setFuture(QtConcurrent::run([file, targetFolderId, importMaterials]() {
            ProfileImporter importer(file, targetFolderId, importMaterials);
            return importer.doImport();
        }));
    }
}

void ProfileBase::finishProfileImport()
{
    auto *watcher = dynamic_cast<QFutureWatcher<ProfileImporter::ImportResult> *>(sender());
    if (!watcher)
        return;
    _importResults << watcher->result();
    _importWatchers.removeOne(watcher);
    watcher->deleteLater();
    if (!_importWatchers.isEmpty())
        return;

    checkImportedMaterialTypes();
    // A batch that ends while an earlier one is still being stored joins it.
    if (_settlingImport)
        return;
    _settlingImport = true;
    const auto materialProvider = context().providers().materialProvider();
    _importMaterials = materialProvider ? materialProvider->materials() : QVector<QSharedPointer<Material>>();
    _importTexts.clear();
    settleImportBatch();
}

void ProfileBase::settleImportBatch()
{
    // Storing hundreds of profiles at once would stall the screen: the
    // results are stored in short slices, with the event loop running between.
    QElapsedTimer slice;
    slice.start();
    while (!_importResults.isEmpty()) {
        if (slice.elapsed() >= c_importSliceMs) {
            QTimer::singleShot(0, this, &ProfileBase::settleImportBatch);
            return;
        }
        ProfileImporter::ImportResult result = _importResults.takeFirst();
        if (!result.error.isEmpty()) {
            _importTexts << result.error;
        } else if (!result.profile) {
            _importTexts << tr("An unknown error occurred while importing a profile.");
        } else {
            const QString materialError = checkImportedMaterial(result, _importMaterials);
            if (!materialError.isEmpty()) {
                // A profile without its material would bend with wrong
                // values; it is not stored.
                _importTexts << materialError;
                continue;
            }
            const QString profileError = saveImportedProfile(result);
            if (!profileError.isEmpty())
                _importTexts << profileError;
        }
    }
    _settlingImport = false;
    _importMaterials.clear();
    const QStringList texts = std::exchange(_importTexts, QStringList());
    emit importFinished();
    if (texts.isEmpty())
        ConfirmationDialog::message(tr("Import finished!"), tr("OK"));
    else
        ConfirmationDialog::message(tr("Import finished with errors:\n") + texts.join(QLatin1Char('\n')), tr("OK"));
}

QString ProfileBase::askNewName(const QString &prefill, const std::function<bool(const QString &)> &taken) const
{
    // An empty name, or one already taken, is asked again; Cancel gives up.
    QString name = prefill;
    for (;;) {
        InputDialog dialog(false, InputDialogBase::SingleLine);
        dialog.setText(name);
        if (dialog.exec() != 1)
            return QString();
        name = dialog.text().trimmed();
        if (!name.isEmpty() && !taken(name))
            return name;
    }
}

void ProfileBase::checkImportedMaterialTypes()
{
    const auto materialProvider = context().providers().materialProvider();
    if (!materialProvider || _importResults.isEmpty())
        return;
    QVector<Material::Type> types = materialProvider->materialTypes();
    if (types.isEmpty())
        return;
    QVector<QPair<Material::Type, Material::Type>> replacements;

    for (ProfileImporter::ImportResult &result : _importResults) {
        if (!result.material)
            continue;
        const Material::Type imported = result.material->type();
        const auto replacement = std::find_if(replacements.cbegin(), replacements.cend(),
                                              [&](const auto &pair) { return sameType(pair.first, imported); });
        if (replacement != replacements.cend()) {
            result.material->setType(replacement->second);
            continue;
        }
        for (const Material::Type &stored : qAsConst(types)) {
            if (imported.name.compare(stored.name, Qt::CaseInsensitive) != 0
                || fuzzyEqual(imported.springBackBase, stored.springBackBase))
                continue;
            const int answer = ConfirmationDialog::question(
                tr("The imported material type '%1' has the same name but a different springback base value (%2) "
                   "as an existing material type ('%3', %4).\n\nRename the imported type or use the existing one?")
                    .arg(imported.name, QString::number(imported.springBackBase, 'g', 6), stored.name,
                         QString::number(stored.springBackBase, 'g', 6)),
                tr("Rename"), QString(), tr("Use Existing"));
            Material::Type chosen = stored;
            if (answer == ConfirmationDialog::FirstAccept) {
                const QString name = askNewName(imported.name, [&types](const QString &candidate) {
                    return std::any_of(types.cbegin(), types.cend(), [&](const Material::Type &type) {
                        return type.name.compare(candidate, Qt::CaseInsensitive) == 0;
                    });
                });
                if (!name.isEmpty())
                    chosen = Material::Type(imported.id, name, imported.springBackBase);
            }
            result.material->setType(chosen);
            replacements.append({imported, chosen});
            break;
        }
        const Material::Type now = result.material->type();
        if (std::none_of(types.cbegin(), types.cend(), [&](const Material::Type &type) { return sameType(type, now); }))
            types.append(now);
    }
}

QString ProfileBase::checkImportedMaterial(ProfileImporter::ImportResult &result,
                                           QVector<QSharedPointer<Material>> &materials)
{
    if (!result.profile || !result.material)
        return QString();
    const auto materialProvider = context().providers().materialProvider();
    QSharedPointer<Material> imported = result.material;
    imported->setId(QUuid());
    QSharedPointer<Material> inUse = imported;
    bool renamed = false;

    for (const QSharedPointer<Material> &stored : qAsConst(materials)) {
        if (materialsEqual(imported, stored)) {
            inUse = stored;
            break;
        }
        if (materialNamesEqual(imported, stored)) {
            MaterialComparisonDialog comparison;
            comparison.setImportedMaterial(imported);
            comparison.setExistingMaterial(stored);
            inUse = stored;
            if (comparison.exec() == 1) {
                const QString name = askNewName(imported->name(), [&materials](const QString &candidate) {
                    return std::any_of(materials.cbegin(), materials.cend(), [&](const auto &material) {
                        return material->name().compare(candidate, Qt::CaseInsensitive) == 0;
                    });
                });
                if (!name.isEmpty()) {
                    imported->setName(name);
                    inUse = imported;
                    renamed = true;
                }
            }
            break;
        }
    }

    QString error;
    if (inUse->id().isNull()) {
        inUse->setId(QUuid::createUuid());
        if (!materialProvider || !materialProvider->save(inUse)) {
            error = tr("An error occurred while saving material '%1' imported with profile '%2.'")
                        .arg(inUse->name(), result.profile->getName());
            inUse->setId(QUuid());
            inUse->setThickness(0.0);
            return error;
        }
        if (renamed)
            materials.append(inUse);
    }
    result.profile->setMaterial(inUse->id(), inUse->thickness());
    return error;
}

QString ProfileBase::saveImportedProfile(ProfileImporter::ImportResult &result)
{
    if (!result.profile)
        return QString();
    const QSharedPointer<profile::ProfileDescriptor> profile = result.profile;
    const auto profiles = context().providers().profileProvider();
    const QUuid id = profiles ? profiles->save(profile, profile->getName(), profile->folderId(), profile->getInfo())
                              : QUuid();
    QString error;
    if (id.isNull())
        error = tr("An error occurred while saving profile '%1.'").arg(profile->getName());
    result.profile.reset();
    return error;
}
