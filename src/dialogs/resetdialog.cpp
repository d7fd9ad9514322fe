/*
 * Checks an entered password against the current role before letting the dialog end accepted.
 * PasswordPrompt builds the entry with its buttons and the labels; OK leads to verifyPassword(),
 * Cancel to reject(), and each text change to textChanged().
 */
#include "dialogs/resetdialog.h"

#include "core/pavriksettings.h"
#include "dialogs/inputdialogbase.h"
#include "dialogs/passwordprompt.h"
#include "dialogs/rolepassword.h"
#include "widgets/pavrikpushbutton.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int RoleLabelMaximumWidth = 250;

} // namespace

ResetDialog::ResetDialog(const QSize &panel, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("resetDlg"));
    _grid = new QGridLayout;
    _entry = PasswordPrompt::build(this, _grid, QStringLiteral("gridLayout_RoleChange"), panel);
    _roleLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_RoleChange_Role"), 0, 0);
    _roleLabel->setMaximumWidth(RoleLabelMaximumWidth);
    _promptLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_RoleChange_Role"), 0, 1);
    _errorLabel = PasswordPrompt::addLabel(this, _grid, QStringLiteral("LB_ErrorMessage"), 1, 0, 2);
    _errorLabel->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    // Writes to the role and prompt labels, so it must follow their creation.
    setLanguageResources();

    PavrikPushButton *ok = _entry->okButton();
    connect(ok, &QPushButton::clicked, this, &ResetDialog::verifyPassword);
    connect(_entry->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    // The signal does not supply the button that textChanged() needs, so the lambda passes it on.
    connect(_entry, &InputDialogBase::textChanged, this, [this, ok] { textChanged(ok); });
}

ResetDialog::~ResetDialog() = default;

void ResetDialog::setLanguageResources()
{
    // Any role other than USER and SUPERVISOR is shown as Developer. The label changes only when
    // this method runs, whereas verifyPassword() reads the role afresh.
    const int role = PavrikSettings().role();
    QString name;
    if (role == dx_core::UserRole::USER)
        name = tr("User");
    else if (role == dx_core::UserRole::SUPERVISOR)
        name = tr("Supervisor");
    else
        name = tr("Developer");
    _roleLabel->setText(tr("Role") + QStringLiteral(": ") + name);
    _promptLabel->setText(tr("Please enter current password!"));
}

void ResetDialog::textChanged(PavrikPushButton *okButton)
{
    const bool entered = !_entry->text().isEmpty();
    okButton->setEnabled(entered);
    // The error stays while a new attempt is typed and goes once the field is empty.
    if (!entered)
        _errorLabel->clear();
}

void ResetDialog::verifyPassword()
{
    if (!RolePassword::matches(PavrikSettings().role(), _entry->text())) {
        PasswordPrompt::showWrongPassword(_errorLabel, _entry, tr("The password you entered is incorrect!"));
        // The dialog stays open for another try.
        return;
    }
    // accept() hides the dialog without destroying it, so the password is removed from the field
    // first.
    _entry->setText(QString());
    accept();
}
