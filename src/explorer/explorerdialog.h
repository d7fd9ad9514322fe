#pragma once

#include "profile/dataproviders.h"

#include <QDialog>
#include <QUuid>

class PavrikPushButton;
class QComboBox;
class QLineEdit;

/**
 * The save-as dialog of the profile screens: the name of the profile, the
 * folder of the profile store it goes into and its info text. OK stays off
 * while the name is empty or names a profile already in the chosen folder.
 *
 * A frameless, full-screen modal dialog; exec returns 1 on OK.
 */
class ExplorerDialog : public QDialog
{
    Q_OBJECT

public:
    ExplorerDialog(const DataProviders &providers, QWidget *parent = nullptr);
    ~ExplorerDialog() override;

    QString name() const;
    QUuid folderId() const;
    QString info() const;

private:
    void updateAcceptButton();

    DataProviders _providers;
    QLineEdit *_name = nullptr;
    QComboBox *_folder = nullptr;
    QLineEdit *_info = nullptr;
    PavrikPushButton *_okButton = nullptr;
};
