#pragma once

#include "profile/dataproviders.h"

#include <QDialog>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVector>

class SettingsService;
class PavrikExplorer;
class PavrikPushButton;

namespace profile {
class ProfileDescriptor;
}

/**
 * The open-profile dialog of the profile screens: the profile explorer in
 * its open mode with a Close button. The chosen profile is announced by
 * openProfileRequested() once the dialog is hidden, just before it accepts.
 * Export and import requests are passed on while the dialog stays open; the
 * owner carries them out and calls refresh() after an import.
 *
 * A frameless, full-screen modal dialog on its owner's stack; the providers
 * are the owner's and must outlive it.
 */
class ProfileSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    // A `small` dialog has the compact explorer of the small panel.
    ProfileSelectionDialog(const DataProviders &providers, SettingsService &settings, bool small,
                           QWidget *parent = nullptr);
    ~ProfileSelectionDialog() override;

    QUuid selectedFolderId() const;
    QVector<QSharedPointer<profile::ProfileDescriptor>> selectedProfiles() const;
    bool isStandardFolderSelected() const;
    bool isTrashFolderSelected() const;
    // Whether opening a profile asks first to discard the owner's current
    // one (it does unless told otherwise).
    void setAskBeforeOpening(bool ask);

signals:
    void openProfileRequested(QSharedPointer<profile::ProfileDescriptor> profile);
    void exportProfilesRequested(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                                 const QString &targetDir, int versions);
    void importProfilesRequested(const QStringList &files, const QUuid &targetFolderId, bool importMaterials = true);

public slots:
    void refresh();
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile);

private:
    PavrikExplorer *_explorer = nullptr;
    PavrikPushButton *_closeButton = nullptr;
};
