#pragma once

#include <QDialog>

class InputDialogBase;
class PavrikPushButton;
class QGridLayout;
class QLabel;

class SettingsService;

/**
 * Changes the password of the current role in three masked entries: the
 * current password, the new one and the new one again. When the current
 * password matches and the repetition equals the new password, the new
 * password's hash is stored for the current role and the dialog ends
 * accepted. A wrong current password repeats the first entry; a differing
 * repetition starts again with the current password. Cancel or Escape end it
 * rejected with nothing stored.
 *
 * Entries are hashed as soon as they are taken; the dialog holds no password
 * in the clear.
 */
class PasswordChangeDialog : public QDialog
{
    Q_OBJECT

public:
    // The new password is stored through the settings service.
    explicit PasswordChangeDialog(SettingsService &settings, QWidget *parent = nullptr);
    ~PasswordChangeDialog() override;

    void setLanguageResources();
    void textChanged(PavrikPushButton *okButton);
    void saveInput();
    bool verifyCurrentPassword();
    bool verifyNewPasword();

private:
    QGridLayout *_grid = nullptr;
    QLabel *_messageLabel = nullptr;
    QLabel *_errorLabel = nullptr;
    InputDialogBase *_entry = nullptr;
    SettingsService &_settings;
    // Hashes with the current role's salt; empty until their step is taken.
    QString _currentPassword;
    QString _newPassword;
    QString _repeatedPassword;
};
