/*
 * Puts a profile explorer and a Close button into a modal window and connects the two to the
 * dialog's own signals and result. The selection queries, the asking option and refresh() go
 * straight to the explorer, which holds the state; the dialog keeps no copy. A request to open a
 * profile ends the dialog through openProfile(), while export and import requests are merely
 * re-emitted.
 */
#include "explorer/profileselectiondialog.h"

#include "explorer/pavrikexplorer.h"
#include "profile/profiledescriptor.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int c_buttonFontSize = 20;
constexpr int c_buttonPadding = 21;

} // namespace

ProfileSelectionDialog::ProfileSelectionDialog(const DataProviders &providers, SettingsService &settings, bool small,
                                               QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::X11BypassWindowManagerHint);
    setObjectName(QStringLiteral("profileSelectionDlg"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    // A child of the dialog, so the queries below can still be answered after the dialog has
    // closed, for as long as the object exists.
    _explorer = new PavrikExplorer(Globals::OPEN_PROFILE, providers, settings, small, this);
    _closeButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), c_buttonPadding,
                                        c_buttonFontSize);
    _closeButton->setObjectName(QStringLiteral("closeBtn"));
    _closeButton->setText(tr("Close"));
    _closeButton->setMinimumSize(Style::BUTTON_SIZE_Material);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Takes the spare width and so pushes the button to the right edge.
    buttons->addStretch(3);
    buttons->addWidget(_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(_explorer, 10);
    layout->addLayout(buttons);

    connect(_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(_explorer, &PavrikExplorer::openProfileRequested, this, &ProfileSelectionDialog::openProfile);
    // Signal to signal: the arguments pass through unchanged and the dialog neither hides nor
    // finishes.
    connect(_explorer, &PavrikExplorer::exportProfilesRequested, this,
            &ProfileSelectionDialog::exportProfilesRequested);
    connect(_explorer, &PavrikExplorer::importProfilesRequested, this,
            &ProfileSelectionDialog::importProfilesRequested);
}

ProfileSelectionDialog::~ProfileSelectionDialog() = default;

QUuid ProfileSelectionDialog::selectedFolderId() const
{
    return _explorer->selectedFolderId();
}

QVector<QSharedPointer<profile::ProfileDescriptor>> ProfileSelectionDialog::selectedProfiles() const
{
    return _explorer->selectedProfiles();
}

bool ProfileSelectionDialog::isStandardFolderSelected() const
{
    return _explorer->isStandardFolderSelected();
}

bool ProfileSelectionDialog::isTrashFolderSelected() const
{
    return _explorer->isTrashFolderSelected();
}

void ProfileSelectionDialog::setAskBeforeOpening(bool ask)
{
    _explorer->setAskBeforeOpening(ask);
}

void ProfileSelectionDialog::refresh()
{
    _explorer->refresh();
}

void ProfileSelectionDialog::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    // The screen that takes the profile shows itself; the dialog is gone by then.
    hide();
    emit openProfileRequested(profile);
    // Directly connected receivers have finished by now. Hiding alone leaves the result at
    // Rejected, so this call is what tells a caller of exec() that a profile was chosen.
    accept();
}
