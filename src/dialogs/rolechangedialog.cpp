/*
 * Wires a password prompt to the role setting. The constructor creates the entry and its labels,
 * then connects OK to the check, Cancel to reject() and each text change to the enabling of OK. A
 * check that fails writes to the error label and returns, so the role setting is touched only on
 * the path that ends in accept().
 */
#include "dialogs/rolechangedialog.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/inputdialogbase.h"
#include "dialogs/passwordprompt.h"
#include "dialogs/rolepassword.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int RoleLabelMaximumWidth = 250;

} // namespace

RoleChangeDialog::RoleChangeDialog(int wantedRole, SettingsService &settings, QWidget *parent)
    : QDialog(parent)
    , _wantedRole(wantedRole)
    , _settings(settings)
{
    _grid = new QGridLayout;
    _entry = PasswordPrompt::build(this, _grid, QStringLiteral("gridLayout_RoleChange"),
                                   _settings.values().fullScreenSize());
    _roleLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_Role"), 0, 0);
    _roleLabel->setMaximumWidth(RoleLabelMaximumWidth);
    _promptLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_Pwd"), 0, 1);
    _errorLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_ErrorMessage"), 1, 0, 2);
    _errorLabel->setStyleSheet(QStringLiteral("QLabel {color: %1; }").arg(Style::RED.name()));
    // Must follow the creation of the role and prompt labels, as it writes into both.
    setLanguageResources();

    PavrikPushButton *ok = _entry->okButton();
    connect(ok, &QPushButton::clicked, this, &RoleChangeDialog::verifyPassword);
    connect(_entry->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(_entry, &InputDialogBase::textChanged, this, [this, ok] { textChanged(ok); });
}

RoleChangeDialog::~RoleChangeDialog() = default;

// Any number other than User or Supervisor is shown as Developer. A number that is no role still
// cannot get through, because RolePassword::matches() refuses it.
void RoleChangeDialog::setLanguageResources()
{
    QString role;
    if (_wantedRole == dx_core::UserRole::USER)
        role = tr("User");
    else if (_wantedRole == dx_core::UserRole::SUPERVISOR)
        role = tr("Supervisor");
    else
        role = tr("Developer");
    _roleLabel->setText(tr("Role") + QStringLiteral(": ") + role);
    _promptLabel->setText(tr("Please enter current password!"));
}

void RoleChangeDialog::textChanged(PavrikPushButton *okButton)
{
    okButton->setEnabled(!_entry->text().isEmpty());
}

void RoleChangeDialog::verifyPassword()
{
    if (!RolePassword::matches(_wantedRole, _entry->text())) {
        PasswordPrompt::showWrongPassword(_errorLabel, _entry, tr("The password you entered is incorrect!"));
        return;
    }
    // The cast is sound here because a successful match implies that _wantedRole is one of the
    // three known roles.
    _settings.set(&PavrikSettings::setRole, dx_core::UserRole::USER_ROLE(_wantedRole));
    _entry->setText(QString());
    accept();
}
