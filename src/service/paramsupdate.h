#pragma once

#include "appdata/applicationupdater.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class PavrikToolButton;
class ProgressDialog;
class QLabel;
class ScreenContext;
class Ui_ParamsUpdate;
class UpdateProgressDialog;

namespace utils {
class PrivateFolder;
}

/**
 * Installs a system update from an archive on a mounted volume: the archive
 * is copied once into the private unpack folder beside the program, and only
 * that copy, when it carries a valid signature (archive name + ".sig"), is
 * unpacked there, as long as it leaves room on the disk; the versions it
 * brings are shown next to those running now, and Apply hands it to the
 * ApplicationUpdater while the update progress dialog shows the steps. A
 * successful software update ends the program with code 1, which restarts it.
 *
 * The Configuration screen puts a new page into a full-screen container for
 * each visit; hiding the page throws away whatever was unpacked.
 *
 * The unpack folder's name is known in advance: the page makes it new and
 * for the program alone, and unpacks nothing into a folder or link that had
 * the name before. It holds the folder while it lives; folders that a page
 * of a run that was killed left behind go at the next start and the next
 * visit.
 */
class ParamsUpdate : public QWidget
{
    Q_OBJECT

public:
    // The versions running now are those of the context's machine.
    explicit ParamsUpdate(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsUpdate() override;

    // A signature file larger than this is no signature and is not read.
    static constexpr qint64 MaxSignatureBytes = 8192;

    // The public key update archives must be signed with; empty restores the
    // built-in one. For tests that sign archives of their own.
    static void setTrustedKey(const QByteArray &publicKeyPem);
    // For tests: runs on the unpacking thread right after the signature was
    // found good, before anything is unpacked.
    static void setSignatureCheckedHook(std::function<void()> hook);
    // What ends the program after an update; QCoreApplication::exit unless
    // replaced.
    void setExitFunction(std::function<void(int)> exit);

    // Removes the unpack folders beside the program that no living page
    // holds, whatever they hold; what is not the program's own stays.
    static void removeLeftUnpackFolders();

public slots:
    void slot_UpdateFinished(bool successControl, bool successSoftware);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createUi();
    QLabel *createLabel(Qt::Alignment alignment, QSizePolicy policy);
    void setLanguageResources();
    void openExplorer();
    void decompressArchive();
    void refresehUiInfo(bool unpacked);
    void prepareUpdate();
    void doUpdate();
    void clearLoadedFile();
    void refuse(const QString &message);
    bool roleMayUpdate() const;

    ScreenContext &_context;
    std::unique_ptr<Ui_ParamsUpdate> _ui;
    ApplicationUpdater _updater;
    std::function<void(int)> _exit;
    QString _unpackFolder;
    // Shared with the unpacking while it runs, which removes it should the
    // page go first.
    std::shared_ptr<utils::PrivateFolder> _unpack;
    QString _updateFolder;
    QPointer<ProgressDialog> _progressDialog;
    QPointer<UpdateProgressDialog> _updateProgressDialog;
    bool _softwarePackage = false;
    bool _controllerProject = false;
    bool _osImage = false;
    QString _osFile;
    QString _firmwareVersion;
    bool _unpacking = false;

    PavrikToolButton *_chooseButton = nullptr;
    PavrikToolButton *_clearButton = nullptr;
    PavrikToolButton *_applyButton = nullptr;
    QLabel *_archiveLabel = nullptr;
    QLabel *_currentHeading = nullptr;
    QLabel *_updateHeading = nullptr;
    QLabel *_currentNames[4] = {};
    QLabel *_currentValues[4] = {};
    QLabel *_updateNames[4] = {};
    QLabel *_updateValues[4] = {};
};
