/*
 * Wraps the entry part in a modal window and decides when its OK button can be pressed. Typing, a
 * new mask and a new validator all lead to textChanged(), which sets the button's state. exec()
 * relies on that same state when a provider answers in place of the operator.
 */
#include "dialogs/inputdialog.h"

#include "core/globals.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QVBoxLayout>

#include <utility>

InputDialog::InputDialog(bool emptyAllowed, InputDialogBase::EditorType type, const QSize &panel, QWidget *parent)
    : QDialog(parent)
    , _emptyAllowed(emptyAllowed)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setStyleSheet(Style::CSS_INPUTDIALOG);
    _inputBase = new InputDialogBase(this, type, Globals::isSmallPanel(panel));
    _inputBase->editor()->setFocus();
    setMaximumWidth(panel.width());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_inputBase);

    PavrikPushButton *ok = _inputBase->okButton();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(_inputBase->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(_inputBase, &InputDialogBase::textChanged, this, [this, ok] { textChanged(ok); });
    // An empty text may already be acceptable.
    textChanged(ok);
}

InputDialog::~InputDialog() = default;

QString InputDialog::text() const
{
    return _inputBase->text();
}

void InputDialog::setText(const QString &text)
{
    _inputBase->setText(text);
    _inputBase->setSelection(0, text.length());
}

void InputDialog::setInputMask(const QString &mask)
{
    _inputBase->setInputMask(mask);
    // Judged again here because a new mask need not change the text, and then no signal would do
    // it.
    textChanged(_inputBase->okButton());
}

void InputDialog::setValidator(const QValidator *validator)
{
    _inputBase->setValidator(validator);
    textChanged(_inputBase->okButton());
}

void InputDialog::setEchoMode(QLineEdit::EchoMode mode)
{
    _inputBase->setEchoMode(mode);
}

// An empty provider brings the real dialog back.
void InputDialog::setAnswerProvider(AnswerProvider provider)
{
    answerProvider() = std::move(provider);
}

int InputDialog::exec()
{
    const AnswerProvider &provider = answerProvider();
    if (!provider)
        return QDialog::exec();

    const std::optional<QString> answer = provider(text());
    if (answer) {
        // The change signal runs textChanged() before this call returns, so the button's state
        // below already belongs to the answer.
        _inputBase->setText(*answer);
        // The answer is taken only where the operator could press OK.
        if (_inputBase->okButton()->isEnabled()) {
            setResult(Accepted);
            return Accepted;
        }
    }
    setResult(Rejected);
    return Rejected;
}

// One provider shared by every InputDialog, created on first use and returned by reference so that
// the setter can replace it.
InputDialog::AnswerProvider &InputDialog::answerProvider()
{
    static AnswerProvider provider;
    return provider;
}

void InputDialog::textChanged(PavrikPushButton *okButton)
{
    // With a validator for 1 to 9 and empty allowed, an empty text counts as acceptable here but
    // is refused below, because the editor calls it incomplete.
    bool acceptable = _emptyAllowed || !_inputBase->text().isEmpty();
    // A validator or mask decides, empty allowed or not.
    if (_inputBase->validator() || !_inputBase->inputMask().isEmpty())
        acceptable = _inputBase->hasAcceptableInput();
    okButton->setEnabled(acceptable);
}
