/*
 * Wraps the precut editor in a full-screen style dialog and adds the two buttons. The editor
 * judges its own input and reports the verdict as a bool, which drives OK directly. The dialog
 * neither checks nor stores values; it hands out what the editor builds.
 */
#include "dialogs/precutdialog.h"

#include "dialogs/precuteditor.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int c_margin = 16;
// Against the button row's stretch of 0, this gives the editor all the spare height.
constexpr int c_editorStretch = 1000;

} // namespace

PrecutDialog::PrecutDialog(const profile::ProfileBaseData &data, const QSize &panel, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setModal(true);
    setObjectName(QStringLiteral("PrecutDialog"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    _editor = new PrecutEditor(data, panel, this);
    _editor->setObjectName(QStringLiteral("contentWidget"));
    _editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto button = [this](const QString &text, const QString &name) {
        auto *result = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
        result->setText(text);
        result->setObjectName(name);
        result->setFixedSize(Style::BUTTON_SIZE_Material);
        return result;
    };
    _okButton = button(tr("OK"), QStringLiteral("acceptBtn"));
    // The editor already announced its first verdict while it was being constructed, before
    // anything was connected, so the state is fetched here once.
    _okButton->setEnabled(_editor->inputIsAcceptable());
    PavrikPushButton *cancel = button(tr("Cancel"), QStringLiteral("cancelBtn"));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(_okButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(c_margin, c_margin, c_margin, c_margin);
    layout->setSpacing(c_margin);
    layout->addWidget(_editor, c_editorStretch);
    layout->addLayout(buttons, 0);

    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The signal's bool is passed straight to setEnabled(), so OK follows every later verdict.
    connect(_editor, &PrecutEditor::inputChanged, _okButton, &QWidget::setEnabled);
}

PrecutDialog::~PrecutDialog() = default;

profile::ProfileBaseData PrecutDialog::baseData() const
{
    // Built anew from the controls on each call. It also returns edited values after Cancel, so
    // the caller must look at the dialog's result first.
    return _editor->baseData();
}
