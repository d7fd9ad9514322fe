#include "appdata/softwareupdaterthread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

const QString c_updaterProgram = QStringLiteral("PavrikUpdater");

} // namespace

SoftwareUpdaterThread::SoftwareUpdaterThread(QObject *parent)
    : QObject(parent)
{
    connect(&_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &SoftwareUpdaterThread::slot_UpdateProcess_Finished);
    // A program that never starts never finishes either; without this the
    // update would wait for an end that does not come.
    connect(&_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit signal_finished(false);
    });
}

SoftwareUpdaterThread::~SoftwareUpdaterThread()
{
    _process.disconnect(this);
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(3000);
    }
}

void SoftwareUpdaterThread::start(const QString &folder)
{
    const QDir repository(folder + QStringLiteral("/repository"));
    if (!repository.exists() || repository.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        emit signal_finished(true);
        return;
    }
    const QDir updateFolder(folder);
    const QString program = updateFolder.absoluteFilePath(c_updaterProgram);
    if (!QFileInfo::exists(program)) {
        emit signal_finished(false);
        return;
    }

    emit signal_SoftwareUpdateRunning();
    const QFileInfoList files = updateFolder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &file : files)
        QFile::setPermissions(file.absoluteFilePath(), file.permissions() | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), updateFolder.absolutePath());
    _process.setProcessEnvironment(environment);
    _process.setWorkingDirectory(updateFolder.absolutePath());
    // Nobody reads the installer's output; a pipe left full would stall it.
    _process.setProcessChannelMode(QProcess::ForwardedChannels);
    _process.start(program, QStringList(), QIODevice::ReadWrite);
}

void SoftwareUpdaterThread::slot_UpdateProcess_Finished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // An installer that reports an error by its exit code has not installed
    // the new program; only a clean exit counts.
    emit signal_finished(exitStatus == QProcess::NormalExit && exitCode == 0);
}
