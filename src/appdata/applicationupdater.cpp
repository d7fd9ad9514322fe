#include "appdata/applicationupdater.h"

#include "appdata/controlerupdaterthread.h"
#include "appdata/softwareupdaterthread.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"

#include <QFile>
#include <QFileInfo>

namespace {

void logInfo(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::INFO);
}

bool hasEntries(const QDir &dir)
{
    return !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The version names a folder of its own; anything that could reach another
// folder saves nothing.
bool isPlainName(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

ApplicationUpdater::ApplicationUpdater(machine::MachineNodeBase &node, QObject *parent)
    : QObject(parent)
    , _controlerUpdater(new ControlerUpdaterThread(node))
    , _softwareUpdater(new SoftwareUpdaterThread)
{
    connect(_controlerUpdater, &ControlerUpdaterThread::signal_finished, this,
            &ApplicationUpdater::slot_ControlerFinished);
    connect(_softwareUpdater, &SoftwareUpdaterThread::signal_SoftwareUpdateRunning, this,
            &ApplicationUpdater::signal_SoftwareUpdateRunning);
    connect(_softwareUpdater, &SoftwareUpdaterThread::signal_finished, this,
            &ApplicationUpdater::slot_SoftwareFinished);
}

ApplicationUpdater::~ApplicationUpdater()
{
    delete _softwareUpdater;
    delete _controlerUpdater;
}

int ApplicationUpdater::update(const QString &folder, const QString &osFile, bool updateController,
                               QString &firmwareVersion, bool updateSoftware)
{
    logInfo(QStringLiteral("Started to update application."));
    const QDir dir(folder);
    if (!dir.exists()) {
        logging::LogfileLogger::log(QStringLiteral("Application update finished as update folder '") + folder
                                        + QStringLiteral("' does not exist."),
                                    logging::LogLevel::WARNING);
        return FolderMissing;
    }
    if (!hasEntries(dir)) {
        logging::LogfileLogger::log(QStringLiteral("Application update finished as update folder '") + folder
                                        + QStringLiteral("' is empty."),
                                    logging::LogLevel::WARNING);
        return FolderEmpty;
    }

    // Each update reports its own stages, not what an earlier one left.
    _successControl = true;
    _successSoftware = true;
    _updateSoftware = updateSoftware;
    _updateFolder = folder;

    if (updateController && !firmwareVersion.isEmpty())
        saveControllerUpdate(firmwareVersion, QString(), false);

    if (updateController || !osFile.isEmpty()) {
        logInfo(QStringLiteral("updateLasalOsFile:") + osFile);
        _controlerUpdater->start(_updateFolder, osFile, updateController);
    } else if (_updateSoftware) {
        _softwareUpdater->start(_updateFolder);
    } else {
        // Nothing to run; the caller still waits for the end of the update.
        emit signal_UpdateFinished(_successControl, _successSoftware);
    }
    return Started;
}

QString ApplicationUpdater::savedControllerFolder(const QString &firmwareVersion)
{
    return PavrikSettings().controllerDirectory() + QStringLiteral("/control-") + firmwareVersion
        + QStringLiteral("/control");
}

bool ApplicationUpdater::saveControllerUpdate(const QString &firmwareVersion, const QString &folder, bool replace)
{
    if (replace)
        _updateFolder = folder;
    if (!isPlainName(firmwareVersion))
        return false;

    const QDir source(_updateFolder + QStringLiteral("/control"));
    const QString target = savedControllerFolder(firmwareVersion);
    if (QFileInfo::exists(target) && !replace)
        return true;

    // The copy is made beside the target and renamed into place only when
    // it is complete, so a saved update is never a half one.
    const QString partial = target + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial) || !copyDirectoryContents(source, QDir(partial))) {
        QDir(partial).removeRecursively();
        return false;
    }
    const QString previous = target + QStringLiteral(".previous");
    QDir(previous).removeRecursively();
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !QDir().rename(target, previous)) {
        QDir(partial).removeRecursively();
        return false;
    }
    if (!QDir().rename(partial, target)) {
        if (hadTarget)
            QDir().rename(previous, target);
        QDir(partial).removeRecursively();
        return false;
    }
    QDir(previous).removeRecursively();
    logInfo(QStringLiteral("Saving current controller update."));
    return true;
}

void ApplicationUpdater::osUpdate(const QDir &controlFolder, QString &osFile)
{
    logInfo(QStringLiteral("Preparing Lasal OS update."));
    osFile.clear();
    const QStringList files =
        controlFolder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        if (name.startsWith(QLatin1String("update_sigmatek")) && name.endsWith(QLatin1String(".lbi"))) {
            osFile = name;
            return;
        }
    }
    logging::LogfileLogger::log(QStringLiteral("Lasal OS update-file could not be found."), logging::LogLevel::ERROR);
}

bool ApplicationUpdater::copyDirectoryContents(const QDir &source, const QDir &target)
{
    bool complete = true;
    const QFileInfoList entries =
        source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString destination = target.absolutePath() + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            complete = QDir().mkpath(destination) && complete;
            complete = copyDirectoryContents(QDir(entry.absoluteFilePath()), QDir(destination)) && complete;
        } else if (!QFileInfo::exists(destination)) {
            complete = QFile::copy(entry.absoluteFilePath(), destination) && complete;
        }
    }
    return complete;
}

void ApplicationUpdater::slot_ControlerFinished(bool success)
{
    _successControl = success;
    if (_updateSoftware)
        _softwareUpdater->start(_updateFolder);
    else
        emit signal_UpdateFinished(_successControl, true);
}

void ApplicationUpdater::slot_SoftwareFinished(bool success)
{
    _successSoftware = success;
    logInfo(QStringLiteral("Update finished."));
    emit signal_UpdateFinished(_successControl, _successSoftware);
}
