/*
 * Puts a material browser above an OK and Cancel row and gates OK on what the browser holds. The
 * dialog keeps no selection of its own: material() asks the browser on each call, and every change
 * signal from the browser runs the same check again.
 */
#include "dialogs/materialselectiondialog.h"

#include "dialogs/dialogbuttonrow.h"
#include "dialogs/materialmode.h"
#include "material/materialprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QVBoxLayout>

MaterialSelectionDialog::MaterialSelectionDialog(QSharedPointer<MaterialProvider> provider, SettingsService &settings,
                                                 QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("materialSelectionDlg"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    _browser = new MaterialMode(provider, settings, this);
    const DialogButtonRow buttons = DialogButtonRow::create(this, tr("OK"), tr("Cancel"));
    _okButton = buttons.ok;
    // Needs both the browser and the OK button in place. It sets the first state, since the
    // browser's signal is connected only further down.
    updateAcceptButton();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(_browser, 10);
    layout->addLayout(buttons.layout, 0);

    // Slots run in the order they were connected, so the selection is stored before accept() ends
    // the dialog.
    connect(_okButton, &QPushButton::clicked, _browser, &MaterialMode::saveSelection);
    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_browser, &MaterialMode::selectedMaterialChanged, this, &MaterialSelectionDialog::updateAcceptButton);
}

MaterialSelectionDialog::~MaterialSelectionDialog() = default;

QSharedPointer<Material> MaterialSelectionDialog::material() const
{
    return _browser->material();
}

void MaterialSelectionDialog::updateAcceptButton()
{
    const QSharedPointer<Material> chosen = material();
    _okButton->setEnabled(chosen && chosen->isValid());
}
