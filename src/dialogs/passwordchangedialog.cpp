/*
 * Runs a three-step password change through a single entry field. The step is not stored
 * separately: saveInput() derives it from which of the hash members are still empty, so clearing
 * them is what moves the dialog back to the start. Each OK press hashes the entry, takes one step,
 * and either empties the field for the next one or shows an error.
 */
#include "dialogs/passwordchangedialog.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/inputdialogbase.h"
#include "dialogs/passwordprompt.h"
#include "dialogs/rolepassword.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QLabel>

PasswordChangeDialog::PasswordChangeDialog(SettingsService &settings, QWidget *parent)
    : QDialog(parent)
    , _settings(settings)
{
    setObjectName(QStringLiteral("passwordChangeDlg"));
    _grid = new QGridLayout;
    _entry = PasswordPrompt::build(this, _grid, QStringLiteral("gridLayout_PasswordChange"),
                                   _settings.values().fullScreenSize());
    _messageLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_Message"), 0, 0);
    _errorLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_ErrorMessage"), 1, 0);
    // A style sheet on the label itself outranks the white label colour that build() set on the
    // dialog.
    _errorLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Style::RED.name()));
    setLanguageResources();

    PavrikPushButton *ok = _entry->okButton();
    connect(ok, &QPushButton::clicked, this, &PasswordChangeDialog::saveInput);
    connect(_entry->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(_entry, &InputDialogBase::textChanged, this, [this, ok] { textChanged(ok); });
}

PasswordChangeDialog::~PasswordChangeDialog() = default;

void PasswordChangeDialog::setLanguageResources()
{
    _messageLabel->setText(tr("Please enter current password!"));
}

void PasswordChangeDialog::textChanged(PavrikPushButton *okButton)
{
    const bool entered = !_entry->text().isEmpty();
    okButton->setEnabled(entered);
    // The error stays while a rejected entry is still in the field and goes once the field is
    // emptied.
    if (!entered)
        _errorLabel->clear();
}

void PasswordChangeDialog::saveInput()
{
    const int role = _settings.values().role();
    const QString entered = RolePassword::hash(role, _entry->text());
    if (_currentPassword.isEmpty()) {
        // Assigned before the check because verifyCurrentPassword() reads the member.
        _currentPassword = entered;
        if (verifyCurrentPassword()) {
            _messageLabel->setText(tr("Please enter your new password!"));
            _entry->setText(QString());
            _entry->editor()->setFocus();
        } else {
            // Without this the next OK press would be taken as the new password.
            _currentPassword.clear();
            PasswordPrompt::showWrongPassword(_errorLabel, _entry, tr("The password you entered is incorrect!"));
        }
        return;
    }
    if (_newPassword.isEmpty()) {
        _newPassword = entered;
        _messageLabel->setText(tr("Please confirm new password!"));
        _entry->setText(QString());
        _entry->editor()->setFocus();
        return;
    }
    _repeatedPassword = entered;
    if (verifyNewPasword()) {
        // Neither the entry nor the hashes outlive a successful change, even if the dialog object
        // does.
        _entry->setText(QString());
        _currentPassword.clear();
        _newPassword.clear();
        _repeatedPassword.clear();
        accept();
        return;
    }
    _messageLabel->setText(tr("Please enter current password!"));
    PasswordPrompt::showWrongPassword(_errorLabel, _entry, tr("The password you entered is incorrect!"));
    // With all three empty, the next entry counts as the current password again.
    _currentPassword.clear();
    _newPassword.clear();
    _repeatedPassword.clear();
}

bool PasswordChangeDialog::verifyCurrentPassword()
{
    return RolePassword::matchesHash(_settings.values().role(), _currentPassword);
}

bool PasswordChangeDialog::verifyNewPasword()
{
    // Both hashes carry the same salt, so equal hashes mean equal entries.
    if (_repeatedPassword.isEmpty() || _repeatedPassword != _newPassword)
        return false;
    // The result of storing is the result of the check, so saveInput() accepts only if this
    // returns true; otherwise the user starts again.
    return RolePassword::store(_settings, _settings.values().role(), _newPassword);
}
