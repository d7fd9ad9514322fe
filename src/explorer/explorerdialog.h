#pragma once

#include "profile/dataproviders.h"

#include <QDialog>
#include <QSize>
#include <QUuid>

class SettingsService;
class PavrikExplorer;
class PavrikPushButton;
class QLineEdit;

/**
 * The save-as dialog of the profile screens: the profile explorer in its
 * save mode, with the name and info of the new profile under its tiles. The
 * operator picks a folder (and may take over an existing profile's name by
 * tapping its tile); OK stays off while the name is empty or no folder is
 * chosen. The owner reads name(), info() and folderId() after exec() gave 1.
 *
 * A frameless, full-screen modal dialog on its owner's stack; the providers
 * are the owner's and must outlive it.
 */
class ExplorerDialog : public QDialog
{
    Q_OBJECT

public:
    // A `small` dialog has the compact explorer of the small panel.
    ExplorerDialog(const DataProviders &providers, SettingsService &settings, bool small, QWidget *parent = nullptr);
    ~ExplorerDialog() override;

    QString name() const;
    QString info() const;
    QUuid folderId() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    virtual void enableApplyButton();
    virtual void setAccepted();
    void updateLineEdits();

private:
    const DataProviders &_providers;
    const QSize _panel;
    QLineEdit *_name = nullptr;
    QLineEdit *_info = nullptr;
    PavrikPushButton *_okButton = nullptr;
    PavrikExplorer *_explorer = nullptr;
};
