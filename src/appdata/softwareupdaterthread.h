#pragma once

#include <QObject>
#include <QProcess>

/**
 * The software stage of an update: runs the updater program that the update
 * folder brings along as a child process. Lives on the GUI thread; the
 * program's end arrives through the event loop.
 */
class SoftwareUpdaterThread : public QObject
{
    Q_OBJECT

public:
    explicit SoftwareUpdaterThread(QObject *parent = nullptr);
    ~SoftwareUpdaterThread() override;

    // Without a filled "repository" folder there is nothing to install and
    // signal_finished(true) comes at once; without the updater program, or
    // when it cannot be started, signal_finished(false) comes at once.
    void start(const QString &folder);

signals:
    void signal_SoftwareUpdateRunning();
    void signal_finished(bool success);

private slots:
    void slot_UpdateProcess_Finished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    QProcess _process;
};
