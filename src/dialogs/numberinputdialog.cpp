/*
 * Combines a line edit, a digit pad and two buttons into a modal number entry. Key presses for the
 * line edit pass through the dialog's event filter first, which handles the sign key and leaves
 * the rest to the normal path. Whatever changes the text, mask or validator ends in textChanged(),
 * the one place that decides whether OK is enabled.
 */
#include "dialogs/numberinputdialog.h"

#include "keyboard/keyboard.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int Spacing = 20;
constexpr int ButtonSpacing = 2;
constexpr int ButtonPadding = 20;

} // namespace

NumberInputDialog::NumberInputDialog(QWidget *parent, const QString &caption, bool small)
    : QDialog(parent)
{
    setStyleSheet(Style::CSS_INPUTDIALOG);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    if (!caption.isNull()) {
        _caption = new QLabel(caption, this);
        _caption->setObjectName(QStringLiteral("LB_Caption"));
        layout->addWidget(_caption);
    }
    _lineEdit = new QLineEdit(this);
    _lineEdit->setObjectName(QStringLiteral("editor"));
    _lineEdit->installEventFilter(this);
    layout->addWidget(_lineEdit);

    auto *pad = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, Style::BUTTON_SIZE_DIGITBUTTON, -1,
                                       small);
    pad->setColorSchemeBw();
    layout->addWidget(pad);

    const auto makeButton = [this](const QString &caption) {
        auto *button = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                            Style::FONTSIZE_21);
        button->setText(caption);
        // Only OK, made the default below, may answer the Enter key. While OK is disabled, Enter
        // does nothing.
        button->setAutoDefault(false);
        // A tap must leave the focus, and with it the pad's keys, on the
        // line edit.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    _okButton = makeButton(tr("OK"));
    _okButton->setEnabled(false);
    _okButton->setDefault(true);
    QPushButton *cancel = makeButton(tr("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(ButtonSpacing);
    buttons->addStretch(3);
    buttons->addWidget(_okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_lineEdit, &QLineEdit::textChanged, this, [this] { textChanged(_okButton); });
    _lineEdit->setFocus();
}

NumberInputDialog::~NumberInputDialog() = default;

QString NumberInputDialog::text() const
{
    return _lineEdit->text();
}

void NumberInputDialog::setText(const QString &text)
{
    // QLineEdit signals textChanged only when the text really differs, so the check is also called
    // directly at the end.
    _lineEdit->setText(text);
    _lineEdit->setSelection(0, text.length());
    textChanged(_okButton);
}

void NumberInputDialog::setInputMask(const QString &mask)
{
    _lineEdit->setInputMask(mask);
    textChanged(_okButton);
}

// The line edit does not take ownership, so the validator's lifetime stays with the caller. A new
// validator can change the verdict on an unchanged text, hence the renewed check.
void NumberInputDialog::setValidator(const QValidator *validator)
{
    _lineEdit->setValidator(validator);
    textChanged(_okButton);
}

void NumberInputDialog::textChanged(QPushButton *okButton)
{
    // The test for empty text is needed because a line edit without validator or mask accepts an
    // empty text.
    okButton->setEnabled(!_lineEdit->text().isEmpty() && _lineEdit->hasAcceptableInput());
}

QString NumberInputDialog::signToggled(const QString &text) const
{
    // "12.5" becomes "-12.5" and back again; an empty text becomes "-", so the sign can be entered
    // before the digits.
    if (text.startsWith(QLatin1Char('-')))
        return text.mid(1);
    return QLatin1Char('-') + text;
}

bool NumberInputDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _lineEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_plusminus) {
        _lineEdit->setText(signToggled(_lineEdit->text()));
        // Consumes the key, so the line edit does not handle it as input as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
