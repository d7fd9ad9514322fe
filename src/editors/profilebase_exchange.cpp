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

#include <algorithm>
#include <utility>

using logging::LogfileLogger;
using logging::LogLevel;

namespace {

// The longest stretch of storing imported profiles between two turns of the
// event loop; a profile begun just before it ends still finishes, so it
// stays well below what an operator notices.
constexpr qint64 c_importSliceMs = 10;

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
    if (files.isEmpty())
        return;
    // A batch started while another runs joins it: one summary for both, and
    // a material type settled once stays settled.
    if (!_importRunning) {
        _importRunning = true;
        _importResults.clear();
        _importTexts.clear();
        _importMaterials.clear();
        _importTypeReplacements.clear();
        _importTypesSettled = 0;
    }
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
    // Results that come while the batch is being stored (from a question's
    // own event loop, or between two slices) join the stored queue.
    if (!_importWatchers.isEmpty() || _settlingImport)
        return;
    _settlingImport = true;
    if (_importMaterials.isEmpty()) {
        const auto materialProvider = context().providers().materialProvider();
        _importMaterials = materialProvider ? materialProvider->materials() : QVector<QSharedPointer<Material>>();
    }
    settleImportBatch();
}

void ProfileBase::settleImportBatch()
{
    // Storing hundreds of profiles at once would stall the screen: the
    // results are stored in short slices, with the event loop running between.
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        // Every material type is settled before any material is compared,
        // also for the results of a batch that joined meanwhile.
        if (_importTypesSettled < _importResults.size())
            checkImportedMaterialTypes();
        if (_importResults.isEmpty())
            break;
        if (slice.elapsed() >= c_importSliceMs) {
            commitImportedProfiles();
            // A timer, not a posted call: the event loop runs posted calls
            // ahead of due timers, which would join two slices into one stall.
            if (!_importSliceTimer) {
                _importSliceTimer = new QTimer(this);
                _importSliceTimer->setSingleShot(true);
                _importSliceTimer->setInterval(0);
                connect(_importSliceTimer, &QTimer::timeout, this, &ProfileBase::settleImportBatch);
            }
            _importSliceTimer->start();
            return;
        }
        ProfileImporter::ImportResult result = _importResults.takeFirst();
        _importTypesSettled = std::max(0, _importTypesSettled - 1);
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
    commitImportedProfiles();
    _settlingImport = false;
    // A joined batch still reading its files: its last file resumes storing
    // and the one summary follows then.
    if (!_importWatchers.isEmpty())
        return;
    _importRunning = false;
    _importMaterials.clear();
    _importTypeReplacements.clear();
    const QStringList texts = std::exchange(_importTexts, QStringList());
    emit importFinished();
    if (texts.isEmpty())
        ConfirmationDialog::message(tr("Import finished!"), tr("OK"));
    else
        ConfirmationDialog::message(tr("Import finished with errors:\n") + texts.join(QLatin1Char('\n')), tr("OK"));
}

QString ProfileBase::askNewName(const QString &prefill, const std::function<bool(const QString &)> &taken)
{
    // An empty name, or one already taken, is asked again; Cancel gives up.
    commitImportedProfiles();
    QString name = prefill;
    for (;;) {
        InputDialog dialog(false, InputDialogBase::SingleLine, context().panelSize());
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
    QVector<Material::Type> types = materialProvider ? materialProvider->materialTypes() : QVector<Material::Type>();
    if (types.isEmpty()) {
        _importTypesSettled = _importResults.size();
        return;
    }
    // By index and by the material's own pointer: a question's event loop may
    // append the results of a joining batch meanwhile, which are settled in
    // the same pass.
    while (_importTypesSettled < _importResults.size()) {
        const QSharedPointer<Material> material = _importResults.at(_importTypesSettled++).material;
        if (!material)
            continue;
        const Material::Type imported = material->type();
        const auto replacement =
            std::find_if(_importTypeReplacements.cbegin(), _importTypeReplacements.cend(),
                         [&](const auto &pair) { return sameType(pair.first, imported); });
        if (replacement != _importTypeReplacements.cend()) {
            material->setType(replacement->second);
            continue;
        }
        for (const Material::Type &stored : qAsConst(types)) {
            if (imported.name.compare(stored.name, Qt::CaseInsensitive) != 0
                || fuzzyEqual(imported.springBackBase, stored.springBackBase))
                continue;
            commitImportedProfiles();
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
            material->setType(chosen);
            _importTypeReplacements.append({imported, chosen});
            break;
        }
        const Material::Type now = material->type();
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
            commitImportedProfiles();
            MaterialComparisonDialog comparison(context().isSmallPanel());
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
    // The profiles of one slice share one commit of the store.
    if (profiles && !_importBatchOpen)
        _importBatchOpen = profiles->beginBatch();
    const QUuid id = profiles ? profiles->save(profile, profile->getName(), profile->folderId(), profile->getInfo())
                              : QUuid();
    QString error;
    if (id.isNull())
        error = tr("An error occurred while saving profile '%1.'").arg(profile->getName());
    else if (_importBatchOpen)
        _importBatchNames << profile->getName();
    result.profile.reset();
    return error;
}

void ProfileBase::commitImportedProfiles()
{
    // Called before every question too: no question waits with the store's
    // transaction open.
    if (!_importBatchOpen)
        return;
    _importBatchOpen = false;
    const QStringList names = std::exchange(_importBatchNames, QStringList());
    const auto profiles = context().providers().profileProvider();
    if (profiles && profiles->commitBatch())
        return;
    for (const QString &name : names)
        _importTexts << tr("An error occurred while saving profile '%1.'").arg(name);
}
