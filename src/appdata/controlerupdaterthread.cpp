#include "appdata/controlerupdaterthread.h"

#include "machine/machinenodebase.h"

#include <QDir>

ControlerUpdaterThread::ControlerUpdaterThread(machine::MachineNodeBase &node, QObject *parent)
    : QThread(parent)
    , _node(node)
{
}

ControlerUpdaterThread::~ControlerUpdaterThread()
{
    wait();
}

void ControlerUpdaterThread::start(const QString &folder, const QString &osFile, bool updateProject)
{
    _controlFolder = folder + QStringLiteral("/control");
    _osFile = osFile;
    _updateProject = updateProject;

    const QDir control(_controlFolder);
    if (control.exists() && !control.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QThread::start(QThread::InheritPriority);
    else
        emit signal_finished(true);
}

void ControlerUpdaterThread::run()
{
    // The files are handed to the controller as they were unpacked: the
    // update makes none of them writable for other users.
    bool success = true;
    if (!_osFile.isEmpty()) {
        emit signal_OsUpdateRunning();
        success = _node.updateMachineOs(_controlFolder, _osFile);
    }
    if (_updateProject && success) {
        emit signal_FirmwareUpdateRunning();
        success = _node.updateMachine(_controlFolder);
    }
    emit signal_finished(success);
}
