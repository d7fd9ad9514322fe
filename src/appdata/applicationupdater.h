#pragma once

#include <QDir>
#include <QObject>
#include <QString>

class ControlerUpdaterThread;
class SoftwareUpdaterThread;
namespace machine {
class MachineNodeBase;
}

/**
 * Applies an unpacked update folder: first the controller stage (operating
 * system image, then controller project), then the software stage (the
 * updater program from the folder). signal_UpdateFinished reports the end
 * of every update that update() accepted, with the success of each stage.
 *
 * It also keeps a copy of each controller update, named by its firmware
 * version, so the controller can be brought back to that version without
 * the update archive.
 */
class ApplicationUpdater : public QObject
{
    Q_OBJECT

public:
    enum Result { Started = 1, FolderMissing = 2, FolderEmpty = 3 };

    // The controller stage goes to the node.
    explicit ApplicationUpdater(machine::MachineNodeBase &node, QObject *parent = nullptr);
    ~ApplicationUpdater() override;

    // Starts an update of the folder. Started means signal_UpdateFinished
    // follows, possibly before this returns (a stage with nothing to do
    // reports at once); FolderMissing and FolderEmpty start nothing and no
    // signal follows.
    [[nodiscard]] int update(const QString &folder, const QString &osFile, bool updateController,
                             QString &firmwareVersion, bool updateSoftware);

    // Copies the update's "control" folder to the saved controller updates
    // under that firmware version. With replace, folder becomes the current
    // update folder and a saved copy of that version is replaced; without,
    // an existing copy stays and nothing is copied. A saved copy is whole or
    // absent. False when the version is no plain folder name or the copy
    // could not be made.
    bool saveControllerUpdate(const QString &firmwareVersion, const QString &folder, bool replace);

    // The operating-system image in the control folder: the first file, in
    // name order, whose name starts with "update_sigmatek" and ends with
    // ".lbi"; empty when there is none.
    void osUpdate(const QDir &controlFolder, QString &osFile);

    // Copies every file and folder of source below target; files already in
    // the target stay. False when anything could not be copied.
    bool copyDirectoryContents(const QDir &source, const QDir &target);

    // The folder the saved controller update of that version lives in.
    static QString savedControllerFolder(const QString &firmwareVersion);

signals:
    void signal_SoftwareUpdateRunning();
    void signal_UpdateFinished(bool successControl, bool successSoftware);

public slots:
    void slot_ControlerFinished(bool success);
    void slot_SoftwareFinished(bool success);

private:
    ControlerUpdaterThread *_controlerUpdater = nullptr;
    SoftwareUpdaterThread *_softwareUpdater = nullptr;
    QString _updateFolder;
    bool _updateSoftware = true;
    bool _successControl = true;
    bool _successSoftware = true;
};
