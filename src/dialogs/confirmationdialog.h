#pragma once

#include "core/operatorquestion.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class PavrikPushButton;
class QGridLayout;
class QLabel;
class QVBoxLayout;

/**
 * The modal message and question of the whole program: a frameless,
 * always-on-top box with a wrapped text above up to three buttons, one per
 * non-empty caption (first accept, second accept, reject). Its result is 0
 * for the first accept button, 1 for the second accept button and -1 for the
 * reject button or any other way of closing it (Escape included). It is also
 * how the areas below the screens ask (OperatorQuestion), once installed at
 * start-up.
 *
 * GUI thread only.
 */
class ConfirmationDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FirstAccept = OperatorQuestion::FirstAccept;
    static constexpr int SecondAccept = OperatorQuestion::SecondAccept;
    static constexpr int Rejected = OperatorQuestion::Rejected;

    // Asked instead of showing the box while set: receives the text and the
    // three captions (first accept, second accept, reject; empty where there
    // is no button) and returns the result the operator would give. The seam
    // through which tests and headless runs answer questions.
    using AnswerProvider = std::function<int(const QString &text, const QStringList &captions)>;

    ConfirmationDialog(const QString &text, const QString &firstAccept, const QString &secondAccept = QString(),
                       const QString &reject = QString(), QWidget *parent = nullptr);
    ~ConfirmationDialog() override;

    // A box with one button; the result is of no interest.
    static void message(const QString &text, const QString &okCaption = tr("OK"));
    // A question with up to three answers; 0, 1 or -1 as above.
    static int question(const QString &text, const QString &firstAccept = tr("OK"),
                        const QString &secondAccept = QString(), const QString &reject = tr("Cancel"));

    static void setAnswerProvider(AnswerProvider provider);
    // Makes question() the way OperatorQuestion asks.
    static void installAsOperatorQuestion();

public slots:
    // Shows the box application-modal and returns 0, 1 or -1.
    int exec() override;

private:
    void acceptButton1Pressed();
    void acceptButton2Pressed();
    void rejectButtonPressed();
    PavrikPushButton *addButton(const QString &caption, const char *name, int column);

    static int ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                   const QString &reject);
    static AnswerProvider &answerProvider();

    QVBoxLayout *_mainLayout = nullptr;
    QLabel *_label = nullptr;
    QGridLayout *_buttonGrid = nullptr;
    PavrikPushButton *_accept1 = nullptr;
    PavrikPushButton *_accept2 = nullptr;
    PavrikPushButton *_reject = nullptr;
    int _result = Rejected;
};
