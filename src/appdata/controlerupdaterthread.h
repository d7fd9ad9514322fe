#pragma once

#include <QString>
#include <QThread>

namespace machine {
class MachineNodeBase;
}

/**
 * The controller stage of an update: loads a new operating-system image into
 * the controller and then the controller project, through the machine node
 * it was made for, on a thread of its own so the screens keep drawing while the
 * controller takes its time.
 */
class ControlerUpdaterThread : public QThread
{
    Q_OBJECT

public:
    explicit ControlerUpdaterThread(machine::MachineNodeBase &node, QObject *parent = nullptr);
    ~ControlerUpdaterThread() override;

    // Runs the stage on the update folder's "control" folder. With nothing in
    // it there is nothing to load: signal_finished(true) is emitted at once,
    // on the caller's thread.
    void start(const QString &folder, const QString &osFile, bool updateProject);

signals:
    void signal_finished(bool success);
    void signal_OsUpdateRunning();
    void signal_FirmwareUpdateRunning();

protected:
    void run() override;

private:
    machine::MachineNodeBase &_node;
    QString _controlFolder;
    QString _osFile;
    bool _updateProject = false;
};
