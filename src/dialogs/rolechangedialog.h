#pragma once

#include <QDialog>

class InputDialogBase;
class PavrikPushButton;
class QGridLayout;
class QLabel;

class SettingsService;

/**
 * Switches the operator role: shows the wanted role, asks for its password
 * in a masked entry with the letter keyboard and, when it matches, stores the
 * wanted role under APPLICATION/ROLE and ends accepted. Cancel or Escape end
 * it rejected with nothing stored. A wrong password keeps it open with the
 * entry selected for overtyping.
 */
class RoleChangeDialog : public QDialog
{
    Q_OBJECT

public:
    // The role is stored through the settings service.
    RoleChangeDialog(int wantedRole, SettingsService &settings, QWidget *parent = nullptr);
    ~RoleChangeDialog() override;

    void setLanguageResources();
    void textChanged(PavrikPushButton *okButton);
    void verifyPassword();

private:
    QGridLayout *_grid = nullptr;
    QLabel *_roleLabel = nullptr;
    QLabel *_promptLabel = nullptr;
    QLabel *_errorLabel = nullptr;
    InputDialogBase *_entry = nullptr;
    int _wantedRole = 0;
    SettingsService &_settings;
};
