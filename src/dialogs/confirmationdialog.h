#pragma once

#include "core/operatorquestion.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;

/**
 * The modal message and question of the whole program: a frameless,
 * always-on-top dialog with one button per non-empty caption. Its result is 0
 * for the first accept button, 1 for the second accept button and -1 for the
 * reject button or any other way of closing it. It is also how the areas
 * below the screens ask (OperatorQuestion), once installed at start-up.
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

    // Asked instead of showing the dialog while set: receives the text and
    // the three captions (first accept, second accept, reject; empty where
    // there is no button) and returns the result the operator would give.
    using AnswerProvider = std::function<int(const QString &text, const QStringList &captions)>;

    ConfirmationDialog(const QString &text, const QString &firstAccept, const QString &secondAccept,
                       const QString &reject, QWidget *parent = nullptr);
    ~ConfirmationDialog() override;

    static int question(const QString &text, const QString &firstAccept, const QString &secondAccept,
                        const QString &reject);
    // A message with the single button "OK"; returns 0 when it is pressed.
    static int message(const QString &text);

    static void setAnswerProvider(AnswerProvider provider);
    // Makes question() the way OperatorQuestion asks.
    static void installAsOperatorQuestion();

    void reject() override;

private:
    static int ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                   const QString &reject);
    static AnswerProvider &answerProvider();
};
