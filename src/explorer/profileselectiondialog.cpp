#include "explorer/profileselectiondialog.h"

#include "dialogs/dialogbuttonrow.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

ProfileSelectionDialog::ProfileSelectionDialog(const DataProviders &providers, QWidget *parent)
    : QDialog(parent)
    , _providers(providers)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("profileSelectionDlg"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    _list = new QListWidget(this);
    _list->setObjectName(QStringLiteral("LW_Profiles"));
    const DialogButtonRow buttons = DialogButtonRow::create(this, tr("Open"), tr("Close"));
    _openButton = buttons.ok;

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(_list, 1);
    layout->addLayout(buttons.layout);

    connect(_list, &QListWidget::currentRowChanged, this,
            [this](int row) { _openButton->setEnabled(row >= 0); });
    connect(_openButton, &QPushButton::clicked, this, &ProfileSelectionDialog::openSelected);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

ProfileSelectionDialog::~ProfileSelectionDialog() = default;

void ProfileSelectionDialog::refresh()
{
    _list->clear();
    if (_providers.profileProvider()) {
        auto profiles = _providers.profileProvider()->profilesAllButDeleted();
        std::sort(profiles.begin(), profiles.end(), [](const auto &a, const auto &b) {
            return QString::localeAwareCompare(a->getName(), b->getName()) < 0;
        });
        for (const auto &profile : qAsConst(profiles)) {
            if (profile->isTemporary())
                continue;
            auto *item = new QListWidgetItem(profile->getName(), _list);
            item->setData(Qt::UserRole, profile->id());
        }
    }
    _openButton->setEnabled(_list->currentRow() >= 0);
}

void ProfileSelectionDialog::openSelected()
{
    const QListWidgetItem *item = _list->currentItem();
    if (!item || !_providers.profileProvider())
        return;
    const auto profile = _providers.profileProvider()->profile(item->data(Qt::UserRole).toUuid());
    if (!profile)
        return;
    emit openProfileRequested(profile);
    accept();
}
