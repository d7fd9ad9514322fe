/*
 * Asks for a name, an info text and a target folder for saving a profile, and hands them out
 * through name(), info() and folderId(). Folder and profile selection live in the embedded
 * explorer, the two texts in line edits that serve only as displays for the mouse: a press on one
 * opens a separate input dialog. Changes of text or folder lead to enableApplyButton, and OK leads
 * to setAccepted, which has the last word on the folder. The dialog itself saves nothing.
 */
#include "explorer/explorerdialog.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/pavrikexplorer.h"
#include "profile/profiledescriptor.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {

constexpr int c_buttonFontSize = 20;
constexpr int c_buttonPadding = 21;

// The size is a minimum, not a fixed one, so a long translated caption can widen the button.
PavrikPushButton *createButton(QWidget *parent, const QString &caption, const char *name)
{
    auto *button = new PavrikPushButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), c_buttonPadding,
                                        c_buttonFontSize);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setMinimumSize(Style::BUTTON_SIZE_Material);
    return button;
}

} // namespace

ExplorerDialog::ExplorerDialog(const DataProviders &providers, SettingsService &settings, bool small, QWidget *parent)
    : QDialog(parent)
    , _providers(providers)
    , _panel(settings.values().fullScreenSize())
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::X11BypassWindowManagerHint);
    setObjectName(QStringLiteral("explorerDlg"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    _explorer = new PavrikExplorer(Globals::SAVE_PROFILE_AS, _providers, settings, small, this);

    auto *form = new QWidget;
    form->setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG);
    form->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    form->setContentsMargins(8, 8, 8, 8);
    _name = new QLineEdit(form);
    // The screens' tests and the gallery know the field by this name.
    _name->setObjectName(QStringLiteral("LE_Name"));
    // The limit also holds for setText, so a longer text from the input dialog or from a selected
    // profile is cut to 250 characters.
    _name->setMaxLength(250);
    _info = new QLineEdit(form);
    _info->setObjectName(QStringLiteral("LE_Info"));
    _info->setMaxLength(250);
    auto *fields = new QGridLayout;
    fields->setColumnStretch(1, 10);
    fields->setSpacing(16);
    fields->addWidget(new QLabel(tr("Name"), form), 0, 0);
    fields->addWidget(_name, 0, 1);
    fields->addWidget(new QLabel(tr("Info"), form), 1, 0);
    fields->addWidget(_info, 1, 1);

    _okButton = createButton(form, tr("OK"), "acceptBtn");
    // The name starts empty, so there is nothing to accept until one of the signals connected
    // below calls enableApplyButton.
    _okButton->setEnabled(false);
    _okButton->setDefault(true);
    PavrikPushButton *cancelButton = createButton(form, tr("Cancel"), "cancelBtn");
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch(3);
    buttons->addWidget(_okButton);
    buttons->addWidget(cancelButton);

    auto *formBox = new QVBoxLayout(form);
    formBox->addLayout(fields);
    formBox->addLayout(buttons);
    // The form becomes part of the explorer, so the frame below needs to lay out only the
    // explorer.
    _explorer->setAdditionalContent(form);

    auto *frame = new QWidget(this);
    frame->setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setContentsMargins(0, 0, 0, 0);
    auto *frameBox = new QVBoxLayout(frame);
    frameBox->addWidget(_explorer);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(frame);

    // Both fields send their events through eventFilter, which catches the mouse press before the
    // line edit acts on it.
    _name->installEventFilter(this);
    _info->installEventFilter(this);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Goes to setAccepted and not straight to accept(), so that the folder is checked before the
    // dialog closes.
    connect(_okButton, &QPushButton::clicked, this, &ExplorerDialog::setAccepted);
    connect(_name, &QLineEdit::textChanged, this, &ExplorerDialog::enableApplyButton);
    connect(_info, &QLineEdit::textChanged, this, &ExplorerDialog::enableApplyButton);
    // Filling the fields from a selected profile emits textChanged where a text differs, which
    // brings OK up to date as well.
    connect(_explorer, &PavrikExplorer::profileSelectionChanged, this, &ExplorerDialog::updateLineEdits);
    connect(_explorer, &PavrikExplorer::selectedFolderChanged, this, &ExplorerDialog::enableApplyButton);
}

ExplorerDialog::~ExplorerDialog() = default;

QString ExplorerDialog::name() const
{
    return _name->text();
}

QString ExplorerDialog::info() const
{
    return _info->text();
}

// Read from the explorer at the time of the call, like the two texts, so the dialog must still
// exist when the caller asks after exec.
QUuid ExplorerDialog::folderId() const
{
    return _explorer->selectedFolderId();
}

// The info text may stay empty; only a name and a chosen folder are required. Whether that folder
// may be written to is left to setAccepted, so OK is also enabled for the default folder and the
// recycle bin.
void ExplorerDialog::enableApplyButton()
{
    _okButton->setEnabled(!_name->text().isEmpty() && !_explorer->selectedFolderId().isNull());
}

// Refuses the two folders that cannot take a profile. After the message the dialog stays open with
// its texts unchanged, so the operator can pick another folder and press OK again.
void ExplorerDialog::setAccepted()
{
    if (_explorer->isStandardFolderSelected()) {
        ConfirmationDialog::message(tr("The default directory and the profiles contained therein cannot be changed."),
                                    ConfirmationDialog::tr("OK"));
        return;
    }
    if (_explorer->isTrashFolderSelected()) {
        ConfirmationDialog::message(tr("The profile cannot be saved to the recycle bin."),
                                    ConfirmationDialog::tr("OK"));
        return;
    }
    accept();
}

// Copies name and info of the first selected profile into the fields, replacing what was entered
// there. An empty selection or a null first entry leaves the fields as they are, so a typed name
// survives when the selection is cleared.
void ExplorerDialog::updateLineEdits()
{
    const auto selected = _explorer->selectedProfiles();
    if (selected.isEmpty() || !selected.first())
        return;
    _name->setText(selected.first()->getName());
    _info->setText(selected.first()->getInfo());
}

// Replaces direct typing after a mouse press by a modal input dialog. The field changes only if
// that dialog is accepted; confirming an empty name therefore clears the field and, through
// textChanged, disables OK.
bool ExplorerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == _name || watched == _info) && event->type() == QEvent::MouseButtonPress) {
        event->accept();
        // The cast holds because the condition admits only _name and _info, which are both line
        // edits.
        auto *field = static_cast<QLineEdit *>(watched);
        InputDialog dialog(false, InputDialogBase::SingleLine, _panel);
        // With a validator the entry's OK follows the validator alone, so the
        // nine forbidden characters cannot be typed and an empty text can
        // be confirmed.
        dialog.setValidator(new QRegExpValidator(_explorer->regExp(), &dialog));
        dialog.setText(field->text());
        if (dialog.exec() == QDialog::Accepted)
            field->setText(dialog.text());
        // Returned after a cancelled entry too, so the line edit does not get the press in either
        // case.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
