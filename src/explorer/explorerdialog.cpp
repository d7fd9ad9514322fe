#include "explorer/explorerdialog.h"

#include "dialogs/dialogbuttonrow.h"
#include "profile/profilefolder.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

ExplorerDialog::ExplorerDialog(const DataProviders &providers, QWidget *parent)
    : QDialog(parent)
    , _providers(providers)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("explorerDlg"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    _name = new QLineEdit(this);
    _name->setObjectName(QStringLiteral("LE_Name"));
    _name->setMaxLength(250);
    _folder = new QComboBox(this);
    _folder->setObjectName(QStringLiteral("CB_Folder"));
    _info = new QLineEdit(this);
    _info->setObjectName(QStringLiteral("LE_Info"));
    _info->setMaxLength(250);

    if (const auto profiles = _providers.profileProvider()) {
        if (const auto model = profiles->folderTreeModel()) {
            // Depth-first, so that sub-folders follow their parent.
            std::function<void(const QModelIndex &, int)> add = [&](const QModelIndex &parentIndex, int depth) {
                for (int row = 0; row < model->rowCount(parentIndex); ++row) {
                    const QModelIndex index = model->index(row, 0, parentIndex);
                    const QUuid id = index.data(Qt::UserRole).toUuid();
                    if (!id.isNull() && !model->isTrashFolder(id) && !model->isRootFolder(id))
                        _folder->addItem(QString(depth * 2, QLatin1Char(' ')) + index.data().toString(), id);
                    add(index, depth + 1);
                }
            };
            add(QModelIndex(), 0);
            const int mine = _folder->findData(model->myProfilesFolderId());
            if (mine >= 0)
                _folder->setCurrentIndex(mine);
        }
    }

    auto *form = new QFormLayout;
    form->setSpacing(16);
    form->addRow(tr("Name"), _name);
    form->addRow(tr("Folder"), _folder);
    form->addRow(tr("Info"), _info);

    const DialogButtonRow buttons = DialogButtonRow::create(this, tr("OK"), tr("Cancel"));
    _okButton = buttons.ok;
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons.layout);

    connect(_name, &QLineEdit::textChanged, this, &ExplorerDialog::updateAcceptButton);
    connect(_folder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExplorerDialog::updateAcceptButton);
    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    updateAcceptButton();
}

ExplorerDialog::~ExplorerDialog() = default;

QString ExplorerDialog::name() const
{
    return _name->text().trimmed();
}

QUuid ExplorerDialog::folderId() const
{
    return _folder->currentData().toUuid();
}

QString ExplorerDialog::info() const
{
    return _info->text();
}

void ExplorerDialog::updateAcceptButton()
{
    bool acceptable = !name().isEmpty();
    if (acceptable && _providers.profileProvider())
        acceptable = !_providers.profileProvider()->profileByNameInFolder(name(), folderId());
    _okButton->setEnabled(acceptable);
}
