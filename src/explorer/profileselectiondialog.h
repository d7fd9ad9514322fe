#pragma once

#include "profile/dataproviders.h"

#include <QDialog>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVector>

class PavrikPushButton;
class QListWidget;

namespace profile {
class ProfileDescriptor;
}

/**
 * The open-profile dialog of the profile screens: the stored profiles by
 * name; Open hands the chosen one on and closes. The import and export of
 * exchange files leave it as requests, which the screen that opened it runs;
 * refresh() reads the store again after an import.
 *
 * A frameless, full-screen modal dialog.
 */
class ProfileSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    ProfileSelectionDialog(const DataProviders &providers, QWidget *parent = nullptr);
    ~ProfileSelectionDialog() override;

signals:
    void openProfileRequested(QSharedPointer<profile::ProfileDescriptor> profile);
    void exportProfilesRequested(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                                 const QString &targetDir, int versions);
    void importProfilesRequested(const QStringList &files, const QUuid &targetFolderId, bool importMaterials);

public slots:
    void refresh();

private:
    void openSelected();

    DataProviders _providers;
    QListWidget *_list = nullptr;
    PavrikPushButton *_openButton = nullptr;
};
