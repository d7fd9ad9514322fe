#include "dialogs/confirmationdialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmationDialog::ConfirmationDialog(const QString &text, const QString &firstAccept,
                                       const QString &secondAccept, const QString &reject,
                                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setModal(true);
    setObjectName(QStringLiteral("ConfirmationDialog"));

    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [this, buttons](const QString &caption, int result, const char *name) {
        if (caption.isEmpty())
            return;
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons->addWidget(button);
    };
    addButton(firstAccept, FirstAccept, "firstAcceptButton");
    addButton(secondAccept, SecondAccept, "secondAcceptButton");
    addButton(reject, Rejected, "rejectButton");
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label, 1);
    layout->addLayout(buttons);
}

ConfirmationDialog::~ConfirmationDialog() = default;

void ConfirmationDialog::reject()
{
    // QDialog::reject() would give 0, the result of the first accept button.
    done(Rejected);
}

int ConfirmationDialog::question(const QString &text, const QString &firstAccept,
                                 const QString &secondAccept, const QString &reject)
{
    return ask(text, firstAccept, secondAccept, reject);
}

int ConfirmationDialog::message(const QString &text)
{
    return ask(text, tr("OK"), QString(), QString());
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
    if (const AnswerProvider &provider = answerProvider())
        return provider(text, {firstAccept, secondAccept, reject});

    ConfirmationDialog dialog(text, firstAccept, secondAccept, reject, QApplication::activeWindow());
    const int result = dialog.exec();
    return result == FirstAccept || result == SecondAccept ? result : Rejected;
}

ConfirmationDialog::AnswerProvider &ConfirmationDialog::answerProvider()
{
    static AnswerProvider provider;
    return provider;
}
