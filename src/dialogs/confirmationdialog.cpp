#include "dialogs/confirmationdialog.h"

#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int MinimumWidth = 400;
constexpr int MaximumWidth = 600;
constexpr int ButtonMinimumWidth = 150;
constexpr int ButtonMaximumWidth = 300;
constexpr int ButtonPadding = 20;

} // namespace

ConfirmationDialog::ConfirmationDialog(const QString &text, const QString &firstAccept,
                                       const QString &secondAccept, const QString &reject, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("confirmationDlg"));
    setStyleSheet(Style::CSS_MESSAGEDIALOG);
    setMaximumWidth(MaximumWidth);
    setMinimumWidth(MinimumWidth);

    _mainLayout = new QVBoxLayout;
    _label = new QLabel(this);
    _buttonGrid = new QGridLayout;
    _label->setWordWrap(true);
    _label->setText(text);

    _accept1 = addButton(firstAccept, "accept1Btn", 0);
    if (_accept1)
        connect(_accept1, &QPushButton::clicked, this, &ConfirmationDialog::acceptButton1Pressed);
    _accept2 = addButton(secondAccept, "accept2Btn", 1);
    if (_accept2)
        connect(_accept2, &QPushButton::clicked, this, &ConfirmationDialog::acceptButton2Pressed);
    _reject = addButton(reject, "rejectBtn", 2);
    if (_reject)
        connect(_reject, &QPushButton::clicked, this, &ConfirmationDialog::rejectButtonPressed);
    // The result is recorded before the box closes.
    for (PavrikPushButton *button : {_accept1, _accept2, _reject}) {
        if (button)
            connect(button, &QPushButton::clicked, this, &QWidget::close);
    }

    _mainLayout->addWidget(_label, 0);
    _mainLayout->addLayout(_buttonGrid, 0);
    setLayout(_mainLayout);
    style()->polish(this);
}

ConfirmationDialog::~ConfirmationDialog() = default;

PavrikPushButton *ConfirmationDialog::addButton(const QString &caption, const char *name, int column)
{
    if (caption.isEmpty())
        return nullptr;
    auto *button = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                        Style::FONTSIZE_21);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setMinimumWidth(ButtonMinimumWidth);
    button->setMaximumWidth(ButtonMaximumWidth);
    // Enter must not pick an answer the operator did not touch.
    button->setAutoDefault(false);
    _buttonGrid->addWidget(button, 0, column);
    return button;
}

int ConfirmationDialog::exec()
{
    QDialog::exec();
    return _result;
}

void ConfirmationDialog::acceptButton1Pressed()
{
    _result = FirstAccept;
}

void ConfirmationDialog::acceptButton2Pressed()
{
    _result = SecondAccept;
}

void ConfirmationDialog::rejectButtonPressed()
{
    _result = Rejected;
}

void ConfirmationDialog::message(const QString &text, const QString &okCaption)
{
    ask(text, okCaption, QString(), QString());
}

int ConfirmationDialog::question(const QString &text, const QString &firstAccept, const QString &secondAccept,
                                 const QString &reject)
{
    return ask(text, firstAccept, secondAccept, reject);
}

void ConfirmationDialog::setAnswerProvider(AnswerProvider provider)
{
    answerProvider() = std::move(provider);
}

void ConfirmationDialog::installAsOperatorQuestion()
{
    OperatorQuestion::setAsker(&ConfirmationDialog::question);
}

int ConfirmationDialog::ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                            const QString &reject)
{
    if (const AnswerProvider &provider = answerProvider()) {
        const int answer = provider(text, {firstAccept, secondAccept, reject});
        return answer == FirstAccept || answer == SecondAccept ? answer : Rejected;
    }
    ConfirmationDialog dialog(text, firstAccept, secondAccept, reject);
    return dialog.exec();
}

ConfirmationDialog::AnswerProvider &ConfirmationDialog::answerProvider()
{
    static AnswerProvider provider;
    return provider;
}
